#!/bin/sh
# Makes the Wine prefix of the Windows tests, then keeps its wineserver and
# Wine's own services running until the tests are done (wineserver -k after
# them): with none running, two tests that started Wine at once could both
# hang on starting it. The services keep the standard handles of the
# program that started them, so they are started here, with none of a
# test's pipes, which they would else hold open after the test's program
# ended.
#   wine_start.sh WINE WINESERVER
# One left running by a run that was cut short would never end below.
"$2" -k >/dev/null 2>&1
"$1" cmd /c exit || exit
# A server that is running cannot be made to stay: wait for the one that
# started to end, then start one that stays.
"$2" -w || exit
"$2" -p </dev/null >/dev/null 2>&1 || exit
"$1" cmd /c exit </dev/null >/dev/null 2>&1
