#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; try --help.
set -euo pipefail
project=$(dirname "$0")
"$project/scripts/install-packages.sh" game
"$project/scripts/build.sh" release game
exec "$project/build/release/bannerhold" "$@"
