#!/usr/bin/env bash
# Installs what is missing, builds the program only (not the tests), and starts it on its
# embedded default database.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh kiru
exec build/src/app/kiru "$@"
