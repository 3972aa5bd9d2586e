# What bench.sh and liste.sh both use; sourced, not run.

# Median, least and most of the numbers on standard input, one a line.
median_min_max() { sort -n | awk '{ v[NR] = $1 } END { printf "median %.3f (min %.3f, max %.3f)", v[int((NR + 1) / 2)], v[1], v[NR] }'; }

# Wall seconds of one run of "$@", its output dropped.
sekunder() {
  local start slutt
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  slutt=$(date +%s%N)
  echo "scale=4; ($slutt - $start) / 1000000000" | bc
}

# The instructions callgrind counts for one run of "$@", standard input as
# the caller gives it.
instruksjoner() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
