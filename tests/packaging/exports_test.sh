#!/bin/sh
# Each shared library exports its interface and nothing else, so that no
# internal name becomes something a host can bind to.
#   libvxgraphs.so: the C calls that include/vxgraphs*.h declare VXGRAPHS_API.
#   libvxplatform.so: the C calls that include/vxplatform*.h declare
#     VXPLATFORM_API, and what libvxgraphs.so takes from it (the framework
#     classes and the layer's helpers the library calls).
# Each list must match the library's exports exactly: an extra export is a
# leak, a missing one a call that a host cannot link.
#
#   exports_test.sh SOURCE_DIR LIBVXGRAPHS LIBVXPLATFORM
set -eu
src=$1 graphs=$2 platform=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The defined dynamic symbols, without their version and the version's own name.
exports() { nm -D --defined-only --format=posix "$1" | awk '$2 != "A" { sub(/@.*/, "", $1); print $1 }' | sort -u; }

# The names the given headers declare with the export macro $1, one a line.
declared() {
    macro=$1
    shift
    grep -vh '^#define' "$@" | grep -oE "$macro"'[^;(]*\b[A-Za-z_][A-Za-z0-9_]*\(' |
        sed -E 's/.*\b([A-Za-z_][A-Za-z0-9_]*)\($/\1/' | sort -u
}

# Compares the library's exports, sorted in $2, with the expected list $3.
exactly() {
    comm -23 "$2" "$3" | c++filt | sed "s/^/LEAK in $1: /" >&2
    comm -13 "$2" "$3" | c++filt | sed "s/^/MISSING from $1: /" >&2
    cmp -s "$2" "$3"
}

exports "$graphs" >"$work/graphs"
exports "$platform" >"$work/platform"
declared VXGRAPHS_API "$src"/include/vxgraphs*.h >"$work/graphs-expected"
nm -D --undefined-only --format=posix "$graphs" | awk '{ sub(/@.*/, "", $1); print $1 }' | sort -u |
    comm -12 - "$work/platform" >"$work/crossing"
declared VXPLATFORM_API "$src"/include/vxplatform.h "$src"/include/vxplatform/*.h |
    sort -u - "$work/crossing" >"$work/platform-expected"

status=0
exactly libvxgraphs.so "$work/graphs" "$work/graphs-expected" || status=1
exactly libvxplatform.so "$work/platform" "$work/platform-expected" || status=1
exit $status
