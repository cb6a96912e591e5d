#!/usr/bin/env python3
"""Writes the Qt properties of one class from its declaration table.

Usage: GenerateProperties.py <table> <class> <header out> <source out> <header include path>

The header is a fragment included inside the class body: the Q_PROPERTY lines, getters,
setters, resets, change signals and storage. The source defines the setters.

A table holds one property a line, in declaration order: name, type, attribute group, default,
QML access, then options.
- type: a C++ type as written (bool, quint32, QString, QStringList, QVector3D, a QObject pointer,
  ...) or a short name (u16, u64, i64); vec3 and vec2 are kept as doubles and seen by QML as
  QVector3D / QVector2D (their change signals always carry a QVector3D).
- group: the attribute group a change marks, a number or one of the class's constants; "local"
  properties are never serialised and mark nothing.
- default: the initial value, which reset<Name>() restores; written without spaces.
- access: W, QML writes the property and resets it to the default; R, QML only reads it.
- options: the setter's name when it is not set<Name>; in=<function>, the setter takes what the
  function makes of the value it is given; hook=<member>, a member the setter calls once a change
  is stored, before the signal; getter=own, the class defines the getter and the change signal
  carries what it returns.
Lines of their own set options of the whole table: "@slots", the setters of W properties are
public slots; "@noreset", QML cannot reset W properties.

The header also names the table's class and gives each property's getter as a variant by name
(pointers and quintptr aside, which keep the meta-object's own reading): list models read rows
through it rather than through the meta-object.

Every setter follows one rule: an equal value changes nothing and returns false; another one
(NaN included) is stored, signalled, then marks its group, and the setter returns true.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated_file import write_if_changed  # noqa: E402

ALIASES = {"u16": "quint16", "u64": "quint64", "i64": "qint64",
           "vec3": "std::array<double, 3>", "vec2": "std::array<double, 2>"}
QML = {"vec3": "QVector3D", "vec2": "QVector2D"}
TYPE = re.compile(r"^[A-Za-z_][\w:]*\*?$")
GROUP = re.compile(r"^\w+$")
TABLE_OPTIONS = {"@slots", "@noreset"}


def upper(name):
    return name[0].upper() + name[1:]


def cpp(kind):
    return ALIASES.get(kind, kind)


def parameter(kind):
    """A setter's parameter: pointers by value, everything else by const reference."""
    name = cpp(kind)
    return f"{name} value" if name.endswith("*") else f"const {name}& value"


def read_row(fields, where):
    if len(fields) < 5 or not TYPE.match(fields[1]) or not GROUP.match(fields[2]) or fields[4] not in ("R", "W"):
        sys.exit(f"{where}: expected name, type, group, default, R or W, [setter] [in=function] [hook=member] "
                 "[getter=own]")
    name, kind, group, default, access = fields[:5]
    row = dict(name=name, kind=kind, group=None if group == "local" else group, default=default,
               writable=access == "W", setter="set" + upper(name), filter=None, hook=None, own_getter=False)
    for option in fields[5:]:
        key, _, value = option.partition("=")
        if not value:
            row["setter"] = key
        elif key == "in" and kind not in QML:
            row["filter"] = value
        elif key == "hook":
            row["hook"] = value
        elif key == "getter" and value == "own" and kind not in QML:
            row["own_getter"] = True
        else:
            sys.exit(f"{where}: unknown option {option}")
    return row


def read(path):
    rows, options = [], set()
    with open(path) as f:
        for number, line in enumerate(f, 1):
            fields = line.split("#", 1)[0].split()
            if not fields:
                continue
            if fields[0].startswith("@"):
                if len(fields) != 1 or fields[0] not in TABLE_OPTIONS:
                    sys.exit(f"{path}:{number}: expected one of {', '.join(sorted(TABLE_OPTIONS))}")
                options.add(fields[0])
                continue
            rows.append(read_row(fields, f"{path}:{number}"))
    return rows, options


def property_line(r, options):
    qml = QML.get(r["kind"], cpp(r["kind"]))
    write = ""
    if r["writable"]:
        write = f" WRITE {r['setter']}"
        if "@noreset" not in options:
            write += f" RESET reset{upper(r['name'])}"
    return f"    Q_PROPERTY({qml} {r['name']} READ {r['name']}{write} NOTIFY {r['name']}Changed)"


def accessors(r, slot_setters):
    """The getter, the setter (unless it is a slot) and the reset of one property."""
    n, kind = r["name"], r["kind"]
    out = []
    if kind in QML:
        out.append(f"    {QML[kind]} {n}() const;")
        out.append(f"    const {cpp(kind)}& {n}Internal() const {{ return _{n}; }}")
        out.append(f"    bool {r['setter']}(const {QML[kind]}& value);")
        out.append(f"    bool {r['setter']}Internal(const {cpp(kind)}& value);")
    else:
        out.append(f"    {cpp(kind)} {n}() const" + (";" if r["own_getter"] else f" {{ return _{n}; }}"))
        if not slot_setters:
            out.append(f"    virtual bool {r['setter']}({parameter(kind)});")
    internal = "Internal" if kind in QML else ""
    out.append(f"    void reset{upper(n)}() {{ {r['setter']}{internal}({r['default']}); }}")
    return out


