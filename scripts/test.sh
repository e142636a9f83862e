#!/usr/bin/env bash
# Installs what the game needs, builds it from scratch twice (plain, and with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs the whole test suite headless
# on each build; checks the plain build's installation, starts it from its menu entry and
# on Wayland, and makes and checks the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

# Both builds treat a compiler warning as an error.
run_suite() {
    local dir=$1
    shift
    rm -rf "$dir"
    cmake -S . -B "$dir" -G Ninja -DVO_WERROR=ON "$@"
    cmake --build "$dir"
    ctest --test-dir "$dir" --output-on-failure
}

echo "== plain build"
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== installation"
# The plain build installs into a scratch prefix: the program, its help file, the menu's
# launcher and desktop entry, the icon in every size and as a scalable drawing, the AppStream
# metadata, the manual page and the package's documents; the desktop's files must validate.
prefix=$(mktemp -d)
# Readable by all, as an installation is: the menu test launches it as another user too.
chmod 755 "$prefix"
trap 'rm -rf "$prefix"' EXIT
cmake --install build/test --prefix "$prefix"
for file in bin/veltano-ombrizo share/veltano-ombrizo/veltanoombrizo.hlp \
    libexec/veltano-ombrizo/menu-start share/applications/veltano-ombrizo.desktop \
    share/metainfo/org.example.kelbo.veltano_ombrizo.metainfo.xml \
    share/man/man6/veltano-ombrizo.6.gz share/doc/veltano-ombrizo/copyright \
    share/doc/veltano-ombrizo/changelog.Debian.gz; do
    [ -f "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/veltano-ombrizo.png
    [ "$(identify -format %wx%h "$icon")" = "${size}x${size}" ] ||
        { echo "not installed at ${size} pixels: $icon" >&2; exit 1; }
done
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/veltano-ombrizo.svg" ||
    { echo "not installed: the scalable icon" >&2; exit 1; }
tests/package/validate-share.sh "$prefix/share"

echo "== play-through"
# The installed game on a private X server, driven with real X input.
timeout 600 tests/e2e/play-through.sh "$prefix/bin/veltano-ombrizo" build/test/tests/vo_screen_report

echo "== Orca"
# The installed game played to a win by keys under the real Orca: what it speaks for every
# step, and never a face-down card.
timeout 600 tests/e2e/orca-speech.sh "$prefix/bin/veltano-ombrizo"

echo "== menu start"
# The installed desktop entry, launched as a desktop does, runs the game in its data folder.
timeout 120 tests/e2e/menu-start.sh "$prefix"

echo "== Wayland"
timeout 60 tests/e2e/wayland.sh "$prefix/bin/veltano-ombrizo"

echo "== package"
# A plain `cpack` of the ordinary build, configured for /usr/local, still makes a package that
# installs under /usr, as Debian's rules ask.
plain_package=$(mktemp -d)
trap 'rm -rf "$prefix" "$plain_package"' EXIT
(cd build/test && cpack -G DEB -B "$plain_package" >/dev/null)
plain_files=$(dpkg-deb -c "$plain_package"/veltano-ombrizo_*.deb | awk '{ print $6 }')
grep -qx '\./usr/bin/veltano-ombrizo' <<<"$plain_files" ||
    { echo "a plain cpack's package holds no program in /usr/bin" >&2; exit 1; }
if grep -v -e '^\./usr/' -e '^\./$' <<<"$plain_files"; then
    echo "a plain cpack's package installs these outside /usr" >&2
    exit 1
fi
# The README's package command, then the package's fields, files and lintian's verdict.
scripts/package.sh
tests/package/check-deb.sh build/package/veltano-ombrizo_*.deb

echo "== sanitizer build"
# Any report ends the test that made it; Qt's own allocations that live until exit are not
# ours to judge here, so the leak check stays with the dedicated leak test.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVO_SANITIZE=ON
