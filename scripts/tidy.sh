#!/usr/bin/env bash
# Runs clang-tidy over src/, or over the sources whose paths match: tidy.sh [PATTERN...]. JOBS limits the processes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh game tidy

# A tree that is never built: clang cannot read GCC's precompiled headers.
cmake --preset release -B build/tidy -DBUILD_TESTING=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
run-clang-tidy -p build/tidy -quiet -j "${JOBS:-$(nproc)}" "$@"
