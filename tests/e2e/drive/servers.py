# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""The servers a scenario runs on, started for its row and ended with it. A row names them in words:
  xvfb[=WIDTHxHEIGHT]  an Xvfb of its own (1280x1024 unless told)
  xorg-dummy           Xorg's dummy video driver, whose screens change and which has several monitors
  openbox, icewm       a window manager (any name of MANAGERS)
  bus                  a D-Bus session of its own
  orca                 Orca reading the screen, on that session (which it starts)
  xclip                no server: the clipboard tool the scenario runs, needed like one
Each is started in that order whatever the row's order, and exported to the programs the scenario
starts (DISPLAY, DBUS_SESSION_BUS_ADDRESS, a home of the run's own for Orca)."""

import ctypes
import fcntl
import importlib
import os
import select
import shlex
import shutil
import signal
import subprocess
import time

from program import Skip, fail, scratch, step, wait_until

# A window manager: its command line, where {ready} is a file it makes once it manages windows. One
# without {ready} is taken as ready once it names itself on the root window, as the desktop standard has
# every manager do.
MANAGERS = {
    # Windows mapped while openbox is still starting may stay unmanaged: it says when it has started.
    "openbox": ["openbox", "--sm-disable", "--startup", "touch {ready}"],
    "icewm": ["icewm"],
}

# What each word needs: programs on PATH, or files, with the Debian package that brings them.
NEEDS = {
    "xvfb": [("Xvfb", "xvfb")],
    "xorg-dummy": [("Xorg", "xserver-xorg-core"), ("/usr/lib/xorg/modules/drivers/dummy_drv.so",
                                                   "xserver-xorg-video-dummy"), ("xrandr", "x11-xserver-utils")],
    "bus": [("dbus-daemon", "dbus-daemon")],
    # Orca buffers its debug log unless it writes to a terminal: script gives it one.
    "orca": [("orca", "orca"), ("dbus-daemon", "dbus-daemon"), ("script", "util-linux")],
    "xclip": [("xclip", "xclip")],
} | {name: [(name, name)] for name in MANAGERS}

# Xorg's dummy driver: one monitor, DUMMY0, of 1280x1024; xrandr sets the others (DUMMY1, ...), whose
# modes a scenario adds first, on a desktop of up to 3200x1080 (1280x1024 and 1920x1080 side by side).
XORG_CONF = """Section "Device"
    Identifier "card"
    Driver "dummy"
    VideoRam 65536
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "card"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "1280x1024"
        Virtual 3200 1080
    EndSubSection
EndSection
"""

# Orca speaks, so that it presents everything, but with no synthesizer behind it: each utterance only
# goes to its debug log. No key echo, so that only the program's words are in the way.
ORCA_SETTINGS = """{"general": {"enableSpeech": true, "speechServerFactory": "", "speechFactoryModules": [],
             "enableBraille": false, "enableKeyEcho": false, "enableSound": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
"""
# Orca runs once per user: it refuses to start beside another one, and --replace would kill that one,
# which may be someone's screen reader. So runs of this driver take turns through a lock, and wait a while
# for an Orca the lock does not reach (in a chroot, or the user's own) to go, rather than touch it.
ORCA_LOCK = os.path.join(os.environ.get("TMPDIR") or "/tmp", f"allumettes-screen-reader-{os.getuid()}.lock")
LOCK_SECONDS = 300
FOREIGN_ORCA_SECONDS = 120

x_server = None  # the X server's process, once started
manager = None  # the window manager's name, once started
orca_log = None  # the file where Orca writes what it says, once started
_started = []  # (process, what) of every server, in the order started
_lock = None


def parse(text):
    """The row's words, checked: {word: its value or None}."""
    words = {}
    for word in filter(None, text.split(",")):
        name, _, value = word.partition("=")
        if name not in NEEDS:
            fail(f"no server is called {name}; the words are {', '.join(sorted(NEEDS))}")
        words[name] = value or None
    if len(set(words) & set(MANAGERS)) > 1:
        fail("a row runs one window manager at most")
    return words


def missing(words):
    """What the servers of WORDS need and this machine lacks, as "name (Debian package)"."""
    def found(name):
        return os.path.exists(name) if name.startswith("/") else shutil.which(name)

    needed = dict.fromkeys(pair for word in words for pair in NEEDS[word])
    lacking = [f"{name} ({package})" for name, package in needed if not found(name)]
    try:
        importlib.import_module("Xlib.ext.xtest")  # the driver's own X client
    except ImportError:
        lacking.append("python3-xlib (python3-xlib)")
    return lacking


def _die_with_the_driver():
    # Killed by a time-out, the driver could not end them: they get SIGTERM when it goes.
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def _spawn(command, what, log=None, fds=()):
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log or subprocess.DEVNULL,
                               stderr=subprocess.STDOUT if log else subprocess.DEVNULL, pass_fds=fds,
                               preexec_fn=_die_with_the_driver)
    _started.append((process, what))
    return process


