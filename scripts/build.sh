#!/usr/bin/env bash
# Configures and builds into build/ (Ninja): the targets named as arguments, or everything.
#   scripts/build.sh          every library, the program, the tests, benchmarks and tools
#   scripts/build.sh kiru     the program only
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build --target "$@"
else
  cmake --build build
fi
