#!/usr/bin/env python3
"""Checks that every program the tests, tools and benchmarks start is installed by
scripts/deps.sh.

It reads the programs a test, tool or benchmark starts (QProcess start calls, executables looked
up with QStandardPaths::findExecutable, and the first word of every add_test COMMAND), finds the
Debian package that holds each on this machine, and checks that the package is one that
scripts/deps.sh installs or one of their dependencies. Exits 1 naming each program whose package
the script does not bring.
"""
import pathlib
import re
import shutil
import subprocess
import sys

tree = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
deps = (tree / "scripts" / "deps.sh").read_text(encoding="utf-8")
match = re.search(r"packages=\(([^)]*)\)", deps)
if not match:
    sys.exit("check-deps: no packages=( ... ) list in scripts/deps.sh")
listed = match.group(1).split()

started = re.compile(r'(?:\.start|::execute|findExecutable)\(\s*(?:QStringLiteral\()?"([^"/ ]+)"')
programs = {}
for folder in ("tests", "tools", "bench", "src"):
    for path in (tree / folder).rglob("*"):
        if path.suffix in (".cpp", ".h"):
            for m in started.finditer(path.read_text(encoding="utf-8", errors="replace")):
                programs.setdefault(m.group(1), str(path.relative_to(tree)))
        elif path.name == "CMakeLists.txt" or path.suffix == ".cmake":
            for m in re.finditer(r"add_test\(NAME \S+ COMMAND ([A-Za-z0-9_.-]+)", path.read_text(encoding="utf-8")):
                programs.setdefault(m.group(1), str(path.relative_to(tree)))

# Programs the build makes itself (benchmarks, tools, test programs) are no packages.
built = {f"bench_{p.stem}" for p in (tree / "bench").glob("*.cpp")}
built |= {p.name for p in (tree / "tools").iterdir() if p.is_dir()}
for path in tree.rglob("CMakeLists.txt"):
    built |= set(re.findall(r"add_executable\(([A-Za-z0-9_.-]+)", path.read_text(encoding="utf-8")))
for name in list(programs):
    if name in built or name.endswith("_tests"):
        del programs[name]


def owner(program):
    # The system folders, where Debian packages put programs (not a PATH of the own, e.g. pyenv).
    found = shutil.which(program, path="/usr/sbin:/usr/bin:/sbin:/bin")
    if not found:
        return None
    for candidate in (found, str(pathlib.Path(found).resolve())):
        out = subprocess.run(["dpkg-query", "-S", candidate], capture_output=True, text=True)
        if out.returncode == 0:
            return out.stdout.split(":")[0].strip()
    return None


closure = set(listed)
out = subprocess.run(["apt-cache", "depends", "--recurse", "--installed", "--no-recommends", "--no-suggests",
                      "--no-conflicts", "--no-breaks", "--no-replaces", "--no-enhances", *listed],
                     capture_output=True, text=True)
for line in out.stdout.splitlines():
    name = line.strip().split(":")[-1].strip().strip("<>")
    if name:
        closure.add(name.split(":")[0])

failures = []
for program, where in sorted(programs.items()):
    package = owner(program)
    if package is None:
        failures.append(f"{program} (started in {where}) is not installed on this machine")
    elif package not in closure:
        failures.append(f"{program} (started in {where}) comes from {package}, which scripts/deps.sh does not install")
for f in failures:
    print(f)
sys.exit(1 if failures else 0)
