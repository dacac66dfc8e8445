#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Two games played by keyboard alone while Orca reads them: the player first (with one refused entry),
# OUI, then the computer first, NON. Runs on its own Xvfb with a window manager, a private D-Bus session
# and its accessibility bus, and checks what Orca says in its debug file's SPEECH OUTPUT lines: the
# rules, every prompt, every move and count, the message box, the end texts and the replay question.
# Usage: screen_reader.sh PATH_OF_THE_PROGRAM QT_VERSION
# SCREEN_READER_LOG=FILE keeps Orca's whole debug log there.
# Exits 77 (skipped) only when no X server can be started.
set -euo pipefail

program=${1:?usage: screen_reader.sh PATH_OF_THE_PROGRAM QT_VERSION}
qt_version=${2:?usage: screen_reader.sh PATH_OF_THE_PROGRAM QT_VERSION}
[ -x "$program" ] || { echo "FAIL: $program is not an executable program" >&2; exit 2; }

# From Qt 6.8 on every step is announced. Before, a step is told by the description of the control that
# gets the focus; the player's own move leaves the focus on the turn button, so it is heard through
# Orca's "where am I" key (KP_Enter).
announces() { [ "$(printf '%s\n' 6.8 "$qt_version" | sort -V | head -n1)" = 6.8 ]; }

if [ "${SCREEN_READER_INSIDE:-}" != 1 ]; then
    for tool in Xvfb xdotool openbox orca dbus-run-session script flock pgrep; do
        command -v "$tool" >/dev/null ||
            { echo "FAIL: $tool is missing; ./scripts/test installs it" >&2; exit 1; }
    done
    xvfb_pid="" wm_pid=""
    stop() {
        local status=$? pid
        for pid in $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true; done
        exit "$status"
    }
    trap stop EXIT
    trap 'exit 1' INT TERM
    display=""
    for attempt in $(seq 0 99); do
        n=$((190 + ($$ + attempt) % 100))
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            if DISPLAY=":$n" timeout 2 xdotool getdisplaygeometry >/dev/null 2>&1; then
                display=":$n"
                break 2
            fi
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    [ -n "$display" ] || { echo "SKIP: no X server could be started, so Orca cannot be tried" >&2; exit 77; }
    export DISPLAY=$display
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    # Without a window manager nobody gives the main window the keyboard back after a message box.
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    # The bus daemons' chatter goes nowhere; the test's own messages come back on descriptor 3.
    SCREEN_READER_INSIDE=1 dbus-run-session -- "$0" "$@" 3>&2 2>/dev/null
    exit $?
fi

# From here on: inside the private D-Bus session.
exec 2>&3 3>&-
work=$(mktemp -d)
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" "$work/orca"
chmod 700 "$XDG_RUNTIME_DIR"
log=$work/orca.log
step="starting Orca"
script_pid="" orca_pid="" prog_pid=""

# The utterances from line $1 of the log on; an utterance of several lines goes on below its first.
spoken_since() {
    tail -n "+$(($1 + 1))" "$log" 2>/dev/null | tr -d '\r' | awk '
        /^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.[0-9]* - / { speech = sub(/^.* - SPEECH OUTPUT: \047/, "") }
        speech { print }'
}

