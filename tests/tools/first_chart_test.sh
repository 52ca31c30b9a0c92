#!/bin/sh
# The README's first program as a host runs it: it writes a PNG that outside
# readers accept and that shows each of its three subset colours, and an
# output path it cannot write gives a non-zero exit and a message naming the call.
#
#   first_chart_test.sh FIRST_CHART_PROGRAM
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && "$program") >/dev/null || fail "first_chart exited non-zero"
pngcheck -q "$work/first_chart.png" || fail "first_chart.png is not a valid PNG"
colors=$(convert "$work/first_chart.png" -alpha off -unique-colors txt:-)
for rgb in "0,90,200" "220,80,30" "40,160,70"; do
    echo "$colors" | grep -q "($rgb)" || fail "first_chart.png does not show the subset colour rgb($rgb)"
done

if "$program" /proc/first_chart.png 2>"$work/refused.log"; then
    fail "writing under /proc succeeded"
fi
grep -q "VXcopypngtofile" "$work/refused.log" || fail "no message naming the failed call"
