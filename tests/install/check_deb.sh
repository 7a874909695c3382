#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its metadata and contents.
#   check_deb.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/digitry_*.deb) || fail "no package was made"
info=$(dpkg-deb --info "$deb")
echo "$info" | grep -E '^ (Package|Version|Depends|Recommends):'
depends=$(echo "$info" | sed -n 's/^ Depends: //p')
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
    echo "$depends" | grep -q "$library" || fail "Depends lacks $library: $depends"
done
contents=$(dpkg-deb --contents "$deb")
for file in ./usr/bin/digitry ./usr/bin/digitry-solve \
    ./usr/share/applications/org.example.Digitry.desktop ./usr/share/doc/digitry/copyright; do
    echo "$contents" | grep -q " $file\$" || fail "package lacks $file"
done
echo "PASS: $(basename "$deb")"
