# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the end-to-end tests, which start here the servers they need and then run their scenario
# with `drive`. `step` says what the test is doing, and is told when it fails; `work` is a scratch folder;
# at exit every process in orca_pids, helper_pid, bus_pid and xvfb_pid is ended and the scratch folder
# removed.
set -euo pipefail

step="starting Xvfb"
xvfb_pid="" helper_pid="" bus_pid="" orca_pids="" orca_log=""
work=$(mktemp -d)

finish() {
    local status=$?
    local pid
    # Orca first, and gone before its lock is let go: the next run would find it still there.
    for pid in $orca_pids; do
        kill "$pid" 2>/dev/null || continue
        # Orca 48 does not end on SIGTERM.
        for _ in $(seq 20); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
    done
    for pid in $helper_pid $bus_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    done
    if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && [ -n "$step" ]; then
        echo "FAIL at step: $step" >&2
    fi
    [ -n "${SCREEN_READER_LOG:-}" ] && [ -n "$orca_log" ] && cp "$orca_log" "$SCREEN_READER_LOG"
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT
trap 'exit 1' INT TERM

die() {
    echo "$1" >&2
    exit 1
}

# Ends the test as skipped (77, which CTest is told), saying why.
skip() {
    echo "SKIP: $1"
    exit 77
}

# An Xvfb of the test's own, so that nothing else on the machine is driven by mistake: it picks a free
# display itself and tells its number once it accepts clients, so tests started side by side never share
# one. Exports DISPLAY. Usage: start_xvfb GEOMETRY [skip], skip to skip the test where Xvfb cannot start.
start_xvfb() {
    # Made before Xvfb starts, so that reading it cannot come before the background shell has opened it.
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    if ! use_display; then
        [ "${2:-}" = skip ] && skip "no X server could be started"
        die "Xvfb did not start"
    fi
}

# Waits up to ten seconds for the X server just started (xvfb_pid) to write its display number into
# $work/display, and exports DISPLAY; fails when the server ends first or does not tell it.
use_display() {
    local number=""
    for _ in $(seq 200); do
        number=$(cat "$work/display")
        [ -n "$number" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    [ -n "$number" ] || return 1
    export DISPLAY=":$number"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# An X server of Xorg's dummy video driver, for what Xvfb cannot do here: changing the resolution, and
# several monitors. Its one monitor, DUMMY0, is 1280x1024; xrandr sets the others (DUMMY1, ...), whose
# modes are added first. Skips the test, with the reason, where that server cannot start. Exports DISPLAY.
start_xorg_dummy() {
    step="starting Xorg with the dummy driver"
    command -v Xorg >/dev/null || skip "Xorg is not installed (xserver-xorg-core)"
    [ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] ||
        skip "Xorg's dummy video driver is not installed (xserver-xorg-video-dummy)"
    command -v xrandr >/dev/null || skip "xrandr is not installed (x11-xserver-utils)"
    mkdir "$work/xorg.conf.d"
    printf '%s\n' 'Section "Device"' '    Identifier "card"' '    Driver "dummy"' '    VideoRam 65536' 'EndSection' \
        'Section "Monitor"' '    Identifier "monitor"' '    HorizSync 5.0 - 1000.0' '    VertRefresh 5.0 - 200.0' \
        'EndSection' 'Section "Screen"' '    Identifier "screen"' '    Device "card"' '    Monitor "monitor"' \
        '    DefaultDepth 24' '    SubSection "Display"' '        Depth 24' '        Modes "1280x1024"' \
        '        Virtual 2560 1024' '    EndSubSection' 'EndSection' >"$work/xorg.conf"
    : >"$work/display"
    Xorg -noreset -nolisten tcp -displayfd 3 -config "$work/xorg.conf" -configdir "$work/xorg.conf.d" \
        -logfile "$work/xorg.log" 3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    use_display ||
        skip "Xorg with the dummy driver did not start here: $(grep -m1 '(EE)' "$work/xorg.log" 2>/dev/null)"
}

# Starts openbox, a light window manager, on the display, and waits until it manages windows: those
# mapped while it is still starting may stay unmanaged.
start_openbox() {
    step="starting the window manager"
    local ready=$work/openbox-ready
    openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
    helper_pid="${helper_pid:+$helper_pid }$!"
    for _ in $(seq 100); do
        [ -e "$ready" ] && break
        sleep 0.1
    done
    [ -e "$ready" ] || die "openbox did not start"
}

# A D-Bus session bus of the test's own, where the program and Orca find the accessibility bus, which it
# starts when first asked. Exports DBUS_SESSION_BUS_ADDRESS.
start_dbus_session() {
    step="starting the D-Bus session"
    local address=""
    : >"$work/bus"
    # The bus daemons' chatter goes nowhere.
    dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
    bus_pid=$!
    for _ in $(seq 200); do
        address=$(head -n1 "$work/bus")
        [ -n "$address" ] && break
        kill -0 "$bus_pid" 2>/dev/null || break
        sleep 0.05
    done
    [ -n "$address" ] || die "the D-Bus session did not start"
    export DBUS_SESSION_BUS_ADDRESS=$address
}

# Orca, the screen reader, on the D-Bus session, with a home of the test's own that the program started
# after it shares. Speech is on, so that Orca presents everything, but with no synthesizer behind it: each
# utterance only goes to its debug log, $orca_log. No key echo, so that only the program's words are in
# the way. Returns once Orca listens to window events.
start_orca() {
    step="starting Orca"
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
    export XDG_CACHE_HOME=$work/home/cache XDG_RUNTIME_DIR=$work/home/run
    mkdir -p "$XDG_RUNTIME_DIR" "$work/orca"
    chmod 700 "$XDG_RUNTIME_DIR"
    orca_log=$work/orca.log
    cat >"$work/orca/user-settings.conf" <<'EOF'
{"general": {"enableSpeech": true, "speechServerFactory": "", "speechFactoryModules": [],
             "enableBraille": false, "enableKeyEcho": false, "enableSound": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
EOF
    # Orca runs once per user: it refuses to start beside another one, and --replace would kill that one,
    # which may be someone's screen reader. So a test waits for the other runs of Orca tests, and fails
    # rather than touch a foreign Orca.
    exec 9>"${TMPDIR:-/tmp}/allumettes-screen-reader-$(id -u).lock"
    flock -w 300 9 || die "another run of this test held the lock for five minutes"
    for _ in $(seq 50); do  # the last run's Orca may still be on its way out
        pgrep -u "$(id -u)" -x orca >/dev/null || break
        sleep 0.1
    done
    pgrep -u "$(id -u)" -x orca >/dev/null && die "another Orca of this user is running; this test will not stop it"
    # Orca buffers its debug file; on a terminal it writes each line at once, so it gets one from script.
    script -q -f -e -c "exec orca -u '$work/orca' --debug-file=/dev/stdout" "$orca_log" >/dev/null 2>&1 &
    orca_pids=$!
    # Ready once it has said so and listens to window events; Orca 48 says it first, Orca 43 last.
    for _ in $(seq 200); do
        orca_ready 2>/dev/null && break
        sleep 0.1
    done
    orca_ready || die "Orca did not start: $(tail -n 5 "$orca_log")"
    sleep 0.5
    # The only Orca of this user now: none ran before, and the lock keeps other runs of this test out.
    local orca_pid
    orca_pid=$(pgrep -u "$(id -u)" -x orca -n) || die "Orca started but cannot be found"
    orca_pids="$orca_pid $orca_pids"
}

orca_ready() {
    grep -q "SPEECH OUTPUT: 'Screen reader on." "$orca_log" &&
        grep -q "registering listener for: window:activate" "$orca_log"
}

# Runs the end-to-end driver's scenario NAME with the arguments, and ends the test with its status (it
# tells its own failure). Debian's python3, which python3-xlib is installed for: another python3 may
# come first in PATH. Usage: drive NAME [ARGUMENTS...]
drive() {
    step=""
    local status=0
    PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -B "$(dirname "${BASH_SOURCE[0]}")/drive" "$@" || status=$?
    exit "$status"
}
