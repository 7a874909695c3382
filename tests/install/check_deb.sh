#!/usr/bin/env bash
# Checks the Debian package's metadata and contents.
#   check_deb.sh DEB
set -euo pipefail
deb=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

info=$(dpkg-deb --info "$deb")
echo "$info" | grep -E '^ (Package|Version|Section|Depends|Recommends):'
depends=$(echo "$info" | sed -n 's/^ Depends: //p')
for library in libqt6widgets6 libqt6gui6 libqt6core6 libwayland-client0 libstdc++6 libc6; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
recommends=$(echo "$info" | sed -n 's/^ Recommends: //p')
for package in fonts-liberation qt6-wayland; do
    grep -qw "$package" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
done
[ "$(dpkg-deb --field "$deb" Section)" = math ] || fail "section is not math"
contents=$(dpkg-deb --contents "$deb")
# The installed size is the files' own, whatever file system the package was staged on: each
# file's size in whole KiB, 1 KiB a folder, as dpkg-gencontrol counts.
size=$(awk '$1 ~ /^d/ { if ($6 != "./") kib += 1; next } { kib += int(($3 + 1023) / 1024) }
    END { print kib }' <<<"$contents")
[ "$(dpkg-deb --field "$deb" Installed-Size)" = "$size" ] ||
    fail "Installed-Size is $(dpkg-deb --field "$deb" Installed-Size), the files make $size KiB"
for file in ./usr/bin/digitry ./usr/bin/digitry-solve \
    ./usr/share/applications/org.example.Digitry.desktop ./usr/share/doc/digitry/copyright \
    ./usr/share/doc/digitry/changelog.gz ./usr/share/man/man1/digitry.1.gz \
    ./usr/share/man/man1/digitry-solve.1.gz; do
    grep -q " $file\$" <<<"$contents" || fail "package lacks $file"
done

# The programs find their libraries where the system keeps them, and are hardened. (lintian
# checks that no function that has a fortified form is called without it.)
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
for program in digitry digitry-solve; do
    if readelf -d "$unpacked/usr/bin/$program" | grep -qE 'RUNPATH|RPATH'; then
        fail "$program has a RUNPATH"
    fi
done
bash "$(dirname "${BASH_SOURCE[0]}")/check_hardening.sh" "$unpacked/usr/bin/digitry" \
    "$unpacked/usr/bin/digitry-solve"
echo "PASS: $(basename "$deb")"
