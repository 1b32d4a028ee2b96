#!/bin/sh
# Adds Sverzo to the desktop's application menu for the current user, pointing at
# the program in this folder, and its AppStream description to the user's software
# centre. Run it again after moving the folder; run it with --remove to take the
# entry, the description and the icons away again. Nothing outside the user's own
# data folder is touched.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
data=${XDG_DATA_HOME:-$HOME/.local/share}
apps=$data/applications
icons=$data/icons/hicolor
metainfo_name=io.github.sverzo.Sverzo.metainfo.xml
metainfo=$data/metainfo/$metainfo_name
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
    rm -f "$entry" "$metainfo"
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

# The data file lives beside the program and every save replaces it through a new file
# in this folder: in a folder the user cannot write, no setting or material is ever saved.
if [ ! -w "$here" ]; then
    echo "Warning: you cannot write to $here. Sverzo keeps its settings and materials" >&2
    echo "there and could not save them. Install or unpack it into a folder of your own," >&2
    echo "such as ~/.local/opt/sverzo." >&2
fi

# The Exec key takes a quoted path: a % is doubled (it would start a field code),
# inside the quotes \ " ` and $ need a backslash, and every backslash is then
# doubled once more by the file's own string escaping.
quoted=$(printf '%s' "$here/sverzo" | sed -e 's/%/%%/g' -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g')

mkdir -p "$apps"
tmp=$entry.tmp.$$
while IFS= read -r line || [ -n "$line" ]; do
    case $line in
        '#'*) ;; # the template's own notes
        Exec=*) printf 'Exec="%s"\n' "$quoted" ;;
        TryExec=*) ;;
        *) printf '%s\n' "$line" ;;
    esac
done <"$here/sverzo.desktop.template" >"$tmp"
mv "$tmp" "$entry"

mkdir -p "$data/metainfo"
cp "$here/$metainfo_name" "$metainfo.tmp.$$"
mv "$metainfo.tmp.$$" "$metainfo"

for dir in "$here"/icons/hicolor/*/apps; do
    size=$(basename "$(dirname "$dir")")
    mkdir -p "$icons/$size/apps"
    cp "$dir"/sverzo.* "$icons/$size/apps/"
done

refresh
echo "Sverzo added to the application menu: $entry"
