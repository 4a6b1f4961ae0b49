#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh game tests
scripts/build.sh release all
ctest --preset release --parallel "$(nproc)" "$@"
