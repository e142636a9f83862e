#!/usr/bin/env bash
# Checks the game's Debian package DEB without installing it: its fields (library
# dependencies worked out, Qt's Wayland plugin recommended, the version of the changelog's
# latest entry), the files it carries, its desktop entry, metadata and manual page, and
# lintian's verdict (no errors).
#
#   check-deb.sh DEB
set -euo pipefail

deb=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "check-deb: $*" >&2
    exit 1
}

dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = veltano-ombrizo ] || fail "the package is named $(field Package)"
[ "$(field Section)" = games ] || fail "the package is in section $(field Section)"
# dpkg-shlibdeps names the libraries' packages with their least versions.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $(field Depends)" == *", $library (>= "* ]] ||
        fail "Depends names no version of $library: $(field Depends)"
done
[ "$(field Recommends)" = "qt6-wayland, qt6-translations-l10n" ] || fail "Recommends is '$(field Recommends)'"

dpkg-deb -x "$deb" "$work/root"
dpkg-deb -c "$deb"
for file in usr/games/veltano-ombrizo usr/libexec/veltano-ombrizo/menu-start \
    usr/share/veltano-ombrizo/veltanoombrizo.hlp usr/share/veltano-ombrizo/veltanoombrizo_it.hlp \
    usr/share/applications/veltano-ombrizo.desktop \
    usr/share/icons/hicolor/16x16/apps/veltano-ombrizo.png \
    usr/share/icons/hicolor/32x32/apps/veltano-ombrizo.png \
    usr/share/icons/hicolor/48x48/apps/veltano-ombrizo.png \
    usr/share/metainfo/org.example.kelbo.veltano_ombrizo.metainfo.xml \
    usr/share/man/man6/veltano-ombrizo.6.gz \
    usr/share/doc/veltano-ombrizo/copyright usr/share/doc/veltano-ombrizo/changelog.Debian.gz \
    usr/share/lintian/overrides/veltano-ombrizo; do
    [ -f "$work/root/$file" ] || fail "the package does not carry $file"
done
[ -x "$work/root/usr/libexec/veltano-ombrizo/menu-start" ] || fail "the launcher is not executable"
grep -qx 'Exec=/usr/libexec/veltano-ombrizo/menu-start' \
    "$work/root/usr/share/applications/veltano-ombrizo.desktop" ||
    fail "the desktop entry does not start the installed launcher"

# The changelog's latest entry is the package's version, and its upstream part the release
# that the metadata names.
zcat "$work/root/usr/share/doc/veltano-ombrizo/changelog.Debian.gz" >"$work/changelog"
version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[ "$version" = "$(field Version)" ] ||
    fail "the package's version $(field Version) is not the changelog's $version"
# The copyright file and the changelog name the maker as the package does.
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Maintainer)" = "$(field Maintainer)" ] ||
    fail "the changelog's maker is not the package's $(field Maintainer)"
grep -qxF "Upstream-Contact: $(field Maintainer)" \
    "$work/root/usr/share/doc/veltano-ombrizo/copyright" ||
    fail "the copyright file's contact is not the package's $(field Maintainer)"
grep -q "<release version=\"${version%-*}\"" \
    "$work/root/usr/share/metainfo/org.example.kelbo.veltano_ombrizo.metainfo.xml" ||
    fail "the metadata names no release ${version%-*}"

"$here/validate-share.sh" "$work/root/usr/share"

lintian --fail-on error --display-info "$deb"
echo "check-deb: passed"
