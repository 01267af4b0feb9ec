#!/bin/sh
# Runs both fuzzers of the build folder $1 side by side for $2 seconds. Corpus, logs and finds stay in $1/fuzzing.
set -eu

build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
mkdir -p "$build/fuzzing/declaration" "$build/fuzzing/result"
cd "$build/fuzzing"

for example in "$here"/../../examples/*.xml; do
    cp "$example" declaration/
    "$build/bin/kalvo" check --success-details "$example" >"result/$(basename "$example")" 2>/dev/null || true
done

fuzz() {
    status=0
    "$build/tests/fuzz/$1_fuzzer" -dict="$here/xml.dict" -max_total_time="$2" -timeout=20 -artifact_prefix="$1-" "$1" \
        >"$1.log" 2>&1 || status=$?
    echo "$1: $(tail -n 1 "$1.log") (see $PWD/$1.log)"
    return $status
}

fuzz declaration "$2" &
declaration=$!
fuzz result "$2" &
result=$!
failed=0
wait $declaration || failed=1
wait $result || failed=1
exit $failed
