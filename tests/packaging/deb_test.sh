#!/bin/sh
# The Debian package of the build: made by CPack, it holds the libraries,
# headers, pkg-config and CMake files where Debian's conventions put them,
# depends on what the libraries link (as dpkg-shlibdeps found it), and comes
# out the same when made twice from one tree.
#
#   deb_test.sh BUILD_DIR LIBDIR
set -eu
build=$1 libdir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

for run in first second; do
    cpack -G DEB -B "$work/$run" --config "$build/CPackConfig.cmake" >"$work/$run.log" 2>&1 ||
        { cat "$work/$run.log" >&2; fail "cpack -G DEB"; }
done
deb=$(ls "$work"/first/*.deb)
cmp -s "$deb" "$work/second/$(basename "$deb")" || fail "two packages of one tree differ"

dpkg-deb -c "$deb" | awk '{ print $6 }' >"$work/files"
for file in usr/$libdir/libvxgraphs.so.1 usr/$libdir/libvxgraphs.so usr/$libdir/libvxplatform.so.1 \
    usr/$libdir/libvxplatform.so usr/include/vxgraphs/vxgraphs.h usr/include/vxgraphs/vxplatform.h \
    usr/include/vxgraphs/vxplatform/gdi.h usr/$libdir/pkgconfig/vxgraphs.pc usr/$libdir/pkgconfig/vxplatform.pc \
    usr/$libdir/cmake/vxgraphs/vxgraphsConfig.cmake usr/$libdir/cmake/vxgraphs/vxgraphsTargets.cmake usr/bin/vxdemo; do
    grep -qx "./$file" "$work/files" || fail "the package lacks /$file"
done
grep -v '^\./usr/' "$work/files" | grep -vqx '\./' && fail "the package installs outside /usr"

[ "$(dpkg-deb -f "$deb" Package)" = vxgraphs ] || fail "package name"
dpkg-deb -f "$deb" Version | grep -qx '[0-9][0-9.]*' || fail "package version"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no description"
dpkg-deb -f "$deb" Depends | tr ',' '\n' | awk '{ print $1 }' >"$work/depends"
for package in libc6 libstdc++6 libcairo2 libfreetype6 libfontconfig1 libpng16-16; do
    grep -qxF "$package" "$work/depends" || fail "Depends lacks $package: $(dpkg-deb -f "$deb" Depends)"
done
