#!/bin/sh
# Writes the version script of libvxplatform.so.  It exports the C calls that
# include/ declares VXPLATFORM_API and, of everything else the layer compiles
# visible, only what libvxgraphs.so takes from it (the framework classes and
# helpers the library calls), so that no other name of the layer becomes one a
# host can bind to.  The file is rewritten only when the list changes, which
# spares the libraries a relink after most edits.
#
#   platform_exports.sh OUT INCLUDE_DIR LIBRARY_ARCHIVE... -- PLATFORM_ARCHIVE...
set -eu
out=$1 include=$2
shift 2
library=
while [ "$1" != -- ]; do
    library="$library $1"
    shift
done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The global names the archives define, or leave undefined, one a line.
defined() { nm -g --format=posix "$@" | awk 'NF >= 2 && $2 != "U" { print $1 }' | sort -u; }
undefined() { nm -g --format=posix "$@" | awk 'NF >= 2 && $2 == "U" { print $1 }' | sort -u; }

defined "$@" >"$work/platform"
# shellcheck disable=SC2086
defined $library >"$work/library-own"
# shellcheck disable=SC2086
undefined $library | comm -23 - "$work/library-own" | comm -12 - "$work/platform" >"$work/crossing"
grep -vh '^#define' "$include"/vxplatform.h "$include"/vxplatform/*.h |
    grep -oE 'VXPLATFORM_API[^;(]*\b[A-Za-z_][A-Za-z0-9_]*\(' |
    sed -E 's/.*\b([A-Za-z_][A-Za-z0-9_]*)\($/\1/' | sort -u | comm -12 - "$work/platform" >"$work/public"

{
    echo "/* Written by cmake/platform_exports.sh: the public C calls and what"
    echo "   libvxgraphs.so takes from the layer. */"
    echo "VXPLATFORM_1 {"
    echo "  global:"
    sort -u "$work/public" "$work/crossing" | sed 's/.*/    &;/'
    echo "  local:"
    echo "    *;"
    echo "};"
} >"$work/map"
cmp -s "$work/map" "$out" 2>/dev/null || cp "$work/map" "$out"
