#!/usr/bin/env python3
"""Views, actions and middlewares only dispatch: prints every line of theirs that assigns to a
store or to an object reached through a store or the application (Stores.X.y = ..., Tesmir.Show...
.z += ...) and fails when there is one. Arguments: the folders to read."""
import re
import sys
from pathlib import Path

WRITE = re.compile(
    r"(?<![\w.])(?:Stores\.[A-Z]\w*|Tesmir\.(?:Application|Show)\b)"  # a store or the application
    r"(?:\.\w+|\([^()]*\)|\[[^\]]*\])*\.\w+"  # down to a property
    r"\s*(?:[-+*/%&|^]?=(?![=>])|\+\+|--)")  # then an assignment
COMMENT = re.compile(r"//.*$")
STRING = re.compile(r"\"(?:[^\"\\]|\\.)*\"|'(?:[^'\\]|\\.)*'|`(?:[^`\\]|\\.)*`")


def writes(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        code = COMMENT.sub("", STRING.sub('""', line))
        if WRITE.search(code):
            yield f"{path}:{number}: {line.strip()}"


found = [w for folder in sys.argv[1:] for path in sorted(Path(folder).rglob("*.qml")) for w in writes(path)]
for line in found:
    print(line)
if found:
    print(f"{len(found)} writes to a store or model object; dispatch an action a store handles instead")
sys.exit(1 if found else 0)
