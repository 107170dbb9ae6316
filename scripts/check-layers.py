#!/usr/bin/env python3
"""Checks that every area under src/ includes only from itself and the areas below it.

The stack, from the bottom, is the area order of the top CMakeLists.txt (KIRU_AREAS). A line
such as `#include "mainwindow/tfrmmain.h"` in src/personnel/ climbs the stack and is reported
with its file and line. Exits 1 when any include climbs, 0 otherwise.
"""
import pathlib
import re
import sys

src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src")
top = (src.parent / "CMakeLists.txt").read_text(encoding="utf-8")
match = re.search(r"set\(KIRU_AREAS ([^)]*)\)", top)
if not match:
    sys.exit("check-layers: KIRU_AREAS not found in CMakeLists.txt")
stack = match.group(1).split()
level = {area: i for i, area in enumerate(stack)}
include = re.compile(r'^\s*#\s*include\s+"([A-Za-z_]+)/')

bad = []
for area in stack:
    folder = src / area
    if not folder.is_dir():
        continue
    for path in sorted(folder.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = include.match(line)
            if m and m.group(1) in level and level[m.group(1)] > level[area]:
                bad.append(f"{path.relative_to(src.parent)}:{number}: {area} includes {m.group(1)}, "
                           f"which is above it in the stack ({' < '.join(stack)})")

for line in bad:
    print(line)
if bad:
    sys.exit(1)
print(f"layering: {len(stack)} areas, no include climbs the stack")
