#!/usr/bin/env bash
# CI's script, .ci/run, in a copy of its own whose tools are stand-ins:
# a skipped test in make test, or in make test-sanitize, fails the run
# there, named, before any later step; with nothing skipped it passes.
#   ci_run_test.sh SOURCE
set -euo pipefail
kilde=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
feil() { echo "ci_run_test: $*" >&2; exit 1; }

kopi=$dir/kopi
mkdir -p "$kopi/.ci" "$kopi/tests/pakke" "$kopi/build/utgivelse" "$dir/bin"
cp "$kilde/.ci/run" "$kilde/.ci/uten_hopp" "$kopi/.ci/"
# The package checks pass; the checksums are real.
for s in sjekk_pakker.sh gjenskap.sh; do
  printf '#!/bin/sh\nexit 0\n' >"$kopi/tests/pakke/$s"
  chmod +x "$kopi/tests/pakke/$s"
done
echo pakke >"$kopi/build/utgivelse/pakke.deb"
(cd "$kopi/build/utgivelse" && sha256sum pakke.deb >SHA256SUMS)

# suite NAME TEST...: a CTest suite in $dir/NAME; each TEST is NAME=STATUS.
suite() {
  local navn=$1
  shift
  mkdir "$dir/$navn"
  for t in "$@"; do
    printf 'add_test(%s /bin/sh -c "exit %s")\n' "${t%=*}" "${t#*=}"
    printf 'set_tests_properties(%s PROPERTIES SKIP_RETURN_CODE 77)\n' "${t%=*}"
  done >"$dir/$navn/CTestTestfile.cmake"
}
suite hel bestaar=0
suite hopper bestaar=0 hopper_over=77

# Every package installed; make logs its arguments, and its two test
# targets run the suites that TEST_SUITE and SANITIZE_SUITE name.
printf '#!/bin/sh\nexit 0\n' >"$dir/bin/dpkg"
printf '#!/bin/sh\necho "apt-get ran" >&2\nexit 1\n' >"$dir/bin/apt-get"
cat >"$dir/bin/make" <<EOF
#!/bin/sh
echo "\$*" >>"$dir/make.logg"
case "\$1" in
  test) exec ctest --test-dir "$dir/\$TEST_SUITE" ;;
  test-sanitize) exec ctest --test-dir "$dir/\$SANITIZE_SUITE" ;;
esac
EOF
chmod +x "$dir/bin/"*

# kjor TEST_SUITE SANITIZE_SUITE: .ci/run's status; the make targets it
# ran are in $dir/make.logg, its standard error in $dir/feil.
kjor() {
  rm -f "$dir/make.logg"
  local status=0
  TEST_SUITE=$1 SANITIZE_SUITE=$2 PATH="$dir/bin:$PATH" \
    "$kopi/.ci/run" >"$dir/ut" 2>"$dir/feil" || status=$?
  return "$status"
}
maal() { paste -sd '|' "$dir/make.logg"; }

kjor hel hel || feil "failed with no test skipped: $(cat "$dir/feil")"
grep -qx 'test WERROR=ON' "$dir/make.logg" && grep -qx 'test-sanitize WERROR=ON' "$dir/make.logg" ||
  feil "ran neither make test nor make test-sanitize, or one of them without WERROR=ON: $(maal)"
alle=$(maal)

if kjor hopper hel; then feil "passed a run whose make test skipped a test"; fi
grep -q '^ci: tests skipped: hopper_over' "$dir/feil" ||
  feil "did not name the test make test skipped: $(cat "$dir/feil")"
[ "$(maal)" = "test WERROR=ON" ] || feil "went on after make test skipped a test: $(maal)"

if kjor hel hopper; then feil "passed a run whose make test-sanitize skipped a test"; fi
grep -q '^ci: tests skipped: hopper_over' "$dir/feil" ||
  feil "did not name the test make test-sanitize skipped: $(cat "$dir/feil")"
[ "$(maal)" = "${alle%%test-sanitize WERROR=ON|*}test-sanitize WERROR=ON" ] ||
  feil "went on after make test-sanitize skipped a test: $(maal)"
echo "ci/run fails on a test skipped in make test or make test-sanitize, and passes when none is"
