#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A file manager offers Tagwell for a folder, and opening a folder with it hands Tagwell that
# folder's path, as one argument and byte for byte. The menu entry is installed from the build
# into a scratch prefix whose share/ is the only XDG data folder; GIO (gio mime, gio open) and
# xdg-utils (xdg-mime, xdg-open) look it up there, and a stand-in "tagwell" first on the PATH
# records what it is started with.
#   checkdesktop.sh BUILD_DIR CMAKE
# Exits 77 (skipped) when update-desktop-database is missing or neither gio nor xdg-mime is
# installed (scripts/install-deps.sh test installs them).
set -euo pipefail
build=$(realpath "$1")
cmake=$2
id=org.tagwell.Tagwell

command -v update-desktop-database >/dev/null \
    || { echo "SKIP: update-desktop-database is not installed"; exit 77; }
have_gio=false have_xdg=false
command -v gio >/dev/null && have_gio=true
command -v xdg-mime >/dev/null && command -v xdg-open >/dev/null && have_xdg=true
$have_gio || $have_xdg || { echo "SKIP: neither gio nor xdg-mime is installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; fail "cmake --install failed"; }
applications="$work/prefix/share/applications"
[ -f "$applications/$id.desktop" ] || fail "no $id.desktop installed"
# What a package's trigger does after installing a menu entry: the MIME type index.
update-desktop-database "$applications"

mkdir -p "$work/bin" "$work/home" "$work/config" "$work/none"
cat >"$work/bin/tagwell" <<'EOF'
#!/bin/sh
printf '%s\0' "$@" >"$TAGWELL_ARGUMENTS.part" && mv "$TAGWELL_ARGUMENTS.part" "$TAGWELL_ARGUMENTS"
EOF
chmod +x "$work/bin/tagwell"
# The system's own menu entries stay out of it: ours is the only one there is. No session bus,
# so that nothing is started through D-Bus, and a display name for xdg-open, which opens
# nothing without one; the stand-in never connects to it.
export HOME="$work/home" XDG_DATA_HOME="$work/prefix/share" XDG_DATA_DIRS="$work/none" \
    XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/none" PATH="$work/bin:$PATH" \
    GIO_USE_VFS=local DISPLAY=:65000 TAGWELL_ARGUMENTS="$work/arguments"
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY XDG_CURRENT_DESKTOP DESKTOP_SESSION

# A blank, quotes and a byte that is not UTF-8: the path goes through as the file system has it.
folder="$work/web pictures/lat"$'\xe9'' "site"'
mkdir -p "$folder"
printf '%s\0' "$folder" >"$work/expected"

# opened_with HOW COMMAND...: runs COMMAND, which should start the stand-in with the folder.
opened_with() {
    local how=$1 deadline
    shift
    rm -f "$work/arguments"
    timeout 30 "$@" >"$work/open.log" 2>&1 || { cat "$work/open.log"; fail "$how failed"; }
    # The launcher may return before the program it started has run; wait, but not for ever.
    deadline=$((SECONDS + 20))
    until [ -f "$work/arguments" ]; do
        [ "$SECONDS" -lt "$deadline" ] || { cat "$work/open.log"; fail "$how did not start tagwell"; }
        sleep 0.1
    done
    cmp -s "$work/expected" "$work/arguments" \
        || fail "$how started tagwell with $(od -An -c "$work/arguments"), not the folder alone"
    echo "PASS: $how starts tagwell with the folder"
}

if $have_gio; then
    gio mime inode/directory >"$work/gio.log" 2>&1 || true
    grep -Pzq "Registered applications:\n\t$id\.desktop\n" "$work/gio.log" \
        || { cat "$work/gio.log"; fail "gio does not list $id.desktop for inode/directory"; }
    opened_with "gio launch" gio launch "$applications/$id.desktop" "$folder"
    # With no other handler Tagwell is the default, so this is a file manager's "Open".
    opened_with "gio open" gio open "$folder"
fi
if $have_xdg; then
    default=$(xdg-mime query default inode/directory)
    [ "$default" = "$id.desktop" ] || fail "xdg-mime names '$default' for inode/directory"
    opened_with "xdg-open" xdg-open "$folder"
fi
