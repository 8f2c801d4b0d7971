#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the RPM from the build folder, has rpmlint check it with the project's settings, and
# checks what is in it: the same file list as the .deb, the header's fields and dependencies, and
# that its tagwell-print writes the same bytes as the build's.
#   checkrpm.sh BUILD_DIR SOURCE_DIR CPACK TAGWELL_PRINT SANITIZED
# Exits 77 (skipped) when a tool is not installed (scripts/install-deps.sh test installs them),
# and in the sanitizer build, whose package would hold instrumented programs.
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
cpack=$3
print=$(realpath "$4")
if [ "${5:-OFF}" = ON ]; then
    echo "SKIP: this is the sanitizer build (TAGWELL_SANITIZE); the package comes from the plain build"
    exit 77
fi

for tool in "$cpack" rpmbuild rpm rpmlint rpm2archive readelf; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cpack" -G RPM --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack -G RPM failed"; }
rpm="$work/out/tagwell-1.0-1.x86_64.rpm"
[ -f "$rpm" ] || { ls "$work/out"; fail "cpack did not make tagwell-1.0-1.x86_64.rpm"; }

# No error, and no warning but rpmlint 2.4's own: it records a manual page under its section
# ("1") rather than its name, so it misses every program's page, which the file list below has.
rpmlint -c "$source/packaging/rpm/rpmlint.toml" "$rpm" >"$work/rpmlint.log" 2>&1 \
    || { cat "$work/rpmlint.log"; fail "rpmlint reports errors"; }
echo "rpmlint:"; grep -E '^tagwell' "$work/rpmlint.log" | sed 's/^/    /' || true
if grep -E '^tagwell[^:]*: [EW]: ' "$work/rpmlint.log" \
    | grep -Ev ': W: no-manual-page-for-binary tagwell(-print)?$' | grep -q .; then
    fail "rpmlint reports errors or warnings"
fi
grep -q ' 0 errors' "$work/rpmlint.log" || { cat "$work/rpmlint.log"; fail "rpmlint did not run cleanly"; }

# The files are the install rules' and the .deb's, under /usr; the folders that the system
# owns are not the package's.
query() { rpm -qp --qf "$1" "$rpm" 2>/dev/null; }
grep -v '^#' "$source/tests/installed-files.txt" | sed 's|^|/usr/|' | sort >"$work/expected"
query '[%{FILEMODES:perms} %{FILENAMES}\n]' | grep -v '^d' | cut -d' ' -f2- | sort >"$work/files"
diff -u "$work/expected" "$work/files" >"$work/files.diff" \
    || { cat "$work/files.diff"; fail "the package's file list differs from tests/installed-files.txt"; }
folders=$(query '[%{FILEMODES:perms} %{FILENAMES}\n]' | grep '^d' | cut -d' ' -f2-)
[ "$folders" = /usr/share/doc/tagwell ] || fail "the package owns the folders: $folders"
[ "$(rpm -qpL "$rpm" 2>/dev/null)" = /usr/share/doc/tagwell/copyright ] \
    || fail "the licence files are: $(rpm -qpL "$rpm" 2>/dev/null)"

[ "$(query '%{NAME} %{VERSION} %{RELEASE} %{ARCH} %{LICENSE}')" = "tagwell 1.0 1 x86_64 MIT" ] \
    || fail "the header says: $(query '%{NAME} %{VERSION} %{RELEASE} %{ARCH} %{LICENSE}')"
[ -z "$(query '%{PREFIXES}' | grep -v '(none)')" ] || fail "the package is relocatable"
requires=$(rpm -qpR "$rpm" 2>/dev/null)
for needed in qt6-qtbase-gui dejavu-sans-fonts 'libQt6Widgets.so.6()(64bit)'; do
    grep -Fxq "$needed" <<<"$requires" || fail "Requires lacks $needed: $requires"
done
[ "$(rpm -qp --recommends "$rpm" 2>/dev/null | sort | tr '\n' ' ')" = "qt6-qttranslations qt6-qtwayland " ] \
    || fail "Recommends: $(rpm -qp --recommends "$rpm" 2>/dev/null)"

mkdir "$work/root"
(cd "$work/out" && rpm2archive "$rpm") && tar -xzf "$rpm.tgz" -C "$work/root"
for program in tagwell tagwell-print; do
    if readelf -dW "$work/root/usr/bin/$program" | grep -Eq '\((RPATH|RUNPATH)\)'; then
        fail "$program has a library search path"
    fi
done
# The packaged tagwell-print against the build's, on names that need encoding.
folder="$work/pictures"
mkdir -p "$folder"
for name in b.gif A.GIF 'x" onerror="y.gif' 'a&b.gif' '50%.gif' 'é è.gif' $'lat\xe9.gif'; do
    : >"$folder/$name"
done
"$print" --location img/ --break 2 "$folder" >"$work/expected.out"
"$work/root/usr/bin/tagwell-print" --location img/ --break 2 "$folder" >"$work/actual.out" \
    || fail "the packaged tagwell-print failed"
[ -s "$work/expected.out" ] || fail "the build's tagwell-print wrote nothing"
cmp "$work/expected.out" "$work/actual.out" || fail "the packaged tagwell-print writes other bytes"
echo "PASS: rpmlint reports no error; $(wc -l <"$work/files") files as listed;" \
    "the packaged tagwell-print writes the build's bytes"
