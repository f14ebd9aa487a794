#!/usr/bin/env bash
# What a desktop has and a phone doesn't: a second copy of the game, a terminal and a GPU.
# shellcheck source=tests/window/window.sh
source "$(dirname "$0")/window.sh"
data=$work/data

list_data() { find "$data" -printf '%p %s %T@\n' | sort; }
is_watching() { xwininfo -root -events | grep -q SubstructureNotify; }

start_display

echo "A second game on the same data folder is refused, and touches nothing"
launch "$build/vuzevoz" --data-dir "$data"
before=$(list_data)
log=$work/refusal expect_refusal "already running" "$build/vuzevoz" --data-dir "$data"
expect_equal "the data folder" "$(list_data)" "$before"

echo "Another data folder can share the services, and ignores SIGHUP if it is started so"
first=$game
launch env --ignore-signal=HUP "$build/vuzevoz" --data-dir "$work/other" --services-dir "$data/services"
kill -KILL "$first"
wait "$first" 2>/dev/null || true
kill -HUP "$game"
expect_log SettingsSave xdotool windowunmap "$window"
xdotool windowmap --sync "$window"
wait_until shows_a_picture
has_ended && fail "SIGHUP was not ignored"
kill "$game"
expect_clean_exit

echo "A killed game leaves no lock, and with OpenGL the window appears once"
stdbuf -oL xev -root -event substructure >"$work/events" 2>/dev/null &
wait_until is_watching
launch env SDL_FRAMEBUFFER_ACCELERATION=opengl "$build/vuzevoz" --data-dir "$data"
wait_until shows_a_picture
expect_equal "the number of pauses" "$(count_in_log SettingsSave)" 0
kill "$game"
expect_clean_exit
expect_equal "the number of windows shown" "$(grep -c '^MapNotify' "$work/events")" 1
