#!/usr/bin/env bash
# Installs what the game needs, builds it from scratch for /usr with Debian's build flags
# and makes its Debian package in build/package, whose path it prints last.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
# Debian's build flags with all its hardening; CMake reads no CPPFLAGS, so those go along
# with the compiler's flags.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
rm -rf build/package
# As Debian keeps games, the program goes in /usr/games.
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_BINDIR=games -DVO_BUILD_TESTS=OFF -DVO_BUILD_BENCH=OFF
cmake --build build/package
(cd build/package && cpack -G DEB)
ls build/package/veltano-ombrizo_*.deb
