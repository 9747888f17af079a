"""What the art and sound sources declare: images, sheet frames, animations, files, sounds.

Every source module under assets/art and assets/sound has a build(reg) function that
fills one Registry; the build steps then produce the files from it.
"""


class Registry:
    def __init__(self):
        self.images = {}  # asset path -> svg text (".jpg" paths are converted after rasterising)
        self.frames = {}  # sheet plist path -> {frame name: svg text}
        self.anims = {}  # pack path -> [(name, delay, [frame names], flip_x, flip_y)]
        self.pack_extra_plists = {}  # pack path -> [plist paths] (sheets listed without animations)
        self.files = {}  # asset path -> text or bytes (generated xml, offsets files, ...)
        self.sounds = {}  # asset path -> (kind, recipe)

    def image(self, path, svg):
        if path in self.images:
            raise ValueError(f"image declared twice: {path}")
        self.images[path] = svg

    def frame(self, sheet, name, svg):
        frames = self.frames.setdefault(sheet, {})
        if name in frames:
            raise ValueError(f"frame declared twice: {sheet} {name}")
        frames[name] = svg

    def anim(self, pack, name, delay, frames, flip_x=False, flip_y=False):
        self.anims.setdefault(pack, []).append((name, delay, list(frames), flip_x, flip_y))

    def pack_sheet(self, pack, sheet):
        self.pack_extra_plists.setdefault(pack, []).append(sheet)

    def file(self, path, text):
        self.files[path] = text

    def sound(self, path, kind, recipe):
        self.sounds[path] = (kind, recipe)

    def sheet_of_frame(self):
        where = {}
        for sheet, frames in self.frames.items():
            for name in frames:
                if name in where:
                    raise ValueError(f"frame {name} is in {where[name]} and {sheet}")
                where[name] = sheet
        return where
