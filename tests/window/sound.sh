#!/usr/bin/env bash
# The sound device is OpenAL's wave writer on a pipe, which hangs for as long as nobody reads it.
# shellcheck source=tests/window/window.sh
source "$(dirname "$0")/window.sh"
export ALSOFT_DRIVERS=wave ALSOFT_CONF=$work/alsoft.conf
mkfifo "$work/speakers"
printf '[general]\nsample-type=int16\ndither=false\n[wave]\nfile=%s\n' "$work/speakers" >"$ALSOFT_CONF"

recorded() { stat -c %s "$work/mix"; }
hears_music() { (($(tail -c 40000 "$work/mix" | od -An -td2 -w2 | sort -u | wc -l) > 200)); }
has_fallen_silent() {
  local before
  before=$(recorded)
  sleep 0.5
  (($(recorded) == before))
}
plays_again() { ! has_fallen_silent; }

start_display

echo "The game answers and quits while the device hangs"
launch "$build/vuzevoz"
xdotool key Escape Escape
expect_clean_exit

echo "The music joins when the device opens, and stops while the window is away"
launch "$build/vuzevoz"
: >"$work/mix"
cat "$work/speakers" >"$work/mix" &
wait_until hears_music
xdotool windowunmap "$window"
wait_until has_fallen_silent
xdotool windowmap "$window"
wait_until plays_again
kill "$game"
expect_clean_exit
