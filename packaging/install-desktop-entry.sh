#!/bin/sh
# Adds Sverzo to the desktop's application menu for the current user, pointing at
# the program in this folder. Run it again after moving the folder; run it with
# --remove to take the entry and the icons away again. Nothing outside the user's
# own data folder is touched.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
data=${XDG_DATA_HOME:-$HOME/.local/share}
apps=$data/applications
icons=$data/icons/hicolor
entry=$apps/sverzo.desktop

refresh() {
    # Menus and icon caches pick the change up sooner when these tools exist.
    if command -v update-desktop-database >/dev/null 2>&1; then
        update-desktop-database -q "$apps" 2>/dev/null || true
    fi
    if command -v gtk-update-icon-cache >/dev/null 2>&1 && [ -f "$icons/index.theme" ]; then
        gtk-update-icon-cache -q -t "$icons" 2>/dev/null || true
    fi
}

if [ "${1:-}" = "--remove" ]; then
    rm -f "$entry"
    for dir in "$here"/icons/hicolor/*/apps; do
        size=$(basename "$(dirname "$dir")")
        for icon in "$dir"/sverzo.*; do
            rm -f "$icons/$size/apps/$(basename "$icon")"
        done
    done
    refresh
    echo "Sverzo removed from the application menu."
    exit 0
fi

if [ ! -x "$here/sverzo" ]; then
    echo "No executable 'sverzo' beside this script in $here" >&2
    exit 1
fi

# The Exec key takes a quoted path: a % is doubled (it would start a field code),
# inside the quotes \ " ` and $ need a backslash, and every backslash is then
# doubled once more by the file's own string escaping.
quoted=$(printf '%s' "$here/sverzo" | sed -e 's/%/%%/g' -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g')

mkdir -p "$apps"
tmp=$entry.tmp.$$
while IFS= read -r line || [ -n "$line" ]; do
    case $line in
        Exec=*) printf 'Exec="%s"\n' "$quoted" ;;
        TryExec=*) ;;
        *) printf '%s\n' "$line" ;;
    esac
done <"$here/sverzo.desktop" >"$tmp"
mv "$tmp" "$entry"

for dir in "$here"/icons/hicolor/*/apps; do
    size=$(basename "$(dirname "$dir")")
    mkdir -p "$icons/$size/apps"
    cp "$dir"/sverzo.* "$icons/$size/apps/"
done

refresh
echo "Sverzo added to the application menu: $entry"
