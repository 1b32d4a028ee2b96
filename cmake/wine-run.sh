#!/bin/sh
# Runs one Windows program under Wine in a Wine prefix made for this run and removed
# after it, so that no registry state carries over from one run to the next. Needs no
# display. The program's exit status is this script's.
set -u

. "$(dirname "$0")/wine-common.sh"
if [ ! -x "$wine" ]; then
    echo "wine-run.sh: wine64 is not installed (apt-get install wine64)" >&2
    exit 127
fi

prefix=$(mktemp -d "${TMPDIR:-/tmp}/sverzo-wine.XXXXXX") || exit 1
cleanup() {
    # The server writes the registry back into the prefix as it stops: wait for it.
    "$server" -k >/dev/null 2>&1
    "$server" -w >/dev/null 2>&1
    rm -rf "$prefix"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# Setting up the prefix talks about the 32-bit half, which a 64-bit program does not use.
"$wine" wineboot --init >/dev/null 2>&1

# Wine leaves Qt's variables (QT_*) out of a Windows program's environment; the user's
# environment in the prefix's registry carries them in. A Unix path in a value becomes
# the path Wine shows the program (Z: is the root).
env | sed -n 's/^\(QT_[A-Z0-9_]*\)=\(.*\)$/\1 \2/p' | while read -r name value; do
    case "$value" in /*) value="Z:$(printf '%s' "$value" | tr / '\\')" ;; esac
    "$wine" reg add 'HKCU\Environment' /v "$name" /d "$value" /f >/dev/null 2>&1
done
"$wine" "$@"
status=$?
exit "$status"