def read_as_variant(r):
    """Whether a list model may read the property through its getter: the variant made of it is what
    the meta-object reads."""
    return not cpp(r["kind"]).endswith("*") and r["kind"] != "quintptr"


def header(rows, options, cls):
    slots = [r for r in rows if "@slots" in options and r["writable"] and r["kind"] not in QML]
    out = [property_line(r, options) for r in rows]
    out.append("\npublic:")
    out.append(f"    using PropertyTableClass = {cls};")
    out.append("    static auto propertyGetter(const char* name) -> QVariant (*)(const QObject*);")
    for r in rows:
        out += accessors(r, r in slots)
    if slots:
        out.append("\npublic slots:")
        out += [f"    virtual bool {r['setter']}({parameter(r['kind'])});" for r in slots]
    out.append("\nsignals:")
    for r in rows:
        signal = "QVector3D" if r["kind"] in QML else cpp(r["kind"])
        out.append(f"    void {r['name']}Changed({signal} {r['name']});")
    out.append("\nprivate:")
    for r in rows:
        out.append(f"    {cpp(r['kind'])} _{r['name']} = {r['default']};")
    return "\n".join(out) + "\n"


def setter_body(field, signal, r):
    """The setter rule written out, for setters that call a hook or signal their own getter."""
    taken = f"\n    const auto taken = {r['filter']}(value);" if r["filter"] else ""
    value = "taken" if r["filter"] else "value"
    hook = f"\n    {r['hook']}();" if r["hook"] else ""
    mark = f"\n    setReplicatedAttributeChanged({r['group']});" if r["group"] is not None else ""
    return (f"{{{taken}\n    if ({field} == {value})\n        return false;\n    {field} = {value};{hook}\n"
            f"    emit {r['name']}Changed({signal});{mark}\n    return true;\n}}\n")


def vector_setters(r, cls):
    n, kind = r["name"], r["kind"]
    size = 3 if kind == "vec3" else 2
    parts = ", ".join(f"_{n}[{i}]" for i in range(size))
    floats = f"float({parts.replace(', ', '), float(')})"
    widened = ", ".join(f"double(value.{c}())" for c in "xyz"[:size])
    signal = f"QVector3D({floats}" + (", 0.f)" if size == 2 else ")")
    return [f"{QML[kind]} {cls}::{n}() const {{ return {QML[kind]}({floats}); }}\n",
            f"bool {cls}::{r['setter']}(const {QML[kind]}& value) {{ return {r['setter']}Internal({{{widened}}}); }}\n",
            f"bool {cls}::{r['setter']}Internal(const {cpp(kind)}& value)\n" + setter_body(f"_{n}", signal, r)]


def setter(r, cls):
    n, group = r["name"], r["group"]
    head = f"bool {cls}::{r['setter']}({parameter(r['kind'])})\n"
    value = f"{r['filter']}(value)" if r["filter"] else "value"
    if r["hook"] or r["own_getter"]:
        return head + setter_body(f"_{n}", f"{n}()" if r["own_getter"] else f"_{n}", r)
    if group is None:
        return head + f"{{\n    return common::assignAndNotify(this, _{n}, {value}, &{cls}::{n}Changed);\n}}\n"
    return head + f"{{\n    return common::assignReplicated(this, _{n}, {value}, &{cls}::{n}Changed, {group});\n}}\n"


def getters(rows, cls):
    """The getter of each property read as a variant, found by name."""
    read = [r for r in rows if read_as_variant(r)]
    out = [f"auto {cls}::propertyGetter(const char* name) -> QVariant (*)(const QObject*)", "{"]
    for r in read:
        out.append(f'    if (std::strcmp(name, "{r["name"]}") == 0)')
        out.append(f"        return [](const QObject* object) {{ return common::qt::asVariant(static_cast<const {cls}*>(object)->{r['name']}()); }};")
    out.append("    return nullptr;")
    out.append("}\n")
    return ["\n".join(out)]


def source(rows, cls, include):
    out = [f'#include "{include}"', "", '#include "common/Assign.h"', '#include "common/qt/Variant.h"', "", "#include <cstring>", ""]
    for r in rows:
        if r["kind"] in QML:
            out += vector_setters(r, cls)
        else:
            out.append(setter(r, cls))
    out += getters(rows, cls)
    return "\n".join(out)


def main():
    table, cls, header_out, source_out, include = sys.argv[1:6]
    rows, options = read(table)
    for path, text in ((header_out, header(rows, options, cls)), (source_out, source(rows, cls, include))):
        write_if_changed(path, text)


if __name__ == "__main__":
    main()
