# What the window tests share: a private display, the running game, and waits that end on a condition.
# The first argument of each test is the build folder.
# shellcheck shell=bash
set -euo pipefail

build=$1
size=540x960
# In the build folder, because a temporary folder may forbid running programs.
work=$(mktemp -d -p "$build" window-test.XXXXXX)
log=$work/log
game=
display_server=

# Nothing may reach the developer's own desktop, speakers or saves.
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
export ALSOFT_DRIVERS=none XDG_DATA_HOME=$work/home

clean_up() {
  local job
  for job in $(jobs -p); do
    [[ $job == "$display_server" ]] || kill -KILL "$job" 2>/dev/null || true
  done
  [[ -z $display_server ]] || kill "$display_server" || true
  rm -rf "$work"
}
trap clean_up EXIT

fail() {
  echo "FAILED: $*" >&2
  [[ ! -s $log ]] || tail -n 40 "$log" >&2
  exit 1
}

expect_equal() { [[ $2 == "$3" ]] || fail "$1 is '$2', not '$3'"; }

# Repeats a command until it succeeds. The limit is generous, for a busy machine.
wait_until() {
  local deadline=$((SECONDS + 120))
  until "$@"; do
    ((SECONDS < deadline)) || fail "waited in vain for: $*"
    sleep 0.05
  done
}

count_in_log() { grep -cF -- "$1" "$log" || true; }
has_ended() { ! kill -0 "$game" 2>/dev/null; }

logged_more_than() {
  local ended=false
  if has_ended; then ended=true; fi
  (($(count_in_log "$2") > $1)) && return
  if $ended; then fail "the game ended without logging '$2'"; fi
  return 1
}

# Runs a command and waits for the line that it makes the game log.
expect_log() {
  local line=$1 before
  shift
  before=$(count_in_log "$line")
  "$@"
  wait_until logged_more_than "$before" "$line"
}

expect_refusal() {
  local words=$1 status=0
  shift
  timeout 120 "$@" &>"$log" || status=$?
  ((status > 0 && status < 124)) || fail "$* exited with $status"
  expect_equal "the number of lines from $*" "$(wc -l <"$log")" 1
  grep -q "^vuzevoz: .*$words" "$log" || fail "$* did not speak of '$words'"
}

start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -fbdir "$work" \
    3>"$work/display" 2>"$log" &
  display_server=$!
  wait_until test -s "$work/display"
  DISPLAY=:$(<"$work/display")
  export DISPLAY
}

# Counts the colours in a sample of the screen's pixels, which the server keeps in a file after a header.
shows_a_picture() { (($(od -An -j 4096 -tx4 -w244 "$work/Xvfb_screen0" | cut -c 1-9 | sort -u | wc -l) > 200)); }

find_window() { window=$(xdotool search --all --onlyvisible --pid "$game" --name '^Vuzevoz$'); }

# Starts the given executable, from a folder that has nothing of the game's, and waits for its first frames.
launch() {
  : >"$log"
  # A shell has its background jobs ignore SIGINT, and nohup has them ignore SIGHUP.
  env --chdir=/ --default-signal=INT,HUP "$@" --size $size --verbose 2>>"$log" &
  game=$!
  wait_until logged_more_than 0 "Play Services: authenticated"
  wait_until find_window
  xdotool windowfocus "$window"
}

expect_clean_exit() {
  wait_until has_ended
  wait "$game" || fail "the game exited with $?"
  game=
  ! grep -qE '^(error|exception): ' "$log" || fail "the game logged an error"
}
