#!/usr/bin/env bash
# Validates what an installation puts under its share folder SHARE for the desktop: the
# desktop entry (desktop-file-validate), the AppStream metadata (appstreamcli, offline), which
# must show the screenshots of docs/ and launch that entry, and the manual page, which must
# render with no warning.
#
#   validate-share.sh SHARE
set -euo pipefail

share=$(readlink -f "$1")
cd "$(dirname "$0")/../.."
fail() {
    echo "validate-share: $*" >&2
    exit 1
}

desktop-file-validate "$share/applications/veltano-ombrizo.desktop"

metainfo=$share/metainfo/org.example.kelbo.veltano_ombrizo.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo"
grep -q '<launchable type="desktop-id">veltano-ombrizo.desktop</launchable>' "$metainfo" ||
    fail "the metadata does not launch veltano-ombrizo.desktop"
for shot in docs/*.png; do
    grep -q "<image[^>]*>https://.*/$(basename "$shot")</image>" "$metainfo" ||
        fail "the metadata shows no screenshot $(basename "$shot")"
done

manual=$share/man/man6/veltano-ombrizo.6.gz
warnings=$(zcat "$manual" | groff -man -ww -z 2>&1)
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
for section in SYNOPSIS OPTIONS KEYS STATISTICS FILES; do
    zcat "$manual" | grep -q "^\.SH $section" || fail "the manual page has no $section section"
done
echo "validate-share: $share passed"
