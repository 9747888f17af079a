#!/usr/bin/env python3
"""What `make install` and `make package` ship, checked from the outside (run by ctest).

  check_install.py install BUILD   installs BUILD into a temp prefix: the freedesktop layout, the
                                   validators, the man page, and the installed binary run headless
                                   from elsewhere to the title with no --assets flag
  check_install.py package BUILD   builds the .deb with CPack, reads its control fields, unpacks it
                                   with dpkg-deb -x and runs the unpacked binary the same way

Either run must show the very title frame the build tree's own binary shows.
"""
import glob
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from PIL import Image

APP_ID = "com.qorvane.GlimmerDash"
ICON_SIZES = (48, 64, 128, 256, 512)
FRAMES = "150"

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL: " + what)
    return ok


def run(cmd, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **kw)


def title_run(binary, work, name, extra=()):
    """Runs a game binary headless from `work` (not the source or build tree) on a fresh data dir."""
    data = os.path.join(work, name + "-data")
    shot = os.path.join(work, name + ".png")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    r = run([binary, "--headless", "--offline", "--lang", "en", "--frames", FRAMES, "--data-dir", data,
             "--screenshot", shot, *extra], cwd=work, env=env)
    return r, data, shot


def check_title(binary, build, work, name):
    r, data, shot = title_run(binary, work, name)
    if not check(r.returncode == 0, f"{binary} exits {r.returncode}:\n{r.stdout[-2000:]}"):
        return
    try:
        with open(os.path.join(data, "analytics.jsonl"), encoding="utf-8") as f:
            pages = f.read()
    except OSError:
        pages = ""
    check('"page":"StartScene"' in pages, f"{binary} never showed the title")
    ref, _, ref_shot = title_run(os.path.join(build, "glimmer-dash"), work, name + "-reference",
                                 ("--assets", os.path.join(build, "assets")))
    if not check(ref.returncode == 0, "the build tree's binary fails:\n" + ref.stdout[-2000:]):
        return
    with Image.open(shot) as a, Image.open(ref_shot) as b:
        same = a.size == b.size and a.convert("RGBA").tobytes() == b.convert("RGBA").tobytes()
    check(same, f"{binary}'s title frame differs from the build tree's ({shot}, {ref_shot})")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def tree(root):
    out = {}
    for dirpath, _, files in os.walk(root):
        for n in files:
            p = os.path.join(dirpath, n)
            out[os.path.relpath(p, root)] = os.readlink(p) if os.path.islink(p) else os.path.getsize(p)
    return out


def check_layout(prefix, build):
    """The freedesktop layout under prefix, with what each file must hold."""
    share = os.path.join(prefix, "share")
    check(os.access(os.path.join(prefix, "bin", "glimmer-dash"), os.X_OK), "bin/glimmer-dash is missing")
    assets = os.path.join(share, "glimmer-dash", "assets")
    check(tree(assets) == tree(os.path.join(build, "assets")),
          "share/glimmer-dash/assets is not the built asset folder")

    desktop = os.path.join(share, "applications", APP_ID + ".desktop")
    metainfo = os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")
    for tool, args, path in (("desktop-file-validate", [], desktop),
                             ("appstreamcli", ["validate", "--no-net"], metainfo)):
        if not check(os.path.exists(path), f"{os.path.relpath(path, prefix)} is missing"):
            continue
        exe = shutil.which(tool)
        if check(exe is not None, f"{tool} is not installed (scripts/install-deps installs it)"):
            r = run([exe, *args, path])
            check(r.returncode == 0, f"{tool} rejects {os.path.relpath(path, prefix)}:\n{r.stdout}")
    if os.path.exists(desktop):
        with open(desktop, encoding="utf-8") as f:
            entry = f.read()
        check(re.search(r"^Exec=glimmer-dash$", entry, re.M), "the desktop entry does not start glimmer-dash")
        check(re.search(rf"^Icon={re.escape(APP_ID)}$", entry, re.M), "the desktop entry names another icon")
    if os.path.exists(metainfo):
        root = ET.parse(metainfo).getroot()
        check(root.findtext("id") == APP_ID, "the AppStream id is not " + APP_ID)
        check(root.findtext("launchable") == APP_ID + ".desktop", "the AppStream file launches another entry")

    icons = os.path.join(share, "icons", "hicolor")
    for n in ICON_SIZES:
        path = os.path.join(icons, f"{n}x{n}", "apps", APP_ID + ".png")
        check(os.path.exists(path) and png_size(path) == (n, n), f"no {n} x {n} PNG icon at {path}")
    svg = os.path.join(icons, "scalable", "apps", APP_ID + ".svg")
    try:
        check(ET.parse(svg).getroot().tag == "{http://www.w3.org/2000/svg}svg", "the scalable icon is no SVG")
    except (OSError, ET.ParseError) as e:
        check(False, f"the scalable icon does not read: {e}")

    man = os.path.join(share, "man", "man6", "glimmer-dash.6.gz")
    try:
        with gzip.open(man, "rt", encoding="utf-8") as f:
            page = f.read().replace("\\-", "-")
    except OSError as e:
        check(False, f"the man page does not read: {e}")
        return
    check(page.startswith(".TH GLIMMER-DASH 6 "), "the man page has no .TH line for section 6")
    usage = run([os.path.join(build, "glimmer-dash"), "--help"]).stdout
    for flag in sorted(set(re.findall(r"^\s+(--[a-z-]+)", usage, re.M))):
        check(flag in page, f"the man page does not describe {flag} (host/desktop/data/glimmer-dash.6)")


