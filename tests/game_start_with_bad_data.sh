#!/bin/sh
# A copy of the shipped data with one value of the wrong kind in the sound catalogue and one in the
# interface atlas: the data check fails naming both, and the game still starts and runs its frames.
# Usage: game_start_with_bad_data.sh GAME_BINARY SHIPPED_DATA_DIR WORK_DIR
set -eu
game=$1
shipped=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cp -R "$shipped" "$work/data"
sed -i '0,/"volume": [0-9.]*/s//"volume": "loud"/' "$work/data/sounds/cues.json"
sed -i '0,/"x": [0-9]*/s//"x": "left"/' "$work/data/ui/atlas.json"

status=0
"$game" --check-data --data-dir "$work/data" >"$work/check.out" 2>"$work/check.err" || status=$?
if [ "$status" -ne 1 ]; then
    echo "the data check exited $status, not 1"; cat "$work/check.out" "$work/check.err"; exit 1
fi
for member in "sounds/cues.json: cues[0].volume is not a number" "ui/atlas.json: sprites[0].x is not a number"; do
    if ! grep -qF "$member" "$work/check.err"; then
        echo "the data check does not name $member"; cat "$work/check.err"; exit 1
    fi
done

"$game" --headless --frames 60 --data-dir "$work/data" --save-dir "$work/save" >"$work/run.out" 2>&1 || {
    echo "the game did not start on the data it could read"; cat "$work/run.out"; exit 1
}
grep -q "ran 60 frames" "$work/run.out"
rm -rf "$work"
