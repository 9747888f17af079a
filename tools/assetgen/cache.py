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

    def fresh(self, output, key):
        """True when output exists and was built from the same key."""
        return self.state.get(output) == key and os.path.exists(output)

    def done(self, output, key):
        self.state[output] = key

    def save(self):
        tmp = self.path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump(self.state, f, indent=0, sort_keys=True)
        os.replace(tmp, self.path)