finish() {
    local status=$?
    local pid
    # Orca must be gone before the lock is let go: the next run would find it still there.
    for pid in $prog_pid $orca_pid $script_pid; do
        kill "$pid" 2>/dev/null || continue
        # Orca 48 does not end on SIGTERM.
        for _ in $(seq 20); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
    done
    if [ "$status" -ne 0 ]; then
        echo "FAIL at step: $step" >&2
        echo "--- what Orca said since the step began:" >&2
        spoken_since "${mark:-0}" | tail -n 40 >&2
        [ -s "$work/program.out" ] && { echo "--- the program's output:" >&2; tail -n 80 "$work/program.out" >&2; }
    fi
    [ -n "${SCREEN_READER_LOG:-}" ] && cp "$log" "$SCREEN_READER_LOG"
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT
trap 'exit 1' INT TERM

die() {
    echo "$1" >&2
    exit 1
}

# Speech is on, so that Orca presents everything, but with no synthesizer behind it: each utterance only
# goes to the debug file. No key echo, so that only the program's words are in the way.
cat >"$work/orca/user-settings.conf" <<'EOF'
{"general": {"enableSpeech": true, "speechServerFactory": "", "speechFactoryModules": [],
             "enableBraille": false, "enableKeyEcho": false, "enableSound": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
EOF
# Orca buffers its debug file; on a terminal it writes each line at once, so it gets one from script.
# Orca runs once per user: it refuses to start beside another one, and --replace would kill that one,
# which may be someone's screen reader. So this test waits for its own other runs, and fails rather than
# touch a foreign Orca.
exec 9>"${TMPDIR:-/tmp}/allumettes-screen-reader-$(id -u).lock"
flock -w 300 9 || die "another run of this test held the lock for five minutes"
for _ in $(seq 50); do  # the last run's Orca may still be on its way out
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    sleep 0.1
done
pgrep -u "$(id -u)" -x orca >/dev/null && die "another Orca of this user is running; this test will not stop it"
script -q -f -e -c "exec orca -u '$work/orca' --debug-file=/dev/stdout" "$log" >/dev/null 2>&1 &
script_pid=$!
# Ready once it has said so and listens to window events; Orca 48 says it first, Orca 43 last.
ready() { grep -q "SPEECH OUTPUT: 'Screen reader on." "$log" && grep -q "registering listener for: window:activate" "$log"; }
for _ in $(seq 200); do
    ready 2>/dev/null && break
    sleep 0.1
done
ready || die "Orca did not start: $(tail -n 5 "$log")"
sleep 0.5
# The only Orca of this user now: none ran before, and the lock keeps other runs of this test out.
orca_pid=$(pgrep -u "$(id -u)" -x orca -n) || die "Orca started but cannot be found"

mark=0
expected_once=()
# Starts a step: what the last one had to say once, it said once; then remembers where this one begins.
begin() {
    local text count
    for text in "${expected_once[@]}"; do
        count=$(spoken_since "$mark" | grep -o -F -- "$text" | wc -l)
        [ "$count" -eq 1 ] || die "said $count times instead of once: $text"
    done
    expected_once=()
    step=$1
    mark=$(wc -l <"$log")
}

# Waits until Orca has said every text since the step began; each should be said exactly once.
hear() {
    local text
    for text in "$@"; do
        # Generous for a loaded machine: a passing run hears each text within a fraction of a second.
        for _ in $(seq 300); do
            spoken_since "$mark" | grep -q -F -- "$text" && break
            sleep 0.1
        done
        spoken_since "$mark" | grep -q -F -- "$text" || die "Orca did not say: $text"
        expected_once+=("$text")
    done
}

press() {
    local key
    for key in "$@"; do
        timeout 10 xdotool key "$key"
        sleep 0.15
    done
}

name=Lucas
player_prompt="$name, combien d'allumette(s) enlèves-tu ? >>>"
computer_prompt="$name, clique sur le bouton pour faire jouer l'ordinateur >>>"
# Every count is written after a blank. The word for a move is plural from 2 on, the word for what is
# left only above 2.
taken_word() { if [ "$1" -ge 2 ]; then echo allumettes; else echo allumette; fi; }
left_sentence() { if [ "$1" -gt 2 ]; then echo "Il ne reste plus que  $1 allumettes !"; else echo "Il ne reste plus que  $1 allumette !"; fi; }

# The player's move of $1 matches with $2 left before it.
player_moves() {
    local take=$1 before=$2
    local after=$((before - take))
    begin "the player takes $take of $before"
    press "$take" Tab
    hear "Clique ici pour confirmer ton nombre !"
    begin "the player's move: $take of $before"
    press space
    [ "$after" -eq 0 ] && return
    announces || press KP_Enter
    hear "$name, tu viens d'enlever  $take  $(taken_word "$take")" "$(left_sentence "$after")" "$computer_prompt"
}

# The computer's move with $left matches before it; leaves in $left how many remain after it.
computer_moves() {
    local before=$left taken
    begin "the computer's move from $before"
    press space
    if [ "$before" -eq 1 ]; then
        left=0
        return
    fi
    hear "Il ne reste plus que  "
    left=$(spoken_since "$mark" | sed -n 's/.*Il ne reste plus que  \([0-9]*\) allumettes\{0,1\} !.*/\1/p' | head -n1)
    taken=$((before - ${left:-before}))
    [ "$taken" -ge 1 ] && [ "$taken" -le 2 ] || die "no count of 1 or 2 fewer than $before after the computer's move"
    hear " Moi, l'ordinateur, j'ai enlevé  $taken $(taken_word "$taken") !" "$(left_sentence "$left")" "$player_prompt"
}

# Goes on from the step that opened the main window: Orca may speak as soon as the window is there.
start_game() {
    local first=$1
    timeout 15 xdotool search --sync --onlyvisible --name "Stratégie mathématique" >/dev/null ||
        die "the main window did not appear"
    hear "Bonjour, quel est ton nom"
    begin "Tab to the name"
    press Tab
    hear "Nom du joueur"
    if [ "$first" = player ]; then
        press L u c a s
    fi
    begin "Tab to Validation"
    press Tab
    hear "Validation"
    begin "Validation"
    press space
    hear "Bonjour $name, il y a 14 allumettes" "toutes les deux à la fois." "$name, choisis qui commence à jouer >>>"
    # From the rules box past the counter, the two pictures and the prompt to the first start button.
    begin "Tab to TOI"
    press Tab Tab Tab Tab Tab
    hear "TOI"
}

end_game() {
    begin "Tab to Suite ou FIN"
    # From the count sentence past the move sentence and the victory box.
    press Tab Tab Tab
    hear "Suite ou FIN"
    begin "Suite ou FIN"
    press space
    hear "Veux-tu rejouer ?" "$name"
}

# Under the sanitizers: with Orca attached, the program built on the current tree ends with 108 bytes
# still allocated inside libQt6Gui (no symbols there; allocated during a click), which the same build
# without a screen reader does not show. Until that is explained, this test leaves leak checking to the
# other end-to-end tests and keeps every other sanitizer check.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
begin "the main window"
"$program" >"$work/program.out" 2>&1 &
prog_pid=$!

# Game 1: the player starts and takes 1 each time; the computer then always leaves 11, 8, 5, 2, and wins.
start_game player
begin "TOI"
press space
hear "$player_prompt"
begin "a refused entry"
press 3 Tab space
hear "Erreur, tu triches !"
begin "closing the message box"
press Return
hear "$player_prompt"
left=14
while [ "$left" -gt 0 ]; do
    player_moves 1 "$left"
    left=$((left - 1))
    computer_moves
done
hear "Hélas, $name a été vaincu(e) par un ordinateur !" "Moi, l'ordinateur, j'ai enlevé la dernière allumette !" \
    "Euréka, moi l'ordinateur, j'ai gagné !" "Suite ou FIN"
end_game
begin "OUI: a fresh main window"
press space

# Game 2: the computer starts; the player leaves it 11, 8, 5 or 2 and wins.
start_game computer
begin "Tab to L'ordinateur"
press Tab
hear "L'ordinateur"
begin "L'ordinateur"
press space
hear "$computer_prompt"
# The focus is on the first match picture now; one step back reaches the turn button.
begin "Shift+Tab to the turn button"
press shift+Tab
hear "Clique ici pour que l'ordinateur joue"
left=14
computer_moves
while [ "$left" -gt 0 ]; do
    take=$(((left - 2) % 3))
    [ "$left" -eq 1 ] && take=1
    player_moves "$take" "$left"
    left=$((left - take))
    [ "$left" -eq 0 ] && break
    computer_moves
done
hear "Moi, $name, j'ai enlevé la dernière allumette !" "Félicitations $name, tu m'as vaincu !" \
    "Euréka, moi $name, j'ai gagné !" "Suite ou FIN"
end_game
begin "NON"
press Tab space
for _ in $(seq 100); do
    kill -0 "$prog_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$prog_pid" 2>/dev/null && die "the program did not end after NON"
wait "$prog_pid" || die "the program ended with a failure status"
prog_pid=""
begin "done"
echo "PASS: Orca said every prompt, move, count and end text of both games"
