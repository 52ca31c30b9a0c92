#!/bin/sh
# vxdemo --show on an Xvfb server of its own: a screenshot of the gallery
# window shows each chart with the same pixels as the PNG file vxdemo writes.
#
#   demo_show_test.sh VXDEMO
set -eu
demo=$1
work=$(mktemp -d)
xvfb= show=
finish() {
    [ -n "$show" ] && kill "$show" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
# A signal from ctest still runs the clean-up, so no Xvfb outlives the test.
trap 'exit 1' HUP INT TERM

# Xvfb picks a free display number and writes it once it takes connections:
# read through a pipe, which waits for that line, or for Xvfb's end.
mkfifo "$work/number"
Xvfb -displayfd 3 -screen 0 1920x1000x24 -nolisten tcp 3>"$work/number" >"$work/xvfb.log" 2>&1 &
xvfb=$!
if ! read -r number <"$work/number"; then
    echo "Xvfb ended before taking connections"
    cat "$work/xvfb.log"
    exit 1
fi
DISPLAY=:$number
export DISPLAY

# vxdemo --show says so once its gallery is on the screen.
mkfifo "$work/shown"
"$demo" --show >"$work/shown" 2>"$work/show.log" &
show=$!
exec 4<"$work/shown"
if ! read -r _ <&4; then
    echo "vxdemo --show ended before showing the gallery"
    cat "$work/show.log"
    exit 1
fi
import -window root "$work/screen.png"
"$demo" "$work/out" >/dev/null

# Each chart lies in its cell of the gallery (5 columns of 370 x 320), a few
# pixels in from the cell's corner by the window's frame.
cell=0
for chart in graph graph-lines graph-steps graph-bars graph-points graph-areas pie sgraph pgraph sgraph3d; do
    column=$((cell % 5)) row=$((cell / 5))
    convert "$work/screen.png" -crop 390x350+$((column * 370))+$((row * 320)) +repage "$work/cell.png"
    differing=$(compare -metric AE -subimage-search "$work/cell.png" "$work/out/demo/$chart.png" null: 2>&1 | cut -d' ' -f1) || true
    if [ "$differing" != 0 ]; then
        echo "$chart: $differing pixels differ from $chart.png"
        cat "$work/show.log"
        exit 1
    fi
    cell=$((cell + 1))
done
