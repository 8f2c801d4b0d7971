#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the build folder, has lintian check it, and checks what is in it:
# the file list, the control fields, and that its tagwell-print writes the same bytes as the
# build's.
#   checkpackage.sh BUILD_DIR SOURCE_DIR CPACK TAGWELL_PRINT SANITIZED
# Exits 77 (skipped) when a tool is not installed (scripts/install-deps.sh test installs them),
# and in the sanitizer build, whose programs are instrumented and built without the hardening
# flags: the package is made from the plain build.
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
cpack=$3
print=$(realpath "$4")
if [ "${5:-OFF}" = ON ]; then
    echo "SKIP: this is the sanitizer build (TAGWELL_SANITIZE); the package comes from the plain build"
    exit 77
fi

for tool in "$cpack" lintian dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Into a folder of its own, so that a package made by hand in the build folder stays as it is.
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack -G DEB failed"; }
deb="$work/out/tagwell_1.0_amd64.deb"
[ -f "$deb" ] || { ls "$work/out"; fail "cpack did not make tagwell_1.0_amd64.deb"; }

# lintian as root says so on standard error; only its tags count.
lintian --info --display-info --pedantic "$deb" >"$work/lintian.log" 2>"$work/lintian.err" \
    || true
echo "lintian:"; sed 's/^/    /' "$work/lintian.log"
if grep -Eq '^[EW]: ' "$work/lintian.log"; then
    fail "lintian reports errors or warnings"
fi
# Its hardening tags are only informational; here they count.
if grep -Eq '^I: .* hardening-' "$work/lintian.log"; then
    fail "lintian finds a program built without a hardening flag"
fi
if grep -Ev 'running with root privileges' "$work/lintian.err" | grep -q .; then
    cat "$work/lintian.err"; fail "lintian did not run cleanly"
fi

# The file list: every file the install rules make, under /usr, and nothing else.
grep -v '^#' "$source/tests/installed-files.txt" | sed 's|^|./usr/|' | sort >"$work/expected"
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort >"$work/files"
diff -u "$work/expected" "$work/files" >"$work/files.diff" \
    || { cat "$work/files.diff"; fail "the package's file list differs from tests/installed-files.txt"; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tagwell ] || fail "Package: $(field Package)"
[ "$(field Version)" = 1.0 ] || fail "Version: $(field Version)"
grep -Eq '(^|, )fonts-dejavu-extra(,|$)' <<<"$(field Depends)" || fail "Depends: $(field Depends)"
grep -Eq '(^|, )libqt6widgets6 ' <<<"$(field Depends)" \
    || fail "Depends has no library worked out from the programs: $(field Depends)"
[ "$(field Recommends)" = "qt6-wayland, qt6-translations-l10n" ] || fail "Recommends: $(field Recommends)"

dpkg-deb -x "$deb" "$work/root"
# The version comes from project(); the records written by hand must name it when it changes.
version=$(field Version)
doc="$work/root/usr/share/doc/tagwell"
[ "$(gzip -dc "$doc/changelog.Debian.gz" | head -n 1)" = "tagwell ($version) unstable; urgency=medium" ] \
    || fail "changelog.Debian does not start with version $version"
grep -q "<release version=\"$version\"" "$work/root/usr/share/metainfo/org.tagwell.Tagwell.metainfo.xml" \
    || fail "the metainfo has no release $version"
for page in tagwell tagwell-print; do
    gzip -dc "$work/root/usr/share/man/man1/$page.1.gz" | grep -q "^\.TH .* \"Tagwell $version\"" \
        || fail "the manual page of $page is not for Tagwell $version"
done
if command -v readelf >/dev/null; then
    for program in tagwell tagwell-print; do
        binary="$work/root/usr/bin/$program"
        readelf -lW "$binary" | grep -q GNU_RELRO || fail "$program has no RELRO segment"
        readelf -dW "$binary" | grep -Eq 'BIND_NOW|FLAGS_1.* NOW' || fail "$program is not linked with -z now"
        if readelf -dW "$binary" | grep -Eq '\((RPATH|RUNPATH)\)'; then
            fail "$program has a library search path"
        fi
    done
fi

# The packaged tagwell-print against the build's, on names that need encoding.
folder="$work/pictures"
mkdir -p "$folder/sub.gif"
for name in b.gif A.GIF 'x" onerror="y.gif' 'a&b.gif' '50%.gif' 'é è.gif' $'lat\xe9.gif' 'skip.png'; do
    : >"$folder/$name"
done
for arguments in "" "--location img/ --break 2"; do
    # shellcheck disable=SC2086 # the options are split on purpose
    "$print" $arguments "$folder" >"$work/expected.out"
    # shellcheck disable=SC2086
    "$work/root/usr/bin/tagwell-print" $arguments "$folder" >"$work/actual.out" \
        || fail "the packaged tagwell-print failed with '$arguments'"
    [ -s "$work/expected.out" ] || fail "the build's tagwell-print wrote nothing"
    cmp "$work/expected.out" "$work/actual.out" \
        || fail "the packaged tagwell-print writes other bytes with '$arguments'"
done
echo "PASS: lintian reports no error or warning; $(wc -l <"$work/files") files as listed;" \
    "the packaged tagwell-print writes the build's bytes"
