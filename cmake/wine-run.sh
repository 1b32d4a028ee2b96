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

prefix=
cleanup() {
    [ -n "$prefix" ] || return 0
    # The server writes the registry back into the prefix as it stops: wait for it.
    WINEPREFIX="$prefix" "$server" -k >/dev/null 2>&1
    WINEPREFIX="$prefix" "$server" -w >/dev/null 2>&1
    rm -rf "$prefix"
    prefix=
}
trap cleanup EXIT
trap 'exit 130' INT TERM

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# A new prefix, set up and holding Qt's variables. Wine leaves those (QT_*) out of a Windows
# program's environment; the user's environment in the prefix's registry carries them in,
# a Unix path in a value becoming the path Wine shows the program (Z: is the root).
new_prefix() {
    cleanup
    prefix=$(mktemp -d "${TMPDIR:-/tmp}/sverzo-wine.XXXXXX") || exit 1
    export WINEPREFIX="$prefix"
    # Setting up the prefix talks about the 32-bit half, which a 64-bit program does not use.
    "$wine" wineboot --init >/dev/null 2>&1
    env | sed -n 's/^\(QT_[A-Z0-9_]*\)=\(.*\)$/\1 \2/p' | while read -r name value; do
        case "$value" in /*) value="Z:$(printf '%s' "$value" | tr / '\\')" ;; esac
        "$wine" reg add 'HKCU\Environment' /v "$name" /d "$value" /f >/dev/null 2>&1
    done
    [ -f "$prefix/drive_c/windows/system32/kernel32.dll" ]
}

# Setting up a prefix now and then fails when many start at once; a run that finds its
# prefix without Windows' own DLLs gets a new one.
errors=$(mktemp "${TMPDIR:-/tmp}/sverzo-wine-errors.XXXXXX") || exit 1
status=1
for attempt in 1 2 3; do
    new_prefix || continue
    "$wine" "$@" 2>"$errors"
    status=$?
    grep -q "could not load kernel32.dll" "$errors" || break
done
cat "$errors" >&2
rm -f "$errors"
exit "$status"