def _first_line(fd, process, seconds=10):
    """The first line a server writes on the pipe FD, once it does; "" when it ends or SECONDS pass."""
    text = b""
    deadline = time.monotonic() + seconds
    try:
        while b"\n" not in text and time.monotonic() < deadline:
            if select.select([fd], [], [], 0.1)[0]:
                chunk = os.read(fd, 512)
                if not chunk:
                    break
                text += chunk
            elif process.poll() is not None:
                break
    finally:
        os.close(fd)
    return text.decode().split("\n")[0].strip()


def _start_x(command, what, log):
    """Starts an X server that picks a free display itself and tells its number once it accepts clients,
    so that servers started side by side never share one. Exports DISPLAY; False when it does not start."""
    global x_server
    read, write = os.pipe()
    with open(log, "wb") as out:
        process = _spawn([*command, "-displayfd", str(write)], what, out, fds=(write,))
    os.close(write)
    number = _first_line(read, process)
    if not number:
        return False
    x_server = process
    os.environ["DISPLAY"] = f":{number}"
    # What the calling session may have set would send the programs elsewhere or scale them.
    for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"):
        os.environ.pop(name, None)
    return True


def start_xvfb(screen):
    step("starting Xvfb")
    log = os.path.join(scratch(), "xvfb.log")
    if not _start_x(["Xvfb", "-screen", "0", f"{screen or '1280x1024'}x24", "-nolisten", "tcp"], "Xvfb", log):
        with open(log, errors="replace") as f:
            fail("Xvfb did not start: " + f.read()[-1000:])


def start_xorg_dummy():
    step("starting Xorg with the dummy driver")
    folder = os.path.join(scratch(), "xorg")
    os.makedirs(os.path.join(folder, "conf.d"))
    with open(os.path.join(folder, "xorg.conf"), "w") as f:
        f.write(XORG_CONF)
    log = os.path.join(folder, "xorg.log")
    if not _start_x(["Xorg", "-noreset", "-nolisten", "tcp", "-config", os.path.join(folder, "xorg.conf"),
                     "-configdir", os.path.join(folder, "conf.d"), "-logfile", log], "Xorg", log + ".out"):
        # Where it cannot (no permission to run it, no virtual terminal), the test cannot run here.
        with open(log, errors="replace") if os.path.exists(log) else open(os.devnull) as f:
            error = next((line.strip() for line in f if "(EE)" in line), "no error in its log")
        raise Skip(f"Xorg with the dummy driver did not start here: {error}")


def start_manager(name):
    global manager
    step(f"starting the window manager {name}")
    import x
    ready = os.path.join(scratch(), f"{name}-ready")
    command = [word.replace("{ready}", shlex.quote(ready)) for word in MANAGERS[name]]
    _spawn(command, name)
    told = any("{ready}" in word for word in MANAGERS[name])
    if not wait_until(lambda: os.path.exists(ready) if told else x.window_manager(), 10, every=0.05):
        fail(f"{name} did not start")
    manager = name


def bus_daemon():
    """A D-Bus session daemon of its own, ended with the servers: (its process, its address)."""
    read, write = os.pipe()
    # The bus daemons' chatter goes nowhere.
    process = _spawn(["dbus-daemon", "--session", "--nofork", f"--print-address={write}"], "dbus-daemon",
                     fds=(write,))
    os.close(write)
    address = _first_line(read, process)
    if not address:
        fail("the D-Bus session did not start")
    return process, address


def start_bus():
    step("starting the D-Bus session")
    # Where the program and Orca find the accessibility bus, which the session starts when first asked.
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus_daemon()[1]


def _orcas(name="orca"):
    """The process ids of this user's running Orcas, wherever they run (a chroot's too)."""
    found = []
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{entry}/stat") as f:
                command, state = f.read().rsplit(")", 1)
            if command.split("(", 1)[1] == name and state.split()[0] != "Z" and \
                    os.stat(f"/proc/{entry}").st_uid == os.getuid():
                found.append(int(entry))
        except (OSError, IndexError):
            continue
    return found


