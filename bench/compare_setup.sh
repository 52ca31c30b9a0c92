# What the side-by-side scripts share, sourced by them: the benchmark built,
# and Debian's matplotlib for Debian's interpreter (whatever else is on
# PATH), installed when run as root.
#
#     source bench/compare_setup.sh SCRIPT_NAME BENCH_PROGRAM BUILD_DIR
#
# Sets `python` to the interpreter to draw with; ends the script when the
# benchmark or matplotlib is missing.
python=/usr/bin/python3

if [ ! -x "$2" ]; then
    echo "$1: no $2; build first: cmake -S . -B $3 -G Ninja && cmake --build $3" >&2
    exit 1
fi
if ! "$python" -c "import matplotlib, numpy" 2>/dev/null; then
    if [ "$(id -u)" = 0 ]; then
        echo "Installing: python3-matplotlib"
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq python3-matplotlib
    else
        echo "$1: matplotlib is missing; run as root:" >&2
        echo "  apt-get update && apt-get install -y python3-matplotlib" >&2
        exit 1
    fi
fi
