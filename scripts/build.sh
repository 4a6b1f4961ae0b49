#!/usr/bin/env bash
# Builds a preset, configuring it first if need be: build.sh PRESET game|all
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1

if [ "$2" = game ]; then
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" -DBUILD_TESTING=OFF
    cmake --build --preset "$preset" --target bannerhold
else
    [ -f "build/$preset/CTestTestfile.cmake" ] || cmake --preset "$preset" -DBUILD_TESTING=ON
    cmake --build --preset "$preset"
fi
