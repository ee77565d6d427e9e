#!/bin/sh
# The Debian package unpacked into a temporary folder, as dpkg would install it: it holds its
# files and no maintainer scripts, its programs run from there (headless, and from the menu
# entry's command in a window on a virtual display), the version is the package's, and its
# menu entry, metainfo and manual pages pass their checkers.
#   usage: installed-package.sh PACKAGE.deb APP_ID MODULE_DIR   (MODULE_DIR under /usr)
# Exit code 77, skipped, when the package has not been built (./build.sh package).
set -u
deb=$1
app_id=$2
module_dir=$3
if [ ! -f "$deb" ]; then
    echo "no package $deb: ./build.sh package makes it"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/travesi-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL $*" >&2
    failures=$((failures + 1))
}

root=$work/root
dpkg -x "$deb" "$root" || { echo "dpkg -x $deb failed" >&2; exit 1; }
bin=$root/usr/bin
share=$root/usr/share

for file in bin/travesi bin/travesi-pic2png bin/travesi-conic share/man/man1/travesi.1.gz \
    "$module_dir/travesi-window.so" "$module_dir/travesi-terminal.so" \
    share/man/man1/travesi-pic2png.1.gz share/man/man1/travesi-conic.1.gz \
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$app_id.svg" share/doc/travesi/copyright \
    share/doc/travesi/changelog.gz; do
    [ -f "$root/usr/$file" ] || fail "the package has no /usr/$file"
done
# Nothing to run at installing or removing: a removed package leaves nothing behind.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E '(pre|post)(inst|rm)$')
[ -z "$scripts" ] || fail "the package has maintainer scripts: $scripts"
for size in 16 22 24 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x$size/apps/$app_id.png
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "no $size x $size icon: $icon"
done

version=$(dpkg-deb -f "$deb" Version)
shown=$("$bin/travesi" --version)
[ "$shown" = "travesi $version" ] || fail "travesi --version says \"$shown\", the package $version"

# A drawing saved on CGA, then the menu's way out; the saved picture through the viewer.
drive=$work/C
mkdir "$drive"
save="x<Enter><Enter>s 2<Enter><Enter><Enter>s2<Enter>iperbole<Enter><Enter>16"
(cd "$drive" && "$bin/travesi" --frontend=headless --adapter=cga --keys="$save") ||
    fail "the headless session ended with $?"
[ -f "$drive/disegni.fil" ] || fail "the headless session saved no names file in its start folder"
"$bin/travesi-pic2png" "$drive/IPERBOLEc.11" "$work/iperbole.png" ||
    fail "travesi-pic2png could not show the saved IPERBOLEc.11"
file "$work/iperbole.png" | grep -q "PNG image data, 320 x 200," ||
    fail "the saved drawing is not a 320 x 200 PNG"

entry=$share/applications/$app_id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli refuses the metainfo"
for page in "$share"/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $page: $warnings"
done

# The menu entry's command, with its program from the package, started as a desktop starts it:
# no terminal on standard input; and the same command without a front end, which must then
# choose the window too (the terminal would refuse to start).
command=$(sed -n 's/^Exec=//p' "$entry")
program=${command%% *}
[ -x "$bin/$program" ] || fail "the menu entry runs $program, which the package does not hold"
arguments=${command#"$program"}
quit="x<Enter><Enter>s 6"
display_number=$((100 + $$ % 20000))
# The display's socket only in the abstract namespace: no /tmp/.X11-unix is left behind.
# shellcheck disable=SC2086
for run in "$arguments" ""; do
    (cd "$drive" && timeout 60 xvfb-run -a -n "$display_number" \
        -s "-screen 0 1024x768x24 -nolisten unix" \
        env -u WAYLAND_DISPLAY "$bin/$program" $run --keys="$quit" </dev/null) ||
        fail "\"$program$run --keys='$quit'\" on a virtual display ended with $?"
done

[ "$failures" -eq 0 ]
