"""Content hashes of what was built last time, so unchanged outputs are skipped."""
import hashlib
import json
import os


def digest(*parts):
    h = hashlib.sha1()
    for p in parts:
        h.update(p if isinstance(p, bytes) else str(p).encode("utf-8"))
        h.update(b"\0")
    return h.hexdigest()


class BuildCache:
    def __init__(self, root):
        self.root = root
        self.path = os.path.join(root, "state.json")
        os.makedirs(root, exist_ok=True)
        try:
            with open(self.path, encoding="utf-8") as f:
                self.state = json.load(f)
        except (OSError, ValueError):
            self.state = {}
        self.live = set()  # outputs the sources still declare in this run

    def fresh(self, output, key):
        """True when output exists and was built from the same key."""
        self.live.add(output)
        return self.state.get(output) == key and os.path.exists(output)

    def done(self, output, key):
        self.live.add(output)
        self.state[output] = key

    def prune(self, roots):
        """Deletes what earlier runs generated under roots and no source declares any more, so a
        renamed or dropped asset cannot linger in the build and hide a missing file."""
        live = {os.path.realpath(p) for p in self.live}
        roots = [os.path.realpath(r) + os.sep for r in roots]
        gone = [out for out in self.state if out not in self.live]
        removed = 0
        for out in gone:
            del self.state[out]
            real = os.path.realpath(out)
            if real in live or not any(real.startswith(r) for r in roots):
                continue  # the same file under another spelling, or not ours to delete
            for path in (real, real[: -len(".plist")] + ".png" if real.endswith(".plist") else None):
                if path and os.path.exists(path):
                    os.remove(path)
                    removed += 1
        return removed

    def save(self):
        tmp = self.path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump(self.state, f, indent=0, sort_keys=True)
        os.replace(tmp, self.path)
