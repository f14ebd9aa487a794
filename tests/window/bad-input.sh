#!/usr/bin/env bash
# What the game can't start with is told in one line, and the exit code says that it failed.
# shellcheck source=tests/window/window.sh
source "$(dirname "$0")/window.sh"

expect_refusal "no display" "$build/vuzevoz"

start_display
expect_refusal "--bogus" "$build/vuzevoz" --bogus
expect_refusal "WIDTHxHEIGHT" "$build/vuzevoz" --size 0x960

touch "$work/file"
expect_refusal "$work/file/data" "$build/vuzevoz" --data-dir "$work/file/data"

mkdir "$work/alone"
cp "$build/vuzevoz" "$work/alone"
expect_refusal "assets are missing" "$work/alone/vuzevoz"
