#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lumetra for Windows as a user meets it, under wine. The installer installs
# silently into a scratch prefix. The installed program opens its window under
# Xvfb, lists the COM port that wine maps to the meter emulator's
# pseudo-terminal, is connected with a click, receives an export from a 2.0
# meter, answers the warning, saves an archive and prints every report. The
# same session with this machine's Linux build is the reference: both archives
# must hold the same records and header texts. The installer registers .mrf;
# the installed window started in its installation folder lists an archive
# given to it, takes a second start's archive, and saves into the user's
# Documents, never under Program Files. At 150 % on a 1920 x 1080 screen the
# installed window is whole and on the screen. Then lumetra-cli.exe must print what
# the Linux lumetra-cli prints, byte for byte, and the uninstaller takes .mrf
# back. The Windows and Linux programs share a team store on a PostgreSQL
# server of the run's own over TLS (with-postgres.sh --tls), and each sees
# what the other stored, also after the server hung.
#   run-under-wine.sh WINDOWS_BUILD LINUX_BUILD
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
[ -n "${LUMETRA_TEST_TLS_PORT:-}" ] || exec "$source_dir/tests/store/with-postgres.sh" --tls "$0" "$@"
windows_build=$(cd "$1" && pwd)
linux_build=$(cd "$2" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$windows_build/CMakeCache.txt")
installer=$windows_build/Lumetra-$version-win64-setup.exe
cli=$linux_build/tools/cli/lumetra-cli
sim=$linux_build/tools/meter-sim/lumetra-meter-sim
work=$windows_build/wine-run
records=4

fail() {
    echo "windows under wine: $*" >&2
    exit 1
}
step() { echo "-- $*"; }
for tool in wine xdotool xwininfo import convert pdfinfo Xvfb; do
    command -v "$tool" >/dev/null || fail "$tool not found (see WINDOWS_PACKAGES in lumetra.sh)"
done
[ -f "$installer" ] || fail "no installer $installer"
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

rm -rf "$work"
mkdir -p "$work"
# A scratch home: wine links the prefix's Documents to the home's folders,
# and the window writes there.
cache=${XDG_CACHE_HOME:-$HOME/.cache}
export XDG_CACHE_HOME=$cache HOME=$work/home
mkdir -p "$HOME/Documents"
pids=()
server_frozen=false
cleanup() {
    $server_frozen && thaw_server
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    WINEPREFIX=$work/prefix "$wineserver" -k 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

# A display of its own, at 96 dpi.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n 1 "$work/display")

# wait_for SECONDS COMMAND...: until COMMAND succeeds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
    done
}
# The newest visible window called NAME, in this case (xdotool ignores case),
# that is not a drop-down list (those carry the program's name too).
window_named() {
    local id found=""
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] || continue
        grep -q "Override Redirect State: yes" <<<"$(xwininfo -id "$id")" || found=$id
    done
    echo "$found"
}
has_window() { [ -n "$(window_named "$1")" ]; }
# x y width height of a window, from the X server.
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
# The top-level window, other than the main window, under the point X Y.
window_at() {
    local id
    for id in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
        [ "$((id))" = "$main" ] && continue
        is_viewable "$id" || continue
        read -r wx wy ww wh < <(geometry_of "$id")
        if [ "$1" -ge "$wx" ] && [ "$1" -lt $((wx + ww)) ] && [ "$2" -ge "$wy" ] \
            && [ "$2" -lt $((wy + wh)) ]; then
            echo "$id"
            return
        fi
    done
}
# Answers the message box titled "Lumetra" the way a user does: Enter. A key
# that comes while the box is still being shown may be lost: press it again.
answer_box() {
    wait_for 60 has_window Lumetra || fail "$1: no message box appeared"
    local box
    box=$(window_named Lumetra)
    for _ in 1 2 3 4 5; do
        sleep 0.5
        xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
        wait_for 3 eval '! is_viewable $box' && break
    done
    is_viewable "$box" && fail "$1: the message box did not close"
    [ -z "$(window_named Lumetra)" ] || fail "$1: another message box came up"
}
is_viewable() { grep -q "Map State: IsViewable" <<<"$(xwininfo -id "$1" 2>/dev/null)"; }
# The bounding box of the pixels of COLOUR in a screenshot: x y width height.
box_of_colour() {
    import -window root "$here/screen.png"
    convert "$here/screen.png" -fill black +opaque "$1" -fill white -opaque "$1" -trim \
        -format '%X %Y %w %h\n' info: | tr -d '+'
}
click() { xdotool mousemove --sync "$1" "$2" click 1; }
# Types into the file dialog called TITLE and accepts.
answer_file_dialog() {
    wait_for 60 has_window "$1" || fail "no \"$1\" dialog"
    xdotool windowfocus --sync "$(window_named "$1")"
    sleep 0.5
    xdotool key End shift+Home type --delay 20 "$2"
    xdotool key Return
    wait_for 30 eval "! has_window '$1'" || fail "the \"$1\" dialog did not close"
}

