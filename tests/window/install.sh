#!/usr/bin/env bash
# The installed game needs nothing but its prefix, wherever that is moved to.
# shellcheck source=tests/window/window.sh
source "$(dirname "$0")/window.sh"
cmake=$2 bin=$3 share=$4
prefix="$work/moved prefix"

DESTDIR=$work "$cmake" --install "$build" --prefix /prefix >/dev/null
mv "$work/prefix" "$prefix"

entry=$prefix/$share/applications/vuzevoz.desktop
icon=$prefix/$share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$entry").svg
[[ -s $icon ]] || fail "the desktop entry's icon is not installed"
[[ -s $prefix/$share/vuzevoz/fonts/Play-OFL.txt ]] || fail "the font's licence is not installed"
expect_equal "what is installed to run" "$(ls "$prefix/$bin")" vuzevoz

start_display
launch "$prefix/$bin/$(sed -n 's/^Exec=//p' "$entry")"
kill "$game"
expect_clean_exit
[[ -s $XDG_DATA_HOME/Vuzevoz/Settings.json ]] || fail "the settings are not in the user's data folder"
