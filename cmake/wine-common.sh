# Sourced by the scripts that run Windows programs under Wine: finds Wine and its server,
# and starts an X server of the script's own on demand. POSIX sh.

# wine64 and the wineserver beside it ($wine, $server); WINE may name another wine64.
wine=${WINE:-$(command -v wine64 || echo /usr/lib/wine/wine64)}
server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=wineserver

# Starts Xvfb on the first free display number and waits until it answers; sets
# $xvfb_pid and exports DISPLAY. Returns non-zero when it does not come up within 10 s.
start_xvfb() {
    display=90
    while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$display"
    tries=0
    until xwininfo -root >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ "$tries" -gt 100 ] && return 1
        sleep 0.1
    done
    return 0
}
