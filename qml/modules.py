#!/usr/bin/env python3
"""Writes the application's QML module tree ":/Tesmir" from its folders.

Usage: modules.py <source Tesmir folder> <generated Tesmir folder> <output folder>

Every folder below either Tesmir folder that holds QML files is one module, "Tesmir" followed by
the folder path with "/" written as "."; its qmldir (written into <output>/qmldir/<path>) names
each QML file of the folder in file-name order as "<Type> 1.0 <File>", marked "singleton" when
the file begins with the singleton pragma. Three resource files name what the bundles hold:
Tesmir.qrc (the source tree but its picture folders), TesmirRes.qrc (the picture folders) and
TesmirGenerated.qrc (the generated tree), each file at its path under "Tesmir/". Files are
rewritten only when their text changes.
"""
import os
import sys
from xml.sax.saxutils import escape, quoteattr

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "cmake"))
from generated_file import write_if_changed  # noqa: E402

PICTURES = ("Images", "Logos", "Mascot", "Avatar")
PRAGMA = "pragma Singleton"


def is_singleton(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("//"):
                return line == PRAGMA
    return False


def files_by_folder(root):
    """{relative folder: sorted file names} of every file below `root`."""
    tree = {}
    for folder, _, names in os.walk(root):
        relative = os.path.relpath(folder, root)
        tree[relative if relative != "." else ""] = sorted(names)
    return tree


def qmldir(uri, folder, names):
    lines = [f"module {uri}"]
    for name in names:
        if name.endswith(".qml"):
            marker = "singleton " if is_singleton(os.path.join(folder, name)) else ""
            lines.append(f"{marker}{name[:-4]} 1.0 {name}")
    return "\n".join(lines) + "\n"


def resource(entries):
    body = "".join(f"    <file alias={quoteattr(alias)}>{escape(path)}</file>\n" for alias, path in sorted(entries))
    return f'<RCC>\n  <qresource prefix="/">\n{body}  </qresource>\n</RCC>\n'


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, generated, output = (os.path.abspath(p) for p in sys.argv[1:])
    bundles = {"Tesmir": [], "TesmirRes": [], "TesmirGenerated": []}
    for root, bundle in ((source, "Tesmir"), (generated, "TesmirGenerated")):
        for relative, names in files_by_folder(root).items():
            names = [n for n in names if n != "qmldir"]
            picture = relative.split(os.sep)[0] in PICTURES
            target = bundles["TesmirRes" if picture else bundle]
            alias_folder = "/".join(["Tesmir"] + ([relative.replace(os.sep, "/")] if relative else []))
            for name in names:
                target.append((f"{alias_folder}/{name}", os.path.join(root, relative, name)))
            if any(n.endswith(".qml") for n in names):
                uri = alias_folder.replace("/", ".")
                written = os.path.join(output, "qmldir", relative, "qmldir")
                os.makedirs(os.path.dirname(written), exist_ok=True)
                write_if_changed(written, qmldir(uri, os.path.join(root, relative), names))
                target.append((f"{alias_folder}/qmldir", written))
    for bundle, entries in bundles.items():
        write_if_changed(os.path.join(output, f"{bundle}.qrc"), resource(entries))


if __name__ == "__main__":
    main()
