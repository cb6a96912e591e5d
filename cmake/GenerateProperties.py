#!/usr/bin/env python3
"""Writes the Qt properties of one class from its declaration table.

Usage: GenerateProperties.py <table> <class> <header out> <source out> <header include path>

The header is a fragment included inside the class body: the Q_PROPERTY lines, getters,
setters, resets, change signals and storage. The source defines the setters. Setters of
replicated properties mark their attribute group; local ones only emit.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated_file import write_if_changed  # noqa: E402

CPP = {"bool": "bool", "int": "int", "float": "float", "double": "double", "u16": "quint16",
       "u64": "quint64", "i64": "qint64", "uint": "uint", "QString": "QString", "QImage": "QImage", "QColor": "QColor",
       "QUrl": "QUrl", "vec3": "std::array<double, 3>", "vec2": "std::array<double, 2>"}
QML = {"vec3": "QVector3D", "vec2": "QVector2D"}


def upper(name):
    return name[0].upper() + name[1:]


def read(path):
    rows = []
    with open(path) as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            if len(line) not in (5, 6) or line[1] not in CPP or line[4] not in "RW":
                sys.exit(f"{path}:{number}: expected name, type, group, default, R or W, [setter]")
            name, kind, group, default, access = line[:5]
            setter = line[5] if len(line) == 6 else "set" + upper(name)
            rows.append(dict(name=name, kind=kind, group=None if group == "local" else int(group),
                             default=default, writable=access == "W", setter=setter))
    return rows


def header(rows):
    out = []
    for r in rows:
        qml = QML.get(r["kind"], CPP[r["kind"]])
        write = f" WRITE {r['setter']} RESET reset{upper(r['name'])}" if r["writable"] else ""
        out.append(f"    Q_PROPERTY({qml} {r['name']} READ {r['name']}{write} NOTIFY {r['name']}Changed)")
    out.append("\npublic:")
    for r in rows:
        n, kind = r["name"], r["kind"]
        if kind in QML:
            out.append(f"    {QML[kind]} {n}() const;")
            out.append(f"    const {CPP[kind]}& {n}Internal() const {{ return _{n}; }}")
            out.append(f"    bool {r['setter']}(const {QML[kind]}& value);")
            out.append(f"    bool {r['setter']}Internal(const {CPP[kind]}& value);")
        else:
            out.append(f"    {CPP[kind]} {n}() const {{ return _{n}; }}")
            out.append(f"    virtual bool {r['setter']}(const {CPP[kind]}& value);")
        if r["writable"]:
            internal = "Internal" if kind in QML else ""
            out.append(f"    void reset{upper(n)}() {{ {r['setter']}{internal}({r['default']}); }}")
    out.append("\nQ_SIGNALS:")
    for r in rows:
        signal = "QVector3D" if r["kind"] in QML else CPP[r["kind"]]
        out.append(f"    void {r['name']}Changed({signal} {r['name']});")
    out.append("\nprivate:")
    for r in rows:
        out.append(f"    {CPP[r['kind']]} _{r['name']} = {r['default']};")
    return "\n".join(out) + "\n"


def source(rows, cls, include):
    out = [f'#include "{include}"', "", '#include "common/Assign.h"', ""]
    for r in rows:
        n, kind, group = r["name"], r["kind"], r["group"]
        mark = f"\n    setReplicatedAttributeChanged({group});" if group is not None else ""
        if kind in QML:
            size = 3 if kind == "vec3" else 2
            parts = ", ".join(f"_{n}[{i}]" for i in range(size))
            widened = ", ".join(f"double(value.{c}())" for c in "xyz"[:size])
            out.append(f"{QML[kind]} {cls}::{n}() const {{ return {QML[kind]}(float({parts.replace(', ', '), float(')})); }}\n")
            out.append(f"bool {cls}::{r['setter']}(const {QML[kind]}& value) {{ return {r['setter']}Internal({{{widened}}}); }}\n")
            signal = f"QVector3D(float({parts.replace(', ', '), float(')})" + (", 0.f)" if size == 2 else ")")
            out.append(f"bool {cls}::{r['setter']}Internal(const {CPP[kind]}& value)\n{{\n"
                       f"    if (_{n} == value)\n        return false;\n    _{n} = value;\n"
                       f"    emit {n}Changed({signal});{mark}\n    return true;\n}}\n")
        elif group is None:
            out.append(f"bool {cls}::{r['setter']}(const {CPP[kind]}& value)\n{{\n"
                       f"    return common::assignAndNotify(this, _{n}, value, &{cls}::{n}Changed);\n}}\n")
        else:
            out.append(f"bool {cls}::{r['setter']}(const {CPP[kind]}& value)\n{{\n"
                       f"    return common::assignReplicated(this, _{n}, value, &{cls}::{n}Changed, {group});\n}}\n")
    return "\n".join(out)


def main():
    table, cls, header_out, source_out, include = sys.argv[1:6]
    rows = read(table)
    for path, text in ((header_out, header(rows)), (source_out, source(rows, cls, include))):
        write_if_changed(path, text)


if __name__ == "__main__":
    main()
