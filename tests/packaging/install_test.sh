#!/bin/sh
# The library as a host on Linux meets it: installed into a fresh prefix, then
# used from that prefix alone (pkg-config, CMake's find_package), with the
# versioned SONAME recorded by the programs that link it.
#
#   install_test.sh BUILD_DIR HOST_SOURCE_DIR LIBDIR FIRST_CHART_SOURCE [HOST_LINK_FLAGS]
#
# HOST_LINK_FLAGS are what the libraries' own build links with that a program
# using them needs too (the sanitizer runtime of a sanitized build).
set -eu
build=$1 host=$2 libdir=$3 first_chart=$4 hostflags=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() { echo "FAIL: $*" >&2; exit 1; }

# An unwritable prefix fails with the install tool's own message.
if cmake --install "$build" --prefix /proc/vxgraphs >"$work/refused.log" 2>&1; then
    fail "installing under /proc succeeded"
fi
grep -q "cannot create directory" "$work/refused.log" || fail "no message for an unwritable prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
export LD_LIBRARY_PATH="$prefix/$libdir"

for lib in vxgraphs vxplatform; do
    readelf -d "$prefix/$libdir/lib$lib.so" | grep -q "Library soname: \[lib$lib.so.1\]" ||
        fail "lib$lib.so does not carry the SONAME lib$lib.so.1"
done

# A C99 host through pkg-config.
gcc -std=c99 -Wall -Wextra -Werror $hostflags -o "$work/pc-host" "$host/host.c" $(pkg-config --cflags --libs vxgraphs)
case $(pkg-config --cflags vxgraphs) in *"$prefix"*) ;; *) fail "pkg-config points outside the prefix" ;; esac
"$work/pc-host"
readelf -d "$work/pc-host" | grep -q "Shared library: \[libvxgraphs.so.1\]" || fail "the host does not record libvxgraphs.so.1"

# The README's first program, built the way the README builds it.
gcc -std=c99 -Wall -Wextra -Werror $hostflags -o "$work/first_chart" "$first_chart" $(pkg-config --cflags --libs vxgraphs)
"$work/first_chart" "$work/first_chart.png" >/dev/null || fail "first_chart failed against the installed copy"
pngcheck -q "$work/first_chart.png" || fail "first_chart wrote no valid PNG against the installed copy"

# The same host as a CMake project, finding the package under the prefix only.
cmake -S "$host" -B "$work/cmake-host" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF \
      -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_EXE_LINKER_FLAGS="$hostflags" -DCMAKE_C_FLAGS="-Werror" >/dev/null
cmake --build "$work/cmake-host" >/dev/null
grep -q "$prefix/$libdir/cmake/vxgraphs" "$work/cmake-host/CMakeCache.txt" || fail "find_package found another copy"
"$work/cmake-host/host"
readelf -d "$work/cmake-host/host" | grep -q "Shared library: \[libvxgraphs.so.1\]" ||
    fail "the CMake host does not record libvxgraphs.so.1"
