#!/usr/bin/env bash
# What the game can't start with is told in one line, and the exit code says that it failed.
# shellcheck source=tests/window/window.sh
source "$(dirname "$0")/window.sh"

expect_refusal() {
  local words=$1 status=0
  shift
  timeout 120 "$@" &>"$log" || status=$?
  ((status > 0 && status < 124)) || fail "$* exited with $status"
  expect_equal "the number of lines from $*" "$(wc -l <"$log")" 1
  grep -q "^vuzevoz: .*$words" "$log" || fail "$* did not speak of '$words'"
}

expect_refusal "no display" "$build/vuzevoz"

start_display
expect_refusal "--bogus" "$build/vuzevoz" --bogus
expect_refusal "WIDTHxHEIGHT" "$build/vuzevoz" --size 0x960

touch "$work/file"
expect_refusal "$work/file/data" "$build/vuzevoz" --data-dir "$work/file/data"

mkdir "$work/alone"
cp "$build/vuzevoz" "$work/alone"
expect_refusal "assets are missing" "$work/alone/vuzevoz"
