#!/usr/bin/env bash
# Installs what is missing, builds Oblenta and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target oblenta -j"$(nproc)"
exec ./build/bin/oblenta "$@"
