#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the package preset and checks it: lintian (with
# its informational tags, so that a missing hardening feature shows), AppStream's
# validator on the metainfo and desktop-file-validate on the desktop entry, each
# on the files as the package holds them. Fails on any error or warning.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset package
cmake --build --preset package
rm -f build/package/pelmarshuffle_*.deb
(cd build/package && cpack -G DEB)
deb=$(echo build/package/pelmarshuffle_*.deb)

failed=0
echo "== lintian --display-info $deb"
if ! lintian --display-info --fail-on error,warning "$deb" | tee build/package/lintian.txt; then
    failed=1
fi
if grep -E '^[EW]: |hardening-no-' build/package/lintian.txt; then
    failed=1
fi

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"

for metainfo in "$tree"/usr/share/metainfo/*.xml; do
    echo "== appstreamcli validate --no-net ${metainfo#"$tree"}"
    appstreamcli validate --no-net "$metainfo" || failed=1
done

for entry in "$tree"/usr/share/applications/*.desktop; do
    echo "== desktop-file-validate ${entry#"$tree"}"
    # It reports warnings and hints without failing; any output at all fails here.
    report=$(desktop-file-validate "$entry" 2>&1) || failed=1
    if [[ -n "$report" ]]; then
        echo "$report"
        failed=1
    fi
done

# What the desktop entry relies on: the sample where it starts the program.
sample_dir=$(sed -n 's/^Path=//p' "$tree"/usr/share/applications/pelmarshuffle.desktop)
if [[ ! -f "$tree$sample_dir/Pelmar.txt" ]]; then
    echo "The desktop entry's folder $sample_dir holds no Pelmar.txt"
    failed=1
fi

if ((failed)); then
    echo "The package checks failed."
    exit 1
fi
echo "The package checks passed."
