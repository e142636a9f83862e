#!/usr/bin/env bash
# Installs what the game needs, builds it from scratch and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
rm -rf build/play
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DVO_BUILD_TESTS=OFF -DVO_BUILD_BENCH=OFF
cmake --build build/play --target veltano-ombrizo
exec build/play/src/veltano-ombrizo
