#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A huge paste into Joueur, Accueil, nbj and nj of the real program on its own Xvfb, through the real X
# clipboard, then a game played to its end and a second one started from the replay dialog. Each box
# takes at most 32,767 UTF-16 code units from the user, cut between two characters, while the prompt
# the program writes after the name is whole; with every box full, and with the caret in that longer
# prompt, the program stays idle while the caret blinks, a click is shown promptly, and resident memory
# stays small.
# Usage: huge_pastes.sh BYTES PROGRAM CLICK_TO_PAINT DESIGN_PLACES
# Prints the figures. HUGE_PASTES_JUDGE=texts judges the texts and the game but not the speed and memory
# (for a sanitizer build); HUGE_PASTES_JUDGE=none only measures (for a program without the limit).
usage="usage: huge_pastes.sh BYTES PROGRAM CLICK_TO_PAINT DESIGN_PLACES"
bytes=${1:?$usage}
program=${2:?$usage}
click_tool=${3:?$usage}
places=${4:?$usage}
judge=${HUGE_PASTES_JUDGE:-all}

# Generous bounds, for a loaded machine: with a megabyte in its boxes the program took 88-100 % of a core
# and 1.3-10 s per click, over 190 MiB; at the limit it takes about 1-6 % (the line edit lays its whole
# text out again on each caret blink) and under 110 ms, 35-70 MiB.
max_cpu_percent=20
max_click_ms=1000
max_resident_mib=150

source "$(dirname "$0")/harness.sh"
start_xvfb 1280x1024x24

