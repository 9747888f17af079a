"""Writes a Standard MIDI File (format 1) from a small score description."""
import struct

TICKS = 480  # per quarter note


def _vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def _track(events):
    """events: [(tick, bytes)] -> MTrk chunk with delta times."""
    data = b""
    last = 0
    for tick, ev in sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80)):
        data += _vlq(tick - last) + ev
        last = tick
    data += _vlq(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def write_midi(path, tempo, parts):
    """parts: [(channel, program, volume, [(beat, beats, pitch, velocity)])]."""
    usec = int(60_000_000 / tempo)
    tracks = [_track([(0, b"\xff\x51\x03" + usec.to_bytes(3, "big"))])]
    for channel, program, volume, notes in parts:
        ev = [(0, bytes([0xC0 | channel, program])), (0, bytes([0xB0 | channel, 7, volume]))]
        # A touch of reverb only: long tails would smear the loop point.
        ev.append((0, bytes([0xB0 | channel, 91, 30])))
        for beat, beats, pitch, vel in notes:
            on = int(round(beat * TICKS))
            off = int(round((beat + beats) * TICKS)) - 1
            ev.append((on, bytes([0x90 | channel, pitch, vel])))
            ev.append((off, bytes([0x80 | channel, pitch, 0])))
        tracks.append(_track(ev))
    head = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
    with open(path, "wb") as f:
        f.write(head + b"".join(tracks))
