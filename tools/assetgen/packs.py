"""Writes the animation pack XML files from the declared animations."""
import os
import posixpath
from xml.sax.saxutils import escape


def pack_text(pack, anims, sheet_of, extra):
    folder = posixpath.dirname(pack)
    plists = []
    for sheet in list(extra):
        if sheet not in plists:
            plists.append(sheet)
    for _, _, frames, _, _ in anims:
        for f in frames:
            sheet = sheet_of.get(f)
            if sheet is None:
                raise ValueError(f"{pack}: frame {f} is in no sheet")
            if sheet not in plists:
                plists.append(sheet)
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<animations>", "  <plists>"]
    for sheet in plists:
        out.append(f"    <plist>{escape(posixpath.relpath(sheet, folder))}</plist>")
    out.append("  </plists>")
    for name, delay, frames, fx, fy in anims:
        out += ["  <animation>", f"    <name>{escape(name)}</name>", f"    <delay>{delay:g}</delay>"]
        out.append(f"    <flipX>{'true' if fx else 'false'}</flipX>")
        out.append(f"    <flipY>{'true' if fy else 'false'}</flipY>")
        out += [f"    <spriteFrame>{escape(f)}</spriteFrame>" for f in frames]
        out.append("  </animation>")
    out += ["</animations>", ""]
    return "\n".join(out)


def write_if_changed(path, text):
    data = text if isinstance(text, bytes) else text.encode("utf-8")
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    return True


def build_packs(reg, out_root, cache):
    sheet_of = reg.sheet_of_frame()
    written = 0
    for pack in sorted(set(reg.anims) | set(reg.pack_extra_plists)):
        text = pack_text(pack, reg.anims.get(pack, []), sheet_of, reg.pack_extra_plists.get(pack, []))
        written += write_if_changed(os.path.join(out_root, pack), text)
        cache.done(os.path.join(out_root, pack), "generated")
    for path, text in reg.files.items():
        written += write_if_changed(os.path.join(out_root, path), text)
        cache.done(os.path.join(out_root, path), "generated")
    return written
