#!/usr/bin/env bash
# Plays the real game with mouse and keys, from its first run to a resumed game, with no sound device.
# A twin of the game in the play-test driver makes the same clicks, and tells where the controls and tiles are.
# shellcheck source=tests/window/window.sh
source "$(dirname "$0")/window.sh"
data=$work/data
key=$(printf %s "$2" | openssl md5 -r | cut -c 1-32)

twin() {
  echo "$*" >&"${TWIN[1]}"
  read -r answer <&"${TWIN[0]}"
}

start() {
  rm -rf "$work/twin"
  cp -r "$data" "$work/twin"
  coproc TWIN { exec "$build/vuzevoz-playtest" --data-dir "$work/twin" --size $size; }
  twin_process=$!
  launch "$build/vuzevoz" --data-dir "$data"
}

expect_end() {
  expect_clean_exit
  expect_equal "the number of warnings about sound" "$(count_in_log "no sound device")" 1
  kill "$twin_process" 2>/dev/null || true
  wait "$twin_process" || true
}

twin_shows() {
  twin wait 0.5
  twin look
  place=$(jq -r --arg name "$1" 'first(.controls[] | select(.name == $name and .usable)) | "\(.x) \(.y)"' \
    <<<"$answer")
  [[ $place ]]
}

# Clicks in the twin alone, and leaves the control's pixels in `place`.
locate() {
  wait_until twin_shows "$1"
  twin click "$1"
}

point_at() { xdotool mousemove --window "$window" "${1% *}" "${1#* }" "${@:2}"; }

click() {
  locate "$1"
  point_at "$place" click 1
}

setting() { jq -r ".$1" "$data/Settings.json"; }
decipher() { openssl enc -d -des-ede-ecb -K "$key" -a -A; }
saved() { decipher <"$data/FullSave.json" | jq -r ".$1"; }
saved_score() { saved scoreN | decipher; }
pause() { expect_log "SaveToJson Done" click Pause; }

# The tips open when the first boss has walked in, which the log doesn't tell. Earlier clicks do no harm.
click_through_tips() {
  for place in "$@"; do point_at "$place" click 1; done
  [[ $(setting showtutorial) == true ]]
}

# Leaves the pause menu and drags from tile $a to its neighbour $b, for the first pairs that meet a condition.
drag_pairs() {
  local most=$1 condition=$2 from to
  click Resume
  twin look
  jq -r '.tiles | limit('"$most"'; .[] as $a | .[] as $b |
    select([$a.column - $b.column, $a.row - $b.row] | map(fabs) | max == 1) | select('"$condition"') |
    [$a, $b]) | .[] | "\(.x) \(.y)"' <<<"$answer" >"$work/pairs"
  while read -r from && read -r to; do
    expect_log "TurnIsOn = True" point_at "$from" mousedown 1
    expect_log "TurnIsOn = False" point_at "$to" mouseup 1
  done <"$work/pairs"
}

mkdir "$data"
start_display

echo "The first run asks for a language, and the back key quits"
start
wait_until shows_a_picture
expect_log "Changing language to: uk" click language:uk
xdotool key Escape Escape
expect_end
expect_equal "the language" "$(setting language)" uk

echo "A new game opens with the tutorial, and a chain scores"
start
expect_log "LoadFromJson Done" click NormalMode
click NormalModeNewGame
expect_log "Close Tip" click CloseTip
tips=()
for control in NextTip:{2,3} tip3Next NextTip:{6,7,8} tip6Close; do
  locate "$control"
  tips+=("$place")
done
wait_until click_through_tips "${tips[@]}"
pause
expect_equal "the score before the first chain" "$(saved_score)" 0
# A new deal is neither in the save nor like the twin's, so the first chain is found by trying.
for tile in {0..24}; do
  drag_pairs 8 "\$a.column * 5 + \$a.row == $tile"
  pause
  (($(saved_score) == 0)) || break
done
click Quit
expect_end
score=$(saved_score) board=$(saved loadedBoardN)
((score > 0)) || fail "no chain scored"

for signal in INT TERM HUP; do
  echo "The game resumes as it was left, and SIG$signal quits with a save"
  start
  expect_log "LoadFromJson Done" click NormalMode
  click ResumeN
  pause
  expect_equal "the resumed score" "$(saved_score)" "$score"
  expect_equal "the resumed board" "$(saved loadedBoardN)" "$board"
  # The twin has resumed the same save, so it knows the digits.
  drag_pairs 1 "\$b.digit == \$a.digit + 1"
  kill -$signal "$game"
  expect_end
  (($(saved_score) > score)) || fail "the last chain is not in the save"
  score=$(saved_score) board=$(saved loadedBoardN)
done
