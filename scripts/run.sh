#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the release and starts the program in samples/, so
# that it opens the bundled Pelmar.txt. Arguments go to the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target pelmarshuffle
cd samples
exec "$top/build/release/app/pelmarshuffle" "$@"