# The text: a French sentence with an emoji, whose cut at 32,767 code units would fall between the two
# halves of a surrogate pair; the box must keep the 32,766 units before it.
limit=32767
python3 - "$bytes" "$limit" "$work" <<'EOF'
import sys
size, limit, folder = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
unit = "Zoé joue 😀 "                         # 12 UTF-16 code units, the emoji's high half at 9
lead = "x" * ((limit - 1 - 9) % 12)           # puts a high half at unit index limit - 1
text = lead + unit * (size // len(unit.encode()) + 1)
text = text.encode()[:size].decode(errors="ignore")  # whole characters only
data = text.encode()
units = text.encode("utf-16-le")
kept = units if len(units) <= 2 * limit else units[: 2 * (limit - 1)]
open(folder + "/pasted", "wb").write(data)
open(folder + "/kept", "wb").write(kept.decode("utf-16-le").encode())
# What the program writes with the name is written whole, however long the name is.
choix = kept.decode("utf-16-le") + ", combien d'allumette(s) enlèves-tu ? >>>"
open(folder + "/choix", "wb").write(choix.encode())
EOF

# A control's place: its window's on the screen (no window manager: where the design puts it), then its
# own inside the client area, "x y left top width height" in pixels.
load_places "$places"
place_of() {
    local window
    window=$(window_place "$1") || exit 1
    echo "${window% * *}" "$(control_place "$1" "$2")"
}

centre_of() { echo $(($1 + $3 + $5 / 2)) $(($2 + $4 + $6 / 2)); }
click() {
    timeout 10 xdotool mousemove $(centre_of "$@") click 1
    sleep 0.2
}
joueur() { place_of Tavrine Joueur; }
validation() { place_of Tavrine Envoi; }
accueil() { place_of Tavrine Accueil; }
toi() { place_of Tavrine toi; }
choix() { place_of Tavrine Choix; }
nbj() { place_of Tavrine nbj; }
entree() { place_of Tavrine Entree; }
compteur() { place_of Tavrine Compteur; }
encore() { place_of Tavrine Encore; }
nj() { place_of Rejouer nj; }
oui() { place_of Rejouer oui; }

ticks() { awk '{ print $14 + $15 }' "/proc/$program_pid/stat"; }
resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$program_pid/status"; }

# Waits until the program has used less than a fifth of a core over half a second (at most a minute).
wait_until_idle() {
    local before after
    for _ in $(seq 120); do
        before=$(ticks)
        sleep 0.5
        after=$(ticks)
        [ $((after - before)) -lt 10 ] && return 0
    done
    echo "the program was still busy a minute after: $step" >&2
    [ "$judge" = none ] || exit 1
}

# Pastes the text with Ctrl+V into the box at that place, from another X client, as a person would.
paste_into() {
    click "$@"
    timeout 10 xdotool key ctrl+End
    xclip -quiet -selection clipboard -i "$work/pasted" >/dev/null 2>&1 &
    helper_pid=$!
    sleep 0.3
    timeout 10 xdotool key ctrl+v
    wait_until_idle
    kill "$helper_pid" 2>/dev/null && wait "$helper_pid" 2>/dev/null || true
    helper_pid=""
}

# Copies the whole text of the focused box out through the clipboard and compares it with the kept one,
# or with the file named.
check_text() {
    local name=$1 expected=${2:-$work/kept}
    [ "$judge" = none ] && return 0
    timeout 10 xdotool key ctrl+a ctrl+c
    # A slow build may take a while to own the clipboard: until then it has no text.
    local _ copied=""
    for _ in $(seq 30); do
        sleep 0.3
        timeout 20 xclip -selection clipboard -o >"$work/copied" 2>/dev/null && { copied=yes; break; }
    done
    [ -n "$copied" ] || die "$name: nothing to copy"
    cmp -s "$work/copied" "$expected" ||
        die "$name holds $(wc -c <"$work/copied") bytes, not the $(wc -c <"$expected") expected"
}

idle_cpu() {
    local before after
    before=$(ticks)
    sleep 5
    after=$(ticks)
    echo $(((after - before) * 100 / 5 / $(getconf CLK_TCK)))
}

# Clicks the control at that place and prints the milliseconds until the area named after it is drawn.
time_click() {
    local where=("${@:1:6}") target=("${@:7:6}")
    local x=$((target[0] + target[2])) y=$((target[1] + target[3]))
    "$click_tool" $(centre_of "${where[@]}") "$x" "$y" "${target[4]}" "${target[5]}" 60000 || echo "timeout"
}

figures=""
note() { figures+="$1 "; }

judge_cpu() {
    local where=$1 percent=$2
    note "cpu-idle-$where=${percent}%"
    [ "$judge" != all ] || [ "$percent" -lt "$max_cpu_percent" ] ||
        die "$percent % of a core over five idle seconds with the caret in $where"
}

judge_click() {
    local what=$1 ms=$2
    note "click-$what=${ms}ms"
    [ "$judge" != all ] && return 0
    [ "$ms" != timeout ] || die "the click on $what was not drawn within a minute"
    awk -v ms="$ms" -v max="$max_click_ms" 'BEGIN { exit !(ms < max) }' ||
        die "the click on $what took $ms ms to be drawn"
}

start_program "$program"

step="the paste into Joueur"
paste_into $(joueur)
check_text Joueur
step="Validation"
judge_click Validation "$(time_click $(validation) $(toi))"
wait_until_idle
step="the paste into Accueil"
paste_into $(accueil)

step="TOI"
click $(toi)
wait_until_idle
step="Choix, the name and the prompt"
click $(choix)
check_text Choix "$work/choix"
step="idle with the caret in Choix"
judge_cpu Choix "$(idle_cpu)"
step="the paste into nbj"
paste_into $(nbj)
check_text nbj
step="idle with the caret in nbj"
judge_cpu nbj "$(idle_cpu)"
note "resident=$(($(resident_kib) / 1024))MiB"
[ "$judge" != all ] || [ "$(resident_kib)" -lt $((max_resident_mib * 1024)) ] ||
    die "$(($(resident_kib) / 1024)) MiB resident with every box full"

step="the refused entry"
click $(entree)
box=$(timeout 60 xdotool search --sync --onlyvisible --name "^Erreur$") || die "no refusal box"
timeout 10 xdotool windowfocus --sync "${box%%$'\n'*}" key Return
wait_until_idle

# TOI, then 1 each time: the computer takes 2 four times and then the last match.
for turn in 1 2 3 4 5; do
    step="move $turn"
    click $(nbj)
    timeout 10 xdotool key ctrl+a BackSpace 1
    if [ "$turn" = 1 ]; then
        judge_click move "$(time_click $(entree) $(compteur))"
        wait_until_idle
    else
        click $(entree)
    fi
    # The computer's move.
    sleep 0.4
    click $(entree)
    wait_until_idle
done
step="Suite ou FIN"
click $(encore)
timeout 10 xdotool search --sync --onlyvisible --name "Rejouer une partie" >/dev/null || die "no replay dialog"
step="the paste into nj"
paste_into $(nj)
step="OUI"
click $(oui)
timeout 10 xdotool search --sync --onlyvisible --name "Stratégie mathématique" >/dev/null ||
    die "no main window after OUI"
wait_until_idle
kill -0 "$program_pid" 2>/dev/null || die "the program ended"
note "resident-end=$(($(resident_kib) / 1024))MiB"
echo "$bytes bytes: $figures"
[ "$judge" = none ] || echo "PASS: a paste of $bytes bytes into Joueur, Accueil, nbj and nj, a game to its end, OUI"
