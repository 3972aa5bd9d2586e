#!/usr/bin/env bash
# CI's skip check, .ci/uten_hopp, on suites of its own: it fails when a
# test skips (exit 77) and names it, fails when a test fails or its log
# cannot be kept, and passes a suite where every test passes.
#   uten_hopp_test.sh SOURCE
set -euo pipefail
sjekk=$(realpath "$1")/.ci/uten_hopp
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
feil() { echo "uten_hopp_test: $*" >&2; exit 1; }

# suite NAME TEST...: a CTest suite in $dir/NAME; each TEST is NAME=STATUS.
suite() {
  local navn=$1
  shift
  mkdir "$dir/$navn" || feil "cannot make $dir/$navn"
  for t in "$@"; do
    printf 'add_test(%s /bin/sh -c "exit %s")\n' "${t%=*}" "${t#*=}"
    printf 'set_tests_properties(%s PROPERTIES SKIP_RETURN_CODE 77)\n' "${t%=*}"
  done >"$dir/$navn/CTestTestfile.cmake" || feil "cannot write the suite $navn"
}
suite hel bestaar=0 bestaar_ogsaa=0
suite hopper bestaar=0 hopper_over=77
suite feiler bestaar=0 feiler=1

"$sjekk" ctest --test-dir "$dir/hel" >"$dir/hel.ut" 2>&1 ||
  feil "failed a suite where every test passed: $(cat "$dir/hel.ut")"
if "$sjekk" ctest --test-dir "$dir/hopper" >"$dir/hopper.ut" 2>"$dir/hopper.feil"; then
  feil "passed a suite where a test skipped"
fi
grep -q '^ci: tests skipped: hopper_over' "$dir/hopper.feil" ||
  feil "did not name the skipped test: $(cat "$dir/hopper.feil")"
if "$sjekk" ctest --test-dir "$dir/feiler" >"$dir/feiler.ut" 2>&1; then
  feil "passed a suite where a test failed"
fi
# tee failing (its output a full disk): the command's own status if it
# failed, else 1 and a line of uten_hopp's own that names tee.
status=0
"$sjekk" sh -c 'echo ut; exit 3' >/dev/full 2>"$dir/tee.feil" || status=$?
[ "$status" -eq 3 ] || feil "exit status $status, not the failed command's 3, when tee failed too"
status=0
"$sjekk" sh -c 'echo ut' >/dev/full 2>"$dir/tee.feil" || status=$?
[ "$status" -eq 1 ] || feil "exit status $status, not 1, when only tee failed"
grep -q '^uten_hopp: tee failed' "$dir/tee.feil" ||
  feil "did not name tee when it failed: $(cat "$dir/tee.feil")"
echo "uten_hopp fails on a skip, on a failure and on tee's, and passes a whole suite"
