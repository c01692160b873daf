#!/usr/bin/env bash
# Plays one scripted scenario with poo-sim and compares what it did with the committed reference.
#
# A scenario NAME.keys holds one or more runs, each begun by a line "#run ARGS" (poo-sim's
# arguments), followed by that run's key lines and "#shots FRAME..." for the frames whose
# pictures are compared by a hash of their pixels. All runs of a scenario share one working folder, so a later run
# sees the HIGHSCORE.DAT of an earlier one. The references are NAME.trace.gz and NAME.shots beside
# it; with POO_UPDATE_REPLAYS=1 they are written instead of compared.
set -euo pipefail
tools="$(cd "$(dirname "$0")" && pwd)"
sim="$1"
scenario="$2"
here="$(cd "$(dirname "$scenario")" && pwd)"
name="$(basename "$scenario" .keys)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/dir"

awk -v out="$work/run" '
    /^#run / { runs++; sub(/^#run /, ""); print > (out runs ".args"); close(out runs ".args"); next }
    /^#shots / { sub(/^#shots /, ""); print > (out runs ".shots"); next }
    runs > 0 { print > (out runs ".keys") }
' "$scenario"

: > "$work/trace"
: > "$work/shots"
run=1
while [ -f "$work/run$run.args" ]; do
    touch "$work/run$run.keys" "$work/run$run.shots"
    shot_args=()
    for frame in $(cat "$work/run$run.shots"); do
        shot_args+=(--shot "$frame:$work/shot-$run-$frame.png")
    done
    read -r -a args < "$work/run$run.args"
    "$sim" "${args[@]}" --keys "$work/run$run.keys" --dir "$work/dir" \
        --trace "$work/run$run.trace" "${shot_args[@]}"
    echo "# run $run" >> "$work/trace"
    cat "$work/run$run.trace" >> "$work/trace"
    for frame in $(cat "$work/run$run.shots"); do
        echo "$run $frame $(python3 "$tools/picture_hash.py" "$work/shot-$run-$frame.png")" \
            >> "$work/shots"
    done
    run=$((run + 1))
done

if [ "${POO_UPDATE_REPLAYS:-0}" = 1 ]; then
    gzip -n -9 -c "$work/trace" > "$here/$name.trace.gz"
    cp "$work/shots" "$here/$name.shots"
    echo "rewrote the references of $name"
    exit 0
fi
status=0
if ! python3 "$tools/trace_diff.py" "$here/$name.trace.gz" "$work/trace" > "$work/trace.diff"; then
    echo "$name: the trace differs from the reference:"
    cat "$work/trace.diff"
    status=1
fi
if ! diff "$here/$name.shots" "$work/shots" > /dev/null; then
    echo "$name: pictures differ from the reference (run, frame):"
    awk 'NR == FNR { seen[$1 " " $2 " " $3] = 1; next } !seen[$0] { print "  run " $1 " frame " $2 }' \
        "$here/$name.shots" "$work/shots"
    status=1
fi
exit $status
