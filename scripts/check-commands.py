#!/usr/bin/env python3
"""Checks what the two commands build: ./run.sh builds the program `kiru` only, ./test.sh
builds everything before it runs the tests.

Both are run from a scratch copy of the tree's scripts, with `cmake`, `ctest` and the program
replaced by stubs that note how they were called, so nothing is built or started. Exits 1 when
a command builds the wrong targets.
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

tree = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
failures = []
with tempfile.TemporaryDirectory() as scratch:
    root = pathlib.Path(scratch) / "tree"
    (root / "scripts").mkdir(parents=True)
    for name in ("run.sh", "test.sh"):
        shutil.copy2(tree / name, root / name)
    shutil.copy2(tree / "scripts" / "build.sh", root / "scripts" / "build.sh")
    # The dependency script is left out: what it installs is checked by check-deps.py.
    (root / "scripts" / "deps.sh").write_text("#!/bin/sh\n")
    stubs = pathlib.Path(scratch) / "bin"
    stubs.mkdir()
    log = pathlib.Path(scratch) / "calls"
    for tool in ("cmake", "ctest"):
        (stubs / tool).write_text(f'#!/bin/sh\necho "{tool} $*" >> "{log}"\n')
    program = root / "build" / "src" / "app" / "kiru"
    program.parent.mkdir(parents=True)
    program.write_text(f'#!/bin/sh\necho "kiru $*" >> "{log}"\n')
    for f in list(stubs.iterdir()) + [program, root / "scripts" / "deps.sh"]:
        f.chmod(0o755)
    env = dict(os.environ, PATH=f"{stubs}:{os.environ.get('PATH', '')}")

    def calls(command):
        log.write_text("")
        subprocess.run([str(root / command)], cwd=root, env=env, check=True, stdout=subprocess.DEVNULL)
        return [line for line in log.read_text().splitlines() if line.startswith(("cmake --build", "kiru", "ctest"))]

    run = calls("run.sh")
    if run != ["cmake --build build --target kiru", "kiru "]:
        failures.append(f"./run.sh should build the target kiru only and start it, but ran: {run}")
    test = calls("test.sh")
    if not test or test[0] != "cmake --build build" or not any(c.startswith("ctest") for c in test):
        failures.append(f"./test.sh should build everything and then run ctest, but ran: {test}")
for f in failures:
    print(f)
sys.exit(1 if failures else 0)