# session NAME PATH_STYLE COMMAND...: one technician's session with the program
# COMMAND in the folder $work/NAME, against a meter emulator on $work/NAME/port.
# PATH_STYLE (unix or windows) is how the file dialogs take paths.
session() {
    local name=$1 paths=$2
    shift 2
    here=$work/$name
    mkdir -p "$here"
    "$sim" --pty --link "$here/port" --wait-open --records $records --seed 2026 \
        --meter-version 2.0 --linger 600 >"$here/sim.out" 2>"$here/sim.log" &
    pids+=($!)
    wait_for 10 test -e "$here/port" || fail "$name: the meter emulator did not start"
    (cd "$here" && exec "$@" >"$here/app.log" 2>&1) &
    app=$!
    pids+=($app)
    wait_for 120 has_window "Tavolin Lumetra" || fail "$name: no window; $(tail -n 5 "$here/app.log")"
    main=$(window_named "Tavolin Lumetra")
    sleep 1
    read -r _ _ window_width window_height < <(geometry_of "$main")

    # The DISCONNECTED field is the only pure red on screen; the port list is
    # the box above it, the header fields are to the right.
    local x y w h
    read -r x y w h < <(box_of_colour "#ff0000")
    [ -n "$w" ] && [ "$w" -gt 40 ] || fail "$name: no red DISCONNECTED field on screen"
    local combo_x=$((x + w / 2)) combo_y=$((y + h / 2 - 25))
    click $combo_x $combo_y
    answer_box "$name: port hint"
    local popup=""
    for _ in 1 2 3; do
        click $combo_x $combo_y
        wait_for 5 eval 'popup=$(window_at $combo_x $((combo_y + 14))); [ -n "$popup" ]' && break
    done
    [ -n "$popup" ] || fail "$name: the port list did not open"
    local px py pw ph
    read -r px py pw ph < <(geometry_of "$popup")
    port_list_height=$ph
    click $((px + pw / 2)) $((py + ph - 8)) # our port is the last one listed
    wait_for 20 eval '[ -n "$(box_of_colour "#00ffff" | awk "\$3 > 40")" ]' \
        || fail "$name: not CONNECTED after picking the port"
    answer_box "$name: version warning"

    # Company and Operator, in the row above. Only what the keyboard map has:
    # wine reads it once, and xdotool maps other characters on the fly.
    click $((x + 290)) $((y - 12))
    xdotool type --delay 30 "Mueller & Son, Koeln"
    click $((x + 690)) $((y - 12))
    xdotool type --delay 30 "J. Odegard"
    # Focus away from the texts: Ctrl+A there would select text, not print.
    click $((x - 50)) $((y + 480))
    xdotool key ctrl+s
    answer_file_dialog "Save Records" "$(path_for "$paths" "$here/saved.mrf")"
    wait_for 30 test -s "$here/saved.mrf" || fail "$name: no archive saved"
    click $((x - 50)) $((y + 480))
    xdotool key ctrl+a
    answer_file_dialog "Select output file" "$(path_for "$paths" "$here/all.pdf")"
    wait_for 60 test -s "$here/all.pdf" || fail "$name: no PDF printed"
    sleep 1
    # File, Exit: Windows has no standard key for quitting.
    xdotool windowfocus --sync "$main" key alt+f
    sleep 0.5
    xdotool key x
    wait_for 30 eval '! kill -0 $app 2>/dev/null' || fail "$name: the window did not close"
}
password_of() { sed -n 's|^postgresql://[^:]*:\([^@]*\)@.*|\1|p' <<<"$1"; }
# The server's processes stopped, as a server that hangs; and going again.
freeze_server() {
    kill -STOP "$LUMETRA_TEST_SERVER_PID" $(pgrep -P "$LUMETRA_TEST_SERVER_PID")
    server_frozen=true
}
thaw_server() {
    kill -CONT "$LUMETRA_TEST_SERVER_PID" $(pgrep -P "$LUMETRA_TEST_SERVER_PID") 2>/dev/null || true
    server_frozen=false
}
path_for() {
    if [ "$1" = windows ]; then
        WINEPREFIX=$work/prefix winepath -w "$2" 2>/dev/null
    else
        echo "$2"
    fi
}

step "Linux build, for reference"
session linux unix env XDG_CONFIG_HOME="$work/linux/config" XDG_DATA_HOME="$work/linux/data" LUMETRA_PORTS="$work/linux/port" \
    "$linux_build/app/lumetra"

