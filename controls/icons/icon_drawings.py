#!/usr/bin/env python3
"""The icon drawings of the catalogue, taken from packed @mdi/svg releases.

Usage:
  icon_drawings.py check <stems.txt> <release.tgz>...
  icon_drawings.py build <stems.txt> <output folder> <release.tgz>...

Each stem's drawing comes from the first release (in the order given) that holds "svg/<stem>.svg":
the newest release first, older ones for the drawings it retired. `check` names every stem that no
release holds and fails if there is one. `build` does the same check, then writes each drawing in
the catalogue's form (SVG namespace on the root, width and height 24, no view box, one path) to
<output folder>/Corvalite/Icons/<stem>.svg, removes any other file there, and writes the resource
list CorvaliteIcons.qrc. Files are rewritten only when their text changes.
"""
import os
import sys
import tarfile
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import quoteattr

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "cmake"))
from generated_file import write_if_changed  # noqa: E402

SVG = "{http://www.w3.org/2000/svg}"
SOURCE_FOLDER = "package/svg/"
RESOURCE_FOLDER = "Corvalite/Icons"


def read_stems(path):
    with open(path) as f:
        return [line.rstrip("\n") for line in f if line.strip()]


def read_releases(tarballs):
    """Per release, its drawings by stem (the raw SVG bytes)."""
    releases = []
    for path in tarballs:
        drawings = {}
        with tarfile.open(path, "r:gz") as archive:
            for member in archive.getmembers():
                name = member.name
                if member.isfile() and name.startswith(SOURCE_FOLDER) and name.endswith(".svg"):
                    drawings[name[len(SOURCE_FOLDER):-len(".svg")]] = archive.extractfile(member).read()
        releases.append((os.path.basename(path), drawings))
    return releases


def pick(stems, releases):
    """The drawing of every stem, or exits naming the stems no release holds."""
    chosen, missing = {}, []
    for stem in stems:
        source = next(((name, drawings[stem]) for name, drawings in releases if stem in drawings), None)
        if source is None:
            missing.append(stem)
        else:
            chosen[stem] = source
    if missing:
        sys.exit(f"{len(missing)} of {len(stems)} icon stems are in none of "
                 f"{', '.join(name for name, _ in releases)}: {', '.join(missing)}")
    return chosen


def normalised(stem, release, data):
    root = ElementTree.fromstring(data)
    paths = list(root)
    if (root.tag != SVG + "svg" or len(paths) != 1 or paths[0].tag != SVG + "path" or not paths[0].get("d")
            or root.get("viewBox", "0 0 24 24") != "0 0 24 24"):
        sys.exit(f"{release}: {stem}.svg is not one path drawn on a 24 x 24 view box")
    path = quoteattr(paths[0].get("d"))
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24"><path d={path}/></svg>\n'


def build(stems, chosen, output):
    folder = os.path.join(output, RESOURCE_FOLDER)
    os.makedirs(folder, exist_ok=True)
    wanted = {stem + ".svg" for stem in stems}
    for name in os.listdir(folder):
        if name not in wanted:
            os.remove(os.path.join(folder, name))
    for stem in stems:
        release, data = chosen[stem]
        write_if_changed(os.path.join(folder, stem + ".svg"), normalised(stem, release, data))
    files = [f'    <file alias="{stem}.svg">{RESOURCE_FOLDER}/{stem}.svg</file>' for stem in stems]
    qrc = ['<RCC>', '  <qresource prefix="/Corvalite/Icons">'] + files + ['  </qresource>', '</RCC>', '']
    write_if_changed(os.path.join(output, "CorvaliteIcons.qrc"), "\n".join(qrc))


def main():
    if len(sys.argv) < 4 or sys.argv[1] not in ("check", "build") or (sys.argv[1] == "build" and len(sys.argv) < 5):
        sys.exit(__doc__)
    stems = read_stems(sys.argv[2])
    tarballs = sys.argv[3:] if sys.argv[1] == "check" else sys.argv[4:]
    chosen = pick(stems, read_releases(tarballs))
    if sys.argv[1] == "build":
        build(stems, chosen, sys.argv[3])


if __name__ == "__main__":
    main()
