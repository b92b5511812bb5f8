#!/bin/bash
# Instructions per frame and at the start of a headless stage, counted under callgrind
# (valgrind), which stays steady on a busy machine where CPU times do not.
#   bench/callgrind-frames.sh [GAME] [STAGE...]     defaults: build/bin/game, stages 1 8 201 501
# The start is a play cut off after one frame (--max-frames 1); the per-frame figure is the
# whole play's count minus the start's, divided by the frames the whole play reports.
# With TRIES=N (say 10) it also prints, for the first stage, what the automatic test run
# (--auto-test STAGE --count N) pays a play, and of that what a repeated try pays again before
# its frames: its tries cut off after one frame, less a single such try, per repeated try.
set -euo pipefail

game=${1:-build/bin/game}
shift || true
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(1 8 201 501)
seed=${SEED:-1}
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
[ -x "$game" ] || { echo "no game binary at $game" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Total instructions of one run; the play's JSON line goes to $work/line.
count() {
    local data="$work/data.$RANDOM"
    mkdir -p "$data"
    valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" \
        "$game" --headless --data-dir "$data" "$@" >"$work/line" 2>"$work/log" || true
    # A play cut off by --max-frames ends "stalled" with a failing status; only a missing
    # summary line means the run itself broke.
    grep -q '^{' "$work/line" || { cat "$work/log" >&2; exit 1; }
    grep -m1 '^summary:' "$work/cg.out" | awk '{print $2}'
    rm -rf "$data" "$work/cg.out"
}

printf '%-6s %14s %8s %16s %14s\n' stage start frames whole per-frame
for n in "${stages[@]}"; do
    start=$(count --stage "$n" --seed "$seed" --max-frames 1)
    whole=$(count --stage "$n" --seed "$seed")
    frames=$(grep -o '"frames":[0-9]*' "$work/line" | cut -d: -f2)
    printf '%-6s %14s %8s %16s %14s\n' "$n" "$start" "$frames" "$whole" \
        "$(( (whole - start) / (frames > 1 ? frames - 1 : 1) ))"
done

tries=${TRIES:-0}
[ "$tries" -gt 0 ] || exit 0
# Instructions of one automatic run; its report goes to the scratch folder.
autotest() {
    local data="$work/data.$RANDOM"
    mkdir -p "$data"
    (cd "$work" && valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" \
        "$game" --auto-test "$@" --data-dir "$data" >"$work/line" 2>"$work/log") || true
    grep -q '"stage"' "$work/line" || { cat "$work/log" >&2; exit 1; }
    grep -m1 '^summary:' "$work/cg.out" | awk '{print $2}'
    rm -rf "$data" "$work/cg.out"
}
case $game in /*) ;; *) game=$PWD/$game ;; esac
n=${stages[0]}
whole=$(autotest "$n" --count "$tries" --seed "$seed")
one=$(autotest "$n" --count 1 --seed "$seed" --max-frames 1)
more=$(autotest "$n" --count $((tries + 1)) --seed "$seed" --max-frames 1)
printf '\nautomatic run, stage %s, %s tries: %s a play; a repeated try pays again before its frames: %s\n' "$n" "$tries" \
    "$(( whole / tries ))" "$(( (more - one) / tries ))"