step "wine prefix"
# A clean prefix per run, copied from one made once per machine and wine
# version. Wine has no Windows fonts: the ones Qt asks for are mapped to a
# Debian font with about their metrics.
template=$cache/lumetra/wine-$(wine --version | tr -c 'a-zA-Z0-9.\n-' _)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
if [ ! -f "$template/.complete" ]; then
    rm -rf "$template"
    mkdir -p "$template"
    WINEPREFIX=$template wineboot -i >/dev/null 2>&1 || fail "wineboot failed"
    for font in "MS Shell Dlg" "MS Shell Dlg 2" "Segoe UI" "Tahoma"; do
        WINEPREFIX=$template wine reg add \
            'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
            /v "$font" /d "Liberation Sans" /f >/dev/null 2>&1
    done
    WINEPREFIX=$template wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
        /d 96 /f >/dev/null 2>&1
    WINEPREFIX=$template winecfg /v win10 >/dev/null 2>&1 # what our users run
    WINEPREFIX=$template "$wineserver" -w
    touch "$template/.complete"
fi
cp -a "$template" "$work/prefix"
export WINEPREFIX=$work/prefix
mkdir -p "$work/windows"
# COM5 is the emulator's pseudo-terminal; wine lists it in the registry's
# serial port list once a fresh server starts.
wine reg add 'HKLM\Software\Wine\Ports' /v COM5 /d "$work/windows/port" /f >/dev/null 2>&1
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true

step "silent install"
wine "$installer" /S || fail "the installer failed"
"$wineserver" -w
folder="$WINEPREFIX/drive_c/Program Files/Lumetra"
[ -f "$folder/lumetra.exe" ] || fail "nothing installed in $folder"
# The team store's driver, libpq with OpenSSL and their licences, in the
# installed folder and the zip alike.
team_files=(sqldrivers/qsqlpsql.dll libpq.dll libssl-3-x64.dll libcrypto-3-x64.dll
    licenses/PostgreSQL-licence.txt licenses/OpenSSL-Apache-2.0.txt licenses/SOURCES-libpq.txt)
for file in "${team_files[@]}"; do
    [ -s "$folder/$file" ] || fail "the installer did not install $file"
done
python3 - "$windows_build/Lumetra-$version-win64.zip" "${team_files[@]}" <<'EOT' || fail "the zip lacks the team store's files"
import sys, zipfile
names = {name.split("/", 1)[1] for name in zipfile.ZipFile(sys.argv[1]).namelist() if "/" in name}
missing = [name for name in sys.argv[2:] if name not in names]
sys.exit(f"missing: {missing}" if missing else 0)
EOT
[ -n "$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Lumetra.lnk')" ] \
    || fail "no Start-menu shortcut"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumetra' /v UninstallString \
    >/dev/null 2>&1 \
    || wine reg query 'HKLM\Software\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall\Lumetra' \
        /v UninstallString >/dev/null 2>&1 \
    || fail "no uninstaller registered"
wait_for 30 eval "grep -q COM5 <<<\"\$(wine reg query 'HKLM\\HARDWARE\\DEVICEMAP\\SERIALCOMM' 2>/dev/null)\"" \
    || fail "wine does not list COM5"

step "installed Lumetra under wine"
# Wine keeps QT_ variables from Windows programs; WINEQT_ passes them on.
# Without it a program with no console sends its debug output to the debugger.
session windows windows env WINEQT_FORCE_STDERR_LOGGING=1 wine "C:\\Program Files\\Lumetra\\lumetra.exe"
log=$work/windows/debug.txt
tr -d '\r\0' <"$work/windows/app.log" >"$log" # Windows line ends; the port trace writes a NUL
echo "window ${window_width}x$window_height; $(grep -m 1 'winversion' "$log"); screen $(grep -m 1 '^QRect' "$log")"
[ "${window_width}x$window_height" = 820x671 ] || fail "the window is ${window_width}x$window_height, not 820x671"
grep -q 'QRect(0,0 1280x1024)' "$log" || fail "GetDeviceCaps did not measure the 1280x1024 screen: $(cat "$log")"
grep -Eq '^winversion =  [1-9]' "$log" || fail "no Windows version from RtlGetVersion: $(cat "$log")"

step "the saved archives and the PDF"
# The export time differs by when each session ran, and the note's HTML names
# the platform's desktop font; everything else must be the same.
comparable() {
    "$cli" dump "$1" --json | sed -e 's/"exportTime":"[^"]*"/"exportTime":""/g' \
        -e "s/font-family:'[^']*'; font-size:[0-9.]*pt;//g"
}
comparable "$work/linux/saved.mrf" >"$work/linux/saved.json"
comparable "$work/windows/saved.mrf" >"$work/windows/saved.json"
grep -q '"companyName":"Mueller & Son, Koeln","operatorName":"J. Odegard"' "$work/windows/saved.json" \
    || fail "the typed header texts are not in the archive saved under wine"
[ "$(grep -o '"recordNumber"' "$work/windows/saved.json" | wc -l)" -eq $records ] \
    || fail "the archive saved under wine does not hold $records records"