def check_install(build, work):
    prefix = os.path.join(work, "prefix")
    r = run(["cmake", "--install", build, "--prefix", prefix, "--strip"])
    if not check(r.returncode == 0, "cmake --install fails:\n" + r.stdout[-2000:]):
        return
    check_layout(prefix, build)
    check_title(os.path.join(prefix, "bin", "glimmer-dash"), build, work, "installed")
    # Away from its assets the binary says so, rather than reading the tree it was built from.
    lonely = os.path.join(work, "lonely", "bin")
    os.makedirs(lonely)
    shutil.copy2(os.path.join(prefix, "bin", "glimmer-dash"), lonely)
    r, _, _ = title_run(os.path.join(lonely, "glimmer-dash"), work, "lonely")
    check(r.returncode == 1 and "no assets found" in r.stdout,
          f"a binary without assets beside it exits {r.returncode}:\n{r.stdout[-2000:]}")


def check_package(build, work):
    out = os.path.join(work, "package")
    r = run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out], cwd=build)
    if not check(r.returncode == 0, "cpack fails:\n" + r.stdout[-3000:]):
        return
    arch = run(["dpkg", "--print-architecture"]).stdout.strip()
    debs = glob.glob(os.path.join(out, "*.deb"))
    if not check(len(debs) == 1 and re.fullmatch(rf"glimmer-dash_[0-9.]+_{arch}\.deb", os.path.basename(debs[0])),
                 f"cpack made {debs}, not one glimmer-dash_<version>_{arch}.deb"):
        return
    deb = debs[0]
    fields = run(["dpkg-deb", "-f", deb, "Package", "Section", "Depends"]).stdout
    check("Package: glimmer-dash" in fields and "Section: games" in fields, "control fields:\n" + fields)
    for dep in ("fonts-wqy-microhei", "libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libluajit"):
        check(dep in fields, f"the package does not depend on {dep}:\n{fields}")
    # What `apt install ./glimmer-dash_*.deb` would do, without doing it.
    if shutil.which("apt-get"):
        r = run(["apt-get", "-s", "-o", "Debug::NoLocking=1", "install", deb])
        check(r.returncode == 0 and re.search(r"^Inst glimmer-dash ", r.stdout, re.M),
              "apt-get would not install the package:\n" + r.stdout[-2000:])
    root = os.path.join(work, "root")
    r = run(["dpkg-deb", "-x", deb, root])
    if not check(r.returncode == 0, "dpkg-deb -x fails:\n" + r.stdout):
        return
    check_layout(os.path.join(root, "usr"), build)
    check_title(os.path.join(root, "usr", "bin", "glimmer-dash"), build, work, "unpacked")


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("install", "package"):
        print(__doc__)
        return 2
    build = os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp(prefix=f"gd-{sys.argv[1]}-test-")
    try:
        (check_install if sys.argv[1] == "install" else check_package)(build, work)
    finally:
        if not failures:
            shutil.rmtree(work, ignore_errors=True)
    if failures:
        print(f"{len(failures)} problems; the files are in {work}")
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
