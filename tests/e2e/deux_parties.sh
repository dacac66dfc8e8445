#!/usr/bin/env bash
# Two games of the real program on its own Xvfb, driven by real X input: a lost game with one refused
# entry, OUI, a second lost game, NON. Passes when each window appears at its step and the program
# exits with status 0. Usage: deux_parties.sh PATH_OF_THE_PROGRAM
# E2E_SHOTS=DIR keeps screenshots there, during and at the end of each game (needs ImageMagick's import).
set -euo pipefail

programme=${1:?usage: deux_parties.sh PATH_OF_THE_PROGRAM}
[ -x "$programme" ] || { echo "FAIL: $programme is not an executable program" >&2; exit 2; }

etape="starting Xvfb"
xvfb_pid=""
prog_pid=""
journal=$(mktemp)

finir() {
    local status=$?
    local pid
    for pid in $prog_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    done
    if [ "$status" -ne 0 ]; then
        echo "FAIL at step: $etape" >&2
        [ -s "$journal" ] && { echo "--- the program's output:" >&2; cat "$journal" >&2; }
    fi
    rm -f "$journal"
    exit "$status"
}
trap finir EXIT
trap 'exit 1' INT TERM

echec() {
    echo "$1" >&2
    exit 1
}

# Our own display, so that nothing else on the machine is driven by mistake.
affichage=""
for essai in $(seq 0 99); do
    n=$((90 + ($$ + essai) % 100))
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        kill -0 "$xvfb_pid" 2>/dev/null || break
        if DISPLAY=":$n" timeout 2 xdotool getdisplaygeometry >/dev/null 2>&1; then
            affichage=":$n"
            break 2
        fi
        sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
done
[ -n "$affichage" ] || echec "no free display for Xvfb"
export DISPLAY=$affichage
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# The client areas' places on the screen (no window manager), in pixels: twips / 15.
principale_x=454 principale_y=178
dialogue_x=170 dialogue_y=357

# Clicks the middle of a control given by its place and size inside a client area.
cliquer() {
    local ox=$1 oy=$2 left=$3 top=$4 width=$5 height=$6
    # No --sync: it waits forever when the pointer is already there. XTest keeps the order anyway.
    timeout 10 xdotool mousemove $((ox + left + width / 2)) $((oy + top + height / 2)) click 1
    sleep 0.2
}
cliquer_principale() { cliquer "$principale_x" "$principale_y" "$@"; }
joueur() { cliquer_principale 224 8 193 27; }
validation() { cliquer_principale 424 8 89 25; }
toi() { cliquer_principale 16 288 49 33; }
entree() { cliquer_principale 640 240 97 65; }
encore() { cliquer_principale 632 8 105 25; }
oui() { cliquer "$dialogue_x" "$dialogue_y" 48 96 57 41; }
non() { cliquer "$dialogue_x" "$dialogue_y" 144 96 57 41; }

taper() {
    timeout 10 xdotool type --delay 50 "$1"
    sleep 0.2
}

# Waits for a shown window whose title matches; prints its id.
attendre_fenetre() {
    local trouvees
    trouvees=$(timeout 10 xdotool search --sync --onlyvisible --name "$1") ||
        echec "no window titled like \"$1\" appeared"
    echo "${trouvees%%$'\n'*}"
}

attendre_disparition() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echec "the window titled like \"$1\" did not go away"
}

photo() {
    [ -n "${E2E_SHOTS:-}" ] || return 0
    sleep 0.3
    import -window root "$E2E_SHOTS/$1.png"
}

# TOI, then 1 each time: the computer takes 2 four times and then the last match.
une_partie() {
    local numero=$1 nom=$2
    etape="game $numero: waiting for the main window"
    attendre_fenetre "Stratégie mathématique" >/dev/null
    if [ -n "$nom" ]; then
        etape="game $numero: typing the name"
        joueur
        taper "$nom"
    fi
    etape="game $numero: Validation, then TOI"
    validation
    toi
    for tour in 1 2 3 4 5; do
        if [ "$numero" = 1 ] && [ "$tour" = 1 ]; then
            etape="game $numero: the refused entry 3"
            taper 3
            entree
            local boite
            boite=$(attendre_fenetre "^Erreur$")
            etape="game $numero: closing the message box"
            timeout 10 xdotool windowfocus --sync "$boite"
            timeout 10 xdotool key Return
            attendre_disparition "^Erreur$"
        fi
        etape="game $numero: move $tour"
        taper 1
        entree
        entree
        if xdotool search --onlyvisible --name "^(Erreur|Mauvaise entrée)$" >/dev/null 2>&1; then
            echec "a message box refused an entry that should have been accepted"
        fi
        if [ "$tour" = 2 ]; then photo "pendant-$numero"; fi
    done
    photo "partie-$numero"
    etape="game $numero: Suite ou FIN"
    encore
    attendre_fenetre "Rejouer une partie" >/dev/null
    photo "rejouer-$numero"
}

etape="starting the program"
"$programme" >"$journal" 2>&1 &
prog_pid=$!

une_partie 1 "Lou"
etape="OUI"
oui
une_partie 2 ""
etape="NON"
non

etape="waiting for the program to end"
for _ in $(seq 100); do
    kill -0 "$prog_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$prog_pid" 2>/dev/null && echec "the program is still running after NON"
status=0
wait "$prog_pid" || status=$?
prog_pid=""
[ "$status" -eq 0 ] || echec "the program exited with status $status"
echo "PASS: two games, one refused entry, OUI then NON, exit status 0"
