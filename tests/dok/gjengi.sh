# shellcheck shell=bash
# Sourced by the manual pages' tests: the renderers at hand, and a page
# rendered as a reader sees it.

# The renderers installed, of mandoc and man.
gjengivere=()
command -v mandoc >/dev/null && gjengivere+=(mandoc)
command -v man >/dev/null && gjengivere+=(man)

# gjengi RENDERER WIDTH PAGE [fet]: PAGE as text WIDTH columns wide, tabs
# as blanks, ASCII only; bold as overstrike (c BACKSPACE c) when told fet,
# else without fonts.
gjengi() {
  local ut
  case $1 in
    mandoc) ut=$(mandoc -T ascii -O width="$2" "$3") ;;
    man) ut=$(LC_ALL=C MANWIDTH=$2 MANPAGER=cat MAN_KEEP_FORMATTING=1 man -l "$3" 2>/dev/null) ;;
  esac || return 1
  if [ "${4:-}" = fet ]; then
    printf '%s\n' "$ut" | expand
  else
    printf '%s\n' "$ut" | sed $'s/.\b//g' | expand
  fi
}
