#!/bin/sh
# Makes the Wine prefix of the Windows tests, then keeps one wineserver
# running in it until the tests are done (wineserver -k after them): with
# none running, two tests that started Wine at once could both hang on
# starting it. Its output goes nowhere, so that it holds no pipe of ctest's.
#   wine_start.sh WINE WINESERVER
# One left running by a run that was cut short would never end below.
"$2" -k >/dev/null 2>&1
"$1" cmd /c exit || exit
# A server that is running cannot be made to stay: wait for the one that
# started to end, then start one that stays.
"$2" -w || exit
"$2" -p </dev/null >/dev/null 2>&1