def _take_the_orca_lock():
    global _lock
    step("waiting for the screen-reader lock")
    _lock = os.open(ORCA_LOCK, os.O_WRONLY | os.O_CREAT, 0o644)

    def taken():
        try:
            fcntl.flock(_lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return True
        except BlockingIOError:
            return False

    if not taken():
        print(f"another run holds {ORCA_LOCK}: waiting for it, {LOCK_SECONDS} s at most", flush=True)
        if not wait_until(taken, LOCK_SECONDS, every=0.2):
            fail(f"another run of a screen-reader test held {ORCA_LOCK} for {LOCK_SECONDS} s")
    # The last run's Orca may still be on its way out; another may run where the lock does not reach.
    if _orcas() and not wait_until(lambda: not _orcas(), 5, every=0.1):
        print(f"another Orca of this user is running (process {_orcas()}): waiting for it to end, "
              f"{FOREIGN_ORCA_SECONDS} s at most", flush=True)
        if not wait_until(lambda: not _orcas(), FOREIGN_ORCA_SECONDS, every=0.5):
            fail(f"another Orca of this user ran for {FOREIGN_ORCA_SECONDS} s more; this test will not stop it")


def start_orca():
    """Orca, with a home of the run's own that the programs started after it share. Returns once it
    listens to window events."""
    global orca_log
    home = os.path.join(scratch(), "home")
    os.environ.update(HOME=home, XDG_CONFIG_HOME=f"{home}/config", XDG_DATA_HOME=f"{home}/data",
                      XDG_CACHE_HOME=f"{home}/cache", XDG_RUNTIME_DIR=f"{home}/run")
    os.makedirs(f"{home}/run", mode=0o700)
    settings = os.path.join(scratch(), "orca")
    os.makedirs(settings)
    with open(os.path.join(settings, "user-settings.conf"), "w") as f:
        f.write(ORCA_SETTINGS)
    _take_the_orca_lock()
    step("starting Orca")
    orca_log = os.path.join(scratch(), "orca.log")
    command = f"exec orca -u {shlex.quote(settings)} --debug-file=/dev/stdout"
    terminal = _spawn(["script", "-q", "-f", "-e", "-c", command, orca_log], "script")

    def ready():
        try:
            with open(orca_log, errors="replace") as f:
                said = f.read()
        except FileNotFoundError:
            return False
        # Orca 48 says it is on before it listens to windows, Orca 43 after.
        return "SPEECH OUTPUT: 'Screen reader on." in said and "registering listener for: window:activate" in said

    if not wait_until(ready, 20, every=0.1):
        with open(orca_log, errors="replace") as f:
            fail("Orca did not start: " + "".join(f.readlines()[-5:]))
    # Its log tells when it has registered its listeners, not when its loop begins to take events; no
    # line says that in both Orca 43 and 48.
    time.sleep(0.5)
    # The only Orca of this user now: none ran before, and the lock keeps other runs out.
    orca = wait_until(lambda: [pid for pid in _orcas() if _parent(pid) == terminal.pid], 5)
    if not orca:
        fail("Orca started but cannot be found")
    _started.append((orca[0], "orca"))


def _parent(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return int(f.read().rsplit(")", 1)[1].split()[1])
    except OSError:
        return None


def start(words):
    """Starts the servers that WORDS name, skipping (77) with what is missing."""
    lacking = missing(words)
    if lacking:
        raise Skip("missing: " + ", ".join(lacking))
    if "xvfb" in words:
        start_xvfb(words["xvfb"])
    elif "xorg-dummy" in words:
        start_xorg_dummy()
    for name in MANAGERS:
        if name in words:
            start_manager(name)
    if "bus" in words or "orca" in words:
        start_bus()
    if "orca" in words:
        start_orca()


def _end(process, seconds):
    """Ends the process (a Popen or a bare process id), killing it when it outlasts SIGTERM."""
    pid = process if isinstance(process, int) else process.pid
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    if isinstance(process, int):
        if not wait_until(lambda: _parent(pid) is None, seconds, every=0.1):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        return
    try:
        process.wait(seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def stop():
    """Ends every server, the last started first: Orca gone before its lock is let go, or the next run
    would find it still there. SCREEN_READER_LOG=FILE keeps Orca's whole log there."""
    global _lock
    while _started:
        process, what = _started.pop()
        # Orca 48 does not end on SIGTERM.
        _end(process, 2 if what == "orca" else 5)
    if orca_log and os.environ.get("SCREEN_READER_LOG") and os.path.exists(orca_log):
        shutil.copyfile(orca_log, os.environ["SCREEN_READER_LOG"])
    if _lock is not None:
        os.close(_lock)
        _lock = None