cmp -s "$work/linux/saved.json" "$work/windows/saved.json" \
    || fail "the archives differ: diff $work/linux/saved.json $work/windows/saved.json"
pages=$(pdfinfo "$work/windows/all.pdf" | awk '/^Pages:/ { print $2 }')
[ "$pages" = $records ] || fail "Generate All printed $pages pages, not $records"

step "the .mrf file type"
# reg_default KEY: the key's default value.
reg_default() {
    wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/^ *(Default) *REG_SZ *//p'
}
classes='HKLM\Software\Classes'
progid=$(reg_default "$classes\.mrf")
[ -n "$progid" ] || fail ".mrf is not registered"
[ "$(reg_default "$classes\\$progid")" = "Lumetra archive" ] || fail "$progid is not called Lumetra archive"
open_command=$(reg_default "$classes\\$progid\shell\open\command")
[ "$open_command" = '"C:\Program Files\Lumetra\lumetra.exe" --desktop "%1"' ] \
    || fail ".mrf opens with: $open_command"
icon=$(reg_default "$classes\\$progid\DefaultIcon")
[ -s "$(winepath -u "$icon" 2>/dev/null)" ] || fail "the archive's icon $icon is not installed"
echo ".mrf: $progid, \"Lumetra archive\", opened by $open_command"

