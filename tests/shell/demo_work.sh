# Sourced, after lib.sh, by the script tests that play the demo: $1 the
# player, $2 the demo generator.  Sets `player` and `make_demo` to their
# absolute paths, makes a scratch folder `work` (removed at exit), writes
# the demo game to $work/demo and enters it.
player=$(absolute "$1")
make_demo=$(absolute "$2")
scratch
"$make_demo" "$work/demo" >/dev/null
cd "$work/demo"
