#!/usr/bin/env bash
# The soak run: eight terminal emulators, one pass a second each, links dropped and answers
# slowed now and then, polled by a server installation (tools/seat) on a Firebird server of its
# own; prints the passes, the memory of the polling process and the longest gap between two
# polling ticks. The length in seconds is the first argument (default 600: ten minutes); the
# test suite runs the same test for 15 s.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -x build/tests/mainwindow/mainwindow_tests ] || [ ! -x build/tools/seat ]; then
  scripts/build.sh
fi
export KIRU_SOAK_SECONDS="${1:-600}"
export QT_QPA_PLATFORM=offscreen
exec build/tests/mainwindow/mainwindow_tests --gtest_filter='SeatsTest.Soak*'