step "installed Lumetra started in its folder, given archives"
# The prefix's Documents in the scratch home, whatever home made the template.
profile=$(winepath -u "$(wine cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')")
case "$profile" in "$WINEPREFIX"/*) ;; *) fail "the user's profile $profile is outside the prefix" ;; esac
rm -rf "${profile:?}/Documents"
ln -s "$HOME/Documents" "$profile/Documents"
mail=$work/mail
mkdir -p "$mail"
"$sim" --records 3 --seed 31 --no-pacing -o "$mail/job.bin" 2>/dev/null
"$sim" --records 2 --seed 32 --no-pacing -o "$mail/other.bin" 2>/dev/null
"$cli" decode "$mail/job.bin" -o "$mail/job.mrf" >/dev/null
"$cli" decode "$mail/other.bin" -o "$mail/other.mrf" >/dev/null
"$cli" dump "$mail/job.mrf" --json >"$mail/job.json"
"$cli" dump "$mail/other.mrf" --json >"$mail/other.json"
# As the Start-menu shortcut starts it, in its installation folder; without
# saying it comes from the desktop, so the folder alone must keep it out.
# It keeps what it opens in the team store; a window is one per store, so the
# second start names the same.
team_url="postgresql://lumetra:$(password_of "$LUMETRA_TEST_DATABASE")@127.0.0.1:$LUMETRA_TEST_TLS_PORT/lumetra"
(cd "$folder" && LUMETRA_DATABASE=$team_url exec wine lumetra.exe "$(winepath -w "$mail/job.mrf")" \
    >"$mail/first.log" 2>&1) &
first=$!
pids+=("$first")
wait_for 120 has_window "Tavolin Lumetra" || fail "no window: $(tail -n 5 "$mail/first.log")"
main=$(window_named "Tavolin Lumetra")
(cd "$mail" && LUMETRA_DATABASE=$team_url timeout 60 wine "C:\\Program Files\\Lumetra\\lumetra.exe" other.mrf \
    >"$mail/second.log" 2>&1) || fail "the second start did not hand over and end"
kill -0 $first 2>/dev/null || fail "the first window ended"
[ "$(window_named "Tavolin Lumetra")" = "$main" ] || fail "the second start opened a window"
sleep 2
xdotool windowfocus --sync "$main" key ctrl+s
wait_for 60 has_window "Save Records" || fail "no Save Records dialog"
sleep 1
xdotool windowfocus --sync "$(window_named "Save Records")" key Return # the suggested name
records_folder=$HOME/Documents/Lumetra/records
wait_for 30 eval 'compgen -G "$records_folder/Record_*.mrf" >/dev/null' \
    || fail "nothing saved in Documents: $(find "$work" -name 'Record_*')"
saved=$(compgen -G "$records_folder/Record_*.mrf")
for made in records reports data; do
    [ ! -e "$folder/$made" ] || fail "the window made $made under Program Files"
done
# The texts of the record on screen come back from the fields: empty for
# none, the note as the editor's HTML.
records_of() {
    "$cli" dump "$1" --json | sed -E -e 's/"noteHtml":("([^"\\]|\\.)*"|null)//g' -e 's/:null/:""/g' \
        -e 's/^\{"records":\[//' -e 's/\]\}$//'
}
[ "$(records_of "$saved")" = "$(records_of "$mail/job.mrf"),$(records_of "$mail/other.mrf")" ] \
    || fail "the saved archive does not hold job.mrf's and other.mrf's records: $saved"
echo "both archives listed in the one window, saved to $(winepath -w "$saved" 2>/dev/null)"
xdotool windowfocus --sync "$main" key alt+f
sleep 0.5
xdotool key x
wait_for 30 eval '! kill -0 $first 2>/dev/null' || fail "the window did not close"

step "installed Lumetra at 150 %"
# A laptop's screen: 1920 x 1080 at 144 dpi. Wine measures every program in
# real pixels; Windows does so only for one that its manifest declares aware of
# DPI, so the manifest is checked as the loader reads it.
Xvfb -displayfd 5 -screen 0 1920x1080x24 -nolisten tcp 5>"$work/display-150" 2>>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display-150" ] && break; sleep 0.1; done
[ -s "$work/display-150" ] || fail "the second Xvfb did not start: $(cat "$work/xvfb.log")"
display_96=$DISPLAY
export DISPLAY=:$(head -n 1 "$work/display-150")
# A fresh server, so that wine measures this display and reads the new DPI.
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
"$wineserver" -w 2>/dev/null || true
scaled=$work/scaled
mkdir -p "$scaled"
"$sim" --records 5 --seed 2026 --no-pacing -o "$scaled/job.bin" 2>/dev/null
"$cli" decode "$scaled/job.bin" -o "$scaled/job.mrf" >/dev/null
(cd "$scaled" && exec env WINEQT_FORCE_STDERR_LOGGING=1 \
    wine "C:\\Program Files\\Lumetra\\lumetra.exe" "$(winepath -w "$scaled/job.mrf")" \
    >"$scaled/app.log" 2>&1) &
app=$!
pids+=($app)
wait_for 120 has_window "Tavolin Lumetra" || fail "no window at 150 %: $(tail -n 5 "$scaled/app.log")"
main=$(window_named "Tavolin Lumetra")
sleep 2
read -r x y w h < <(geometry_of "$main")
echo "window at 150 %: ${w}x$h at $x,$y; $(tr -d '\r' <"$scaled/app.log" | grep -m 1 '^Display')"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1920 ] && [ $((y + h)) -le 1080 ] \
    || fail "the window at 150 % is not on the 1920x1080 screen: ${w}x$h at $x,$y"
# 1.5 times 820 x 671 or taller: the room the panel, the report and the bars
# need, with no scroll bar in the window.
[ "$w" -eq 1230 ] && [ "$h" -ge 1006 ] || fail "the window at 150 % is ${w}x$h, not 1.5 times 820x671"
tr -d '\r' <"$scaled/app.log" | grep -q 'DPI awareness .*declared "PerMonitorV2, PerMonitor"' \
    || fail "the manifest declares no per-monitor DPI awareness: $(tr -d '\r' <"$scaled/app.log" | grep '^Display')"
# Every fiber of the record shown, down to the twelfth, with its PASS (blue) or
# FAIL (red) visible: one band of that ink per row in the window's right half.
import -window "$main" "$scaled/window.png"
convert "$scaled/window.png" -crop "$((w / 2))x$h+$((w / 2))+0" +repage \
    -fill black -opaque white -fuzz 8% -fill white -opaque '#0000ff' -opaque '#ff0000' -fuzz 0 \
    -fill black +opaque white -colorspace gray -scale "1x$h!" -threshold 0 -depth 8 txt:- \
    | awk -F'[ ,:]+' 'NR > 1 { ink = ($0 ~ /#FFFFFF/); if (ink && !before) bands++; before = ink }
        END { print bands + 0 }' >"$scaled/bands"
dump=$("$cli" dump "$scaled/job.mrf" --json)
verdicts=$(grep -o '"verdictText":"\(PASS\|FAIL\)"' <<<"${dump##*\"recordNumber\"}" | wc -l)
[ "$(cat "$scaled/bands")" -eq "$verdicts" ] \
    || fail "at 150 % $(cat "$scaled/bands") of the $verdicts verdicts of the record shown are visible: $scaled/window.png"
echo "at 150 %: all $verdicts verdicts of the record shown visible"
xdotool windowfocus --sync "$main" key alt+f
sleep 0.5
xdotool key x
wait_for 30 eval '! kill -0 $app 2>/dev/null' || fail "the window at 150 % did not close"
# Back to the 96-dpi display, for what follows.
export DISPLAY=$display_96
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
"$wineserver" -w 2>/dev/null || true

step "lumetra-cli.exe against lumetra-cli"
"$sim" --records 64 --seed 7 --no-pacing -o "$work/capture.bin" 2>/dev/null
"$cli" decode "$work/capture.bin" -o "$work/plain.mrf" >/dev/null
"$linux_build/tests/windows/lumetra_withheadertexts" "$work/plain.mrf" "$work/scripts.mrf"
windows_cli="$folder/lumetra-cli.exe"
for command in "decode capture.bin --json" "decode capture.bin --csv" "dump scripts.mrf --json" \
    "dump scripts.mrf --csv"; do
    read -r -a arguments <<<"$command"
    (cd "$work" && "$cli" "${arguments[@]}" >linux.out 2>/dev/null)
    (cd "$work" && wine "$windows_cli" "${arguments[@]}" >windows.out 2>/dev/null) \
        || fail "lumetra-cli.exe $command failed"
    cmp -s "$work/linux.out" "$work/windows.out" \
        || fail "lumetra-cli.exe $command differs: cmp $work/linux.out $work/windows.out"
    echo "lumetra-cli $command: $(wc -c <"$work/windows.out") bytes, the same"
done
# The window kept what it received in its records store (SQLite, deployed
# beside it), where lumetra-cli.exe finds it through the store's FTS5 index.
kept=$(wine "$windows_cli" history --search "Mueller & Son" --json 2>"$work/history.err" \
    | grep -o '"recordNumber"' | wc -l)
[ "$kept" -ge 1 ] || fail "the records store under wine holds nothing the window received"
! grep -q "not indexed" "$work/history.err" \
    || fail "the records store under wine has no search index: $(cat "$work/history.err")"
echo "lumetra-cli history: the window's records are in the store, found through its search index"
# The certification report needs no display there either.
(cd "$work" && wine "$windows_cli" report scripts.mrf -o report.pdf >/dev/null 2>&1) \
    || fail "lumetra-cli.exe report failed"
# Greek and Cyrillic: a prefix without Windows fonts has glyphs for them.
report_text=$(pdftotext "$work/report.pdf" -)
grep -q "ООО «Оптоволокно»" <<<"$report_text" && grep -q "Μπλε Ίνα Α.Ε." <<<"$report_text" \
    || fail "the certification report from lumetra-cli.exe lacks the header texts"
echo "lumetra-cli report: $(pdfinfo "$work/report.pdf" | awk '/^Pages:/ { print $2 }') pages"
# German: the report in the user's language, Qt's own German texts beside the
# programs. Wine takes the user's language from the host's locale, built here
# into the work folder (no CJK font under wine: German only).
step "lumetra-cli.exe report in German"
for language in de fr es zh_CN; do
    [ -f "$folder/qtbase_$language.qm" ] || fail "qtbase_$language.qm is not beside the programs"
done
mkdir -p "$work/locale"
localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" \
    || fail "cannot build the de_DE.UTF-8 locale (package locales)"
(cd "$work" && LOCPATH="$work/locale" LC_ALL= LANG=de_DE.UTF-8 LANGUAGE=de \
    wine "$windows_cli" report scripts.mrf -o bericht.pdf >/dev/null 2>&1) \
    || fail "lumetra-cli.exe report in German failed"
german_text=$(pdftotext "$work/bericht.pdf" -)
for text in Abnahmebericht Gesamtergebnis Prüfgerät "Seite 1 von"; do
    grep -q "$text" <<<"$german_text" || fail "the German report from lumetra-cli.exe lacks \"$text\""
done
echo "lumetra-cli report in German: $(pdfinfo "$work/bericht.pdf" | awk '/^Pages:/ { print $2 }') pages"

step "lumetra-cli.exe job report and job xlsx"
# A job of the window's records, with a JPEG logo (Qt's JPEG plugin beside the
# programs); its name holds a colon, which a Windows file name may not.
convert -size 240x80 xc:'#2060a0' "$work/logo.jpg"
keys=$(wine "$windows_cli" history --json 2>/dev/null | grep -o '"key":"[0-9a-f]*"' | cut -d'"' -f4)
job="Hall 2: North"
(cd "$work" && wine "$windows_cli" job create "$job" --logo logo.jpg >/dev/null 2>&1 \
    && wine "$windows_cli" job ids "$job" --pattern "A{1..6}" >/dev/null 2>&1) \
    || fail "lumetra-cli.exe job create with a JPEG logo failed"
id=0
for key in $(head -n 3 <<<"$keys"); do
    id=$((id + 1))
    wine "$windows_cli" job assign "$job" --record "$key" --id "A$id" >/dev/null 2>&1 \
        || fail "lumetra-cli.exe job assign failed"
done
[ $id -eq 3 ] || fail "the window's store has $id records for the job, not 3"
(cd "$work" && wine "$windows_cli" job report "$job" >/dev/null 2>&1 \
    && wine "$windows_cli" job xlsx "$job" >/dev/null 2>&1) \
    || fail "lumetra-cli.exe job report or job xlsx failed"
job_text=$(pdftotext -raw "$work/Hall 2_ North.pdf" - | tr '\n' ' ')
# Three IDs untested: the job is not complete, whatever the records measured.
for text in "Job verdict (FAIL|INCOMPLETE) " "A4 not tested" "A6 not tested"; do
    grep -Eq "$text" <<<"$job_text" || fail "the job report from lumetra-cli.exe lacks \"$text\""
done
pdfimages -list "$work/Hall 2_ North.pdf" | grep -Eq ' image +240 +80 ' \
    || fail "the job report from lumetra-cli.exe lacks the logo"
sheets=$(/usr/bin/python3 "$source_dir/tests/tools/read-workbook.py" "$work/Hall 2_ North.xlsx" \
    | /usr/bin/python3 -c 'import json, sys; b = json.load(sys.stdin)
print(" ".join("%s:%d" % (s, len(b[s]["rows"])) for s in b["sheets"]))') \
    || fail "the workbook from lumetra-cli.exe does not open"
[ "$sheets" = "Trunks:7 Fibers:37" ] || fail "the workbook from lumetra-cli.exe has $sheets"
echo "lumetra-cli job report: $(pdfinfo "$work/Hall 2_ North.pdf" | awk '/^Pages:/ { print $2 }') pages; job xlsx: $sheets"

step "the team store over TLS, Windows and Linux"
# The server refuses connections without TLS. Linux and Windows programs store
# into it, and each lists what the other stored.
team=$work/team
mkdir -p "$team"
# COM6 for lumetra-cli.exe, added now: the window takes the last port listed.
wine reg add 'HKLM\Software\Wine\Ports' /v COM6 /d "$team/port" /f >/dev/null 2>&1
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
wait_for 30 eval "grep -q COM6 <<<\"\$(wine reg query 'HKLM\\HARDWARE\\DEVICEMAP\\SERIALCOMM' 2>/dev/null)\"" \
    || fail "wine does not list COM6"
password=$(password_of "$LUMETRA_TEST_DATABASE")
ca=$(winepath -w "$LUMETRA_TEST_TLS_CA")
for seed in 41 42 43 44; do
    "$sim" --records 3 --seed $seed --no-pacing -o "$team/$seed.bin" 2>/dev/null
    "$cli" decode "$team/$seed.bin" --json >"$team/$seed.json"
done
# team_port FILE [EMULATOR OPTIONS...]: FILE's bytes to whoever opens $team/port (COM6).
team_port() {
    rm -f "$team/port"
    "$sim" --raw "$1" --no-trailer --pty --link "$team/port" --wait-open --no-pacing --linger 60 \
        "${@:2}" >/dev/null 2>>"$team/sim.log" &
    pids+=($!)
    wait_for 10 test -e "$team/port" || fail "the meter emulator on COM6 did not start"
}
# holds_each JSON EXPECTED...: the history JSON lists every record of the
# EXPECTED exports and archives exactly once, and nothing else.
holds_each() {
    python3 - "$@" <<'EOT'
import json, sys
def records(path):
    rows = json.load(open(path, encoding="utf-8"))["records"]
    # What the history adds of its own (the store's key and time, the same
    # readings looked for in a job rather than in a capture) is not the record.
    for row in rows:
        for field in ("headers", "key", "receivedAt", "suspect"):
            row.pop(field, None)
    return [json.dumps(row, sort_keys=True) for row in rows]
listed = records(sys.argv[1])
expected = [row for path in sys.argv[2:] for row in records(path)]
if sorted(listed) != sorted(expected) or len(set(expected)) != len(expected):
    sys.exit(f"{len(listed)} records listed, {len(expected)} expected")
EOT
}

team_port "$team/41.bin"
"$cli" receive "$team/port" --batches 1 --timeout 60 \
    --database "postgresql://lumetra:$password@127.0.0.1:$LUMETRA_TEST_TLS_PORT/lumetra?sslmode=require" \
    >/dev/null 2>"$team/linux-receive.err" \
    || fail "Linux receive into the team store failed: $(cat "$team/linux-receive.err")"
"$cli" history --database "$LUMETRA_TEST_DATABASE" >"$team/linux-history.json"
(cd "$team" && wine "$windows_cli" history --database "$team_url?sslmode=require" \
    >windows-history.json 2>windows-history.err) \
    || fail "lumetra-cli.exe history of the team store failed: $(cat "$team/windows-history.err")"
cmp -s "$team/linux-history.json" "$team/windows-history.json" \
    || fail "lumetra-cli.exe history differs: diff $team/linux-history.json $team/windows-history.json"
holds_each "$team/windows-history.json" "$team/41.json" "$mail/job.json" "$mail/other.json" \
    || fail "lumetra-cli.exe history does not list the window's and Linux's records"
echo "lumetra-cli.exe history over TLS: the window's and Linux's records, as Linux lists them"

# refused WHAT TEXT URL: lumetra-cli.exe history refused with TEXT, exit code 2.
refused() {
    local status=0
    (cd "$team" && wine "$windows_cli" history --database "$3" >/dev/null 2>refused.err) || status=$?
    local message
    message=$(tr -d '\r' <"$team/refused.err")
    [ $status -eq 2 ] || fail "$1: lumetra-cli.exe exited $status: $message"
    grep -qF "$2" <<<"$message" || fail "$1: not \"$2\": $message"
    echo "$1: $message"
}
refused "without TLS" "no encryption" "$team_url?sslmode=disable"
refused "verify-full, a certificate of another name" 'does not match host name "127.0.0.1"' \
    "$team_url?sslmode=verify-full&sslrootcert=$ca"
verified=$team/verified.json
wine "$windows_cli" history --database "postgresql://lumetra:$password@lumetra-test-server:$LUMETRA_TEST_TLS_PORT/lumetra?hostaddr=127.0.0.1&sslmode=verify-full&sslrootcert=$ca" \
    >"$verified" 2>"$team/verified.err" || fail "verify-full of the server's own name: $(cat "$team/verified.err")"
cmp -s "$verified" "$team/linux-history.json" || fail "verify-full lists other records: $verified"

# lumetra-cli.exe receives through COM6 without sslmode (prefer, so TLS here).
# The first export is stored; then the server hangs, and the second waits on
# this PC while receive goes on and ends within the bound.
cat "$team/42.bin" "$team/43.bin" >"$team/two.bin"
team_port "$team/two.bin" --pause-at "$(stat -c %s "$team/42.bin"):12000"
(cd "$team" && exec wine "$windows_cli" receive COM6 --batches 2 --timeout 60 --database "$team_url" \
    >hung.out 2>hung.err) &
receiver=$!
pids+=($receiver)
wait_for 60 eval '[ "$("$cli" history --database "$LUMETRA_TEST_DATABASE" | grep -o "\"recordNumber\"" | wc -l)" -ge 11 ]' \
    || fail "lumetra-cli.exe receive stored nothing: $(cat "$team/hung.err")"
freeze_server
frozen_at=$SECONDS
status=0
wait_for 60 eval '! kill -0 $receiver 2>/dev/null' || fail "lumetra-cli.exe receive hangs with the server"
wait $receiver || status=$?
took=$((SECONDS - frozen_at))
thaw_server
tr -d '\r' <"$team/hung.err" >"$team/hung.txt"
[ $status -eq 0 ] || fail "lumetra-cli.exe receive exited $status: $(cat "$team/hung.txt")"
grep -q "^batch 2: 3 records" "$team/hung.out" || fail "the second export was not received: $(cat "$team/hung.out")"
grep -q "records are not being kept: the PostgreSQL server stopped answering" "$team/hung.txt" \
    || fail "no word of the server that stopped answering: $(cat "$team/hung.txt")"
# Under 12 s for the second export to come, then the bound of a few seconds.
[ $took -lt 30 ] || fail "lumetra-cli.exe receive ended $took s after the server hung"
waiting=$(find "$WINEPREFIX/drive_c/users" -name 'postgresql-*.pending' | head -n 1)
[ -n "$waiting" ] || fail "the records received while the server hung wait nowhere"
echo "server hung: lumetra-cli.exe receive ended $took s later, the records waiting in $(basename "$waiting")"

# The next start writes what waited, then what it receives; Linux lists each record once.
team_port "$team/44.bin"
(cd "$team" && wine "$windows_cli" receive COM6 --batches 1 --timeout 60 --database "$team_url" \
    >next.out 2>next.err) || fail "lumetra-cli.exe receive after the hang failed: $(cat "$team/next.err")"
"$cli" history --database "$LUMETRA_TEST_DATABASE" >"$team/all.json"
holds_each "$team/all.json" "$team/41.json" "$team/42.json" "$team/43.json" "$team/44.json" \
    "$mail/job.json" "$mail/other.json" || fail "Linux does not list every record once: $team/all.json"
echo "Linux lists the $(grep -o '"recordNumber"' "$team/all.json" | wc -l) records of both, each once"
# No password in any message or file of the Windows side.
for file in "$team"/*.err "$mail"/*.log; do
    ! grep -qF "$password" "$file" || fail "the password is in $file"
done
leaked=$(grep -rlF --binary-files=text "$password" "$WINEPREFIX"/*.reg "$WINEPREFIX/drive_c/users" || true)
[ -z "$leaked" ] || fail "the password is written in $leaked"

step "uninstall"
wine "$folder/Uninstall.exe" /S '_?=C:\Program Files\Lumetra' || fail "the uninstaller failed"
"$wineserver" -w
[ ! -e "$folder/lumetra.exe" ] || fail "the uninstaller left lumetra.exe"
[ -z "$(reg_default "$classes\.mrf")" ] || fail "the uninstaller left .mrf registered"
wine reg query "$classes\\$progid" >/dev/null 2>&1 && fail "the uninstaller left $progid"
echo "windows under wine: all done"
