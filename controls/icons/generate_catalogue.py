#!/usr/bin/env python3
"""Writes the icon catalogue class `corvalite::Icons` from the stem list.

Usage: generate_catalogue.py <stems.txt> <output folder>

Writes Icons.h (one string member per stem, in list order), Icons.cpp (the constructor, which
sets every member from its own complete URL literal) and IconsMeta.cpp, the meta-object moc would
write for one constant string property per member, but reading a property through one indexed
table instead of a case per property: compiled with the sanitizers, moc's form of 6074 properties
takes minutes. Files are rewritten only when their text changes.

The list must hold stems of lower-case letters and digits joined by single hyphens, each
beginning with a letter, in ascending byte order of "<stem>.svg", with no stem and no property
name twice; anything else stops with the line that breaks the rule.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "cmake"))
from generated_file import write_if_changed  # noqa: E402

STEM = re.compile(r"[a-z][a-z0-9]*(-[a-z0-9]+)*")
# Names QML or C++ cannot take as they come.
RESERVED = {"console", "delete", "export", "function", "import", "linux", "null", "package", "switch"}
URL_PREFIX = "qrc:/Corvalite/Icons/"
GENERATED = "// Generated from controls/icons/stems.txt by generate_catalogue.py: do not edit.\n"


def property_name(stem):
    first, *rest = stem.split("-")
    name = first + "".join(piece[:1].upper() + piece[1:] for piece in rest)
    return name + "_" if name in RESERVED else name


def read_stems(path):
    with open(path) as f:
        stems = [line.rstrip("\n") for line in f]
    names = {}
    for number, stem in enumerate(stems, start=1):
        where = f"{path}:{number}: "
        if not STEM.fullmatch(stem):
            sys.exit(where + f"'{stem}' is not a stem (lower-case letters and digits joined by single hyphens)")
        if number > 1 and (stems[number - 2] + ".svg").encode() >= (stem + ".svg").encode():
            sys.exit(where + f"'{stem}' is out of order or repeated: '{stems[number - 2]}' stands before it")
        name = property_name(stem)
        if name in names:
            sys.exit(where + f"'{stem}' gives the property '{name}' of line {names[name]}")
        names[name] = number
    return stems


def header(stems):
    lines = [GENERATED, "#pragma once", "", "#include <QObject>", "#include <QString>", "",
             "namespace corvalite {", "",
             "// One constant URL per icon drawing of the control library, named for QML: member k is the",
             "// read-only property k (IconsMeta.cpp). The one instance is built on the first call of",
             "// icons() and lives until the program ends.",
             "class Icons : public QObject {", "    Q_OBJECT"]
    lines += ["", "public:", "    explicit Icons(QObject* parent = nullptr);", "    ~Icons() override;", "",
              "    static Icons* icons();", "", "private:"]
    lines += [f"    QString _{property_name(s)};" for s in stems]
    lines += ["};", "", "} // namespace corvalite", ""]
    return "\n".join(lines)


def source(stems):
    lines = [GENERATED, '#include "Icons.h"', "", "namespace corvalite {", "",
             "Icons::Icons(QObject* parent)", "    : QObject(parent)"]
    lines += [f'    , _{property_name(s)}(QStringLiteral("{URL_PREFIX}{s}.svg"))' for s in stems]
    lines += ["{", "}", "", "Icons::~Icons() = default;", "", "} // namespace corvalite", ""]
    return "\n".join(lines)


def meta_source(stems):
    names = [property_name(s) for s in stems]
    strings = ["corvalite::Icons"] + names
    offsets, offset = [], 0
    for text in strings:
        offsets.append(offset)
        offset += len(text) + 1
    count = len(names)
    lines = [GENERATED, '#include "Icons.h"', "", "#include <QByteArray>", "#include <QMetaType>", "",
             "#include <cstring>", "",
             "namespace {", "",
             "struct IconsStrings {",
             f"    QByteArrayData data[{len(strings)}];",
             f"    char text[{offset}];",
             "};", "",
             "#define ICONS_LITERAL(index, offset, length) \\",
             "    Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET( \\",
             "        length, qptrdiff(offsetof(IconsStrings, text) + offset - index * sizeof(QByteArrayData)))", "",
             "const IconsStrings iconsStrings = {", "    {"]
    lines += [f"        ICONS_LITERAL({i}, {offsets[i]}, {len(t)})," for i, t in enumerate(strings)]
    lines += ["    },"]
    lines += [f'    "{t}\\0"' for t in strings[:-1]] + [f'    "{strings[-1]}"', "};", "",
              "#undef ICONS_LITERAL", "",
              "// The layout of moc's revision 8: the class, then per property its name, type and flags",
              "// (readable, constant, designable, scriptable, stored, editable resolved at run time).",
              "const uint iconsData[] = {",
              f"    8, 0, 0, 0, 0, 0, {count}, 14, 0, 0, 0, 0, 0, 0,"]
    lines += [f"    {i + 1}, QMetaType::QString, 0x00095401," for i in range(count)]
    lines += ["    0,", "};", "", "} // namespace", "", "namespace corvalite {", "",
              "void Icons::qt_static_metacall(QObject* object, QMetaObject::Call call, int id, void** arguments)",
              "{",
              "    static constexpr QString Icons::*const members[] = {"]
    lines += [f"        &Icons::_{n}," for n in names]
    lines += ["    };",
              f"    if (call == QMetaObject::ReadProperty && id >= 0 && id < {count})",
              "        *static_cast<QString*>(arguments[0]) = static_cast<Icons*>(object)->*members[id];",
              "}", "",
              "QT_INIT_METAOBJECT const QMetaObject Icons::staticMetaObject = { {",
              "    QMetaObject::SuperData::link<QObject::staticMetaObject>(),",
              "    iconsStrings.data,",
              "    iconsData,",
              "    qt_static_metacall,",
              "    nullptr,",
              "    nullptr,",
              "} };", "",
              "const QMetaObject* Icons::metaObject() const",
              "{",
              "    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;",
              "}", "",
              "void* Icons::qt_metacast(const char* className)",
              "{",
              "    if (className && std::strcmp(className, iconsStrings.text) == 0)",
              "        return this;",
              "    return QObject::qt_metacast(className);",
              "}", "",
              "int Icons::qt_metacall(QMetaObject::Call call, int id, void** arguments)",
              "{",
              "    id = QObject::qt_metacall(call, id, arguments);",
              "    if (id < 0)",
              "        return id;",
              "    switch (call) {",
              "    case QMetaObject::ReadProperty:",
              "    case QMetaObject::WriteProperty:",
              "    case QMetaObject::ResetProperty:",
              "    case QMetaObject::RegisterPropertyMetaType:",
              "        qt_static_metacall(this, call, id, arguments);",
              f"        return id - {count};",
              "    case QMetaObject::QueryPropertyDesignable:",
              "    case QMetaObject::QueryPropertyScriptable:",
              "    case QMetaObject::QueryPropertyStored:",
              "    case QMetaObject::QueryPropertyEditable:",
              "    case QMetaObject::QueryPropertyUser:",
              f"        return id - {count};",
              "    default:",
              "        return id;",
              "    }",
              "}", "",
              "} // namespace corvalite", ""]
    return "\n".join(lines)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    stems = read_stems(sys.argv[1])
    os.makedirs(sys.argv[2], exist_ok=True)
    write_if_changed(os.path.join(sys.argv[2], "Icons.h"), header(stems))
    write_if_changed(os.path.join(sys.argv[2], "Icons.cpp"), source(stems))
    write_if_changed(os.path.join(sys.argv[2], "IconsMeta.cpp"), meta_source(stems))


if __name__ == "__main__":
    main()
