#!/bin/sh
# Each shared library exports its interface and nothing else, so that no
# internal name becomes something a host can bind to.
#   libvxgraphs.so: the C calls that include/vxgraphs*.h declare.
#   libvxplatform.so: the C calls that include/vxplatform*.h declare; the
#     framework (global C++ names and vxp::afx, from the headers of
#     platform/afx); and the layer's vxp:: helpers that its headers declare
#     VXPLATFORM_API.
# Anything else in a dynamic symbol table (standard library instances, the
# layer's own classes and functions) is a leak.
#
#   exports_test.sh SOURCE_DIR LIBVXGRAPHS LIBVXPLATFORM
set -eu
src=$1 graphs=$2 platform=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The defined dynamic symbols, without their version and the version's own name.
exports() { nm -D --defined-only --format=posix "$1" | awk '$2 != "A" { sub(/@.*/, "", $1); print $1 }'; }

# The names that the given headers declare as functions, one a line.
functions() { grep -hoE '\b[A-Za-z_][A-Za-z0-9_]*\(' "$@" | tr -d '(' | sort -u; }

# C++ names as "A::B::C<TAB>demangled": without what the symbol is of
# (vtable for ...), template arguments, ABI tags and a return type.
cxx_names() {
    c++filt -p >"$work/demangled"
    sed -E 's/^(typeinfo name for |typeinfo for |vtable for |VTT for |guard variable for )//;
            :a; s/<[^<>]*>//; ta; s/\[abi:[^]]*\]//g; s/^[^:]* //; s/\*+$//' "$work/demangled" |
        paste - "$work/demangled"
}

# Prints each name of the list on stdin that is not in the allowed list $1; fails if any.
only_allowed() {
    awk -v allowed="$1" -v lib="$2" '
        BEGIN { while ((getline name < allowed) > 0) ok[name] }
        !($0 in ok) { print "LEAK in " lib ": " $0 > "/dev/stderr"; leaked = 1 }
        END { exit leaked }'
}

functions "$src"/include/vxgraphs*.h >"$work/graphs-calls"
functions "$src"/include/vxplatform.h "$src"/include/vxplatform/*.h >"$work/platform-calls"
find "$src/platform/afx" -name '*.h' -exec grep -hoE '\b[A-Za-z_][A-Za-z0-9_]*' {} + | sort -u >"$work/framework"
find "$src/platform" -name '*.h' -exec grep -hoE 'VXPLATFORM_API[^;]*\b[A-Za-z_][A-Za-z0-9_]*\(' {} + |
    sed -E 's/.*\b([A-Za-z_][A-Za-z0-9_]*)\($/\1/' | sort -u >"$work/helpers"

status=0
exports "$graphs" | only_allowed "$work/graphs-calls" libvxgraphs.so || status=1
exports "$platform" | grep -v '^_Z' | only_allowed "$work/platform-calls" libvxplatform.so || status=1
exports "$platform" | grep '^_Z' | cxx_names | awk -F'\t' -v framework="$work/framework" -v helpers="$work/helpers" '
    BEGIN {
        while ((getline name < framework) > 0) fw[name]
        while ((getline name < helpers) > 0) api[name]
    }
    function first(name) { sub(/::.*/, "", name); sub(/^operator.*/, "operator", name); return name }
    {
        name = $1
        if (sub(/^vxp::afx::/, "", name)) allowed = first(name) in fw
        else if (name ~ /^vxp::/) { n = split(name, part, "::"); allowed = part[n] in api }
        else allowed = (first(name) in fw) && first(name) !~ /^(std|__gnu_cxx|__cxxabiv1)$/
        if (!allowed) { print "LEAK in libvxplatform.so: " $2 > "/dev/stderr"; leaked = 1 }
    }
    END { exit leaked }' || status=1
exit $status
