#!/usr/bin/env python3
"""Writes the application's QML module tree ":/Tesmir" from its folders.

Usage: modules.py <source Tesmir folder> <generated Tesmir folder> <pictures Tesmir folder> <output folder>

The three Tesmir folders make one tree: the source, the Flux modules written from the command
catalogue, and the drawn pictures with their alias singletons. Every folder of the tree that holds
QML files is one module, "Tesmir" followed by the folder path with "/" written as "."; its qmldir
(written into <output>/qmldir/<path>) names each QML file of the folder, from whichever Tesmir
folder, in file-name order as "<Type> 1.0 <File>", marked "singleton" when the file begins with
the singleton pragma. Three resource files name what the bundles hold: Tesmir.qrc (the source and
pictures trees but the picture folders), TesmirRes.qrc (the picture folders) and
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


def qmldir(uri, files):
    """`files`: {file name: path} of one folder of the tree."""
    lines = [f"module {uri}"]
    for name in sorted(files):
        if name.endswith(".qml"):
            marker = "singleton " if is_singleton(files[name]) else ""
            lines.append(f"{marker}{name[:-4]} 1.0 {name}")
    return "\n".join(lines) + "\n"


def resource(entries):
    body = "".join(f"    <file alias={quoteattr(alias)}>{escape(path)}</file>\n" for alias, path in sorted(entries))
    return f'<RCC>\n  <qresource prefix="/">\n{body}  </qresource>\n</RCC>\n'


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    source, generated, pictures, output = (os.path.abspath(p) for p in sys.argv[1:])
    bundles = {"Tesmir": [], "TesmirRes": [], "TesmirGenerated": []}
    folders = {}
    for root, bundle in ((source, "Tesmir"), (pictures, "Tesmir"), (generated, "TesmirGenerated")):
        for relative, names in files_by_folder(root).items():
            picture = relative.split(os.sep)[0] in PICTURES
            target = bundles["TesmirRes" if picture else bundle]
            alias_folder = "/".join(["Tesmir"] + ([relative.replace(os.sep, "/")] if relative else []))
            files = folders.setdefault((relative, alias_folder, bundle), {})
            for name in names:
                if name == "qmldir":
                    continue
                path = os.path.join(root, relative, name)
                target.append((f"{alias_folder}/{name}", path))
                files[name] = path
    for (relative, alias_folder, bundle), files in folders.items():
        if not any(n.endswith(".qml") for n in files):
            continue
        written = os.path.join(output, "qmldir", relative, "qmldir")
        os.makedirs(os.path.dirname(written), exist_ok=True)
        write_if_changed(written, qmldir(alias_folder.replace("/", "."), files))
        bundles[bundle].append((f"{alias_folder}/qmldir", written))
    for bundle, entries in bundles.items():
        write_if_changed(os.path.join(output, f"{bundle}.qrc"), resource(entries))


if __name__ == "__main__":
    main()
