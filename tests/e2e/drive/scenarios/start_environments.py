# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""How the real program starts where its environment is hostile, under a window manager: scale factors
no window can have, in both variables; each standard stream closed, and all three; a session bus that
takes the connection and never answers. Every row must show one main window within ten seconds, at the
size its kept factors give, which takes the keyboard, is still there a moment later and closes on
request with status 0; and what it says on standard error must be exactly the row's French lines (with
standard error closed, nothing can be read). Arguments: the program and the design_places program."""

import os
import shutil
import signal
import socket
import subprocess
import time

import places
import servers
import x
from program import Failure, Failures, scratch, step, wait_until

BOUNDS = "un facteur d'échelle va de 1 à 8"
SILENT_BUS = "allumettes : le bus de session D-Bus ne répond pas : le jeu s'ouvre sans lui, donc sans lecteur d'écran."
# Under sanitizers, and on a loaded machine, a start takes a few seconds; a bus waited on takes for ever.
SHOWN_WITHIN = 10


def left_out(variable, value):
    return f"allumettes : {variable}={value} est écarté : {BOUNDS}."


class Row:
    def __init__(self, name, settings=None, closed=(), scale=1, lines=(), bus=None):
        self.name, self.settings, self.closed, self.scale = name, settings or {}, closed, scale
        self.lines = None if 2 in closed else list(lines)  # None: standard error cannot be read
        self.bus = bus  # a function giving the row's bus settings, and what to end after it


def scale_rows():
    rows = []
    # Where Qt 6.4 draws the window cut (0.5), crashes at its first paint (0.001), or maps no window.
    for value in ["0.5", "0.001", "1e-5", "1e-300", "1e10", "1e308", "inf", "nan", "0"]:
        rows.append(Row(f"QT_SCALE_FACTOR={value}", {"QT_SCALE_FACTOR": value},
                        lines=[left_out("QT_SCALE_FACTOR", value)]))
    # Xvfb's one screen is named "screen": by rank and by name.
    for value in ["0.5", "0.001", "1e-5", "1e10", "inf", "screen=0.001", "screen=inf"]:
        rows.append(Row(f"QT_SCREEN_SCALE_FACTORS={value}", {"QT_SCREEN_SCALE_FACTORS": value},
                        lines=[left_out("QT_SCREEN_SCALE_FACTORS", value)]))
    # The usable entry stays for its screen, unsaid when nothing else goes.
    rows.append(Row("a usable pair kept, the other left out", {"QT_SCREEN_SCALE_FACTORS": "screen=2;DUMMY1=1e10"},
                    scale=2, lines=[f"allumettes : QT_SCREEN_SCALE_FACTORS=screen=2;DUMMY1=1e10 devient screen=2 : "
                                    f"{BOUNDS}."]))
    rows.append(Row("a desktop's usable pair", {"QT_SCREEN_SCALE_FACTORS": "screen=2;"}, scale=2))
    return rows


def stream_rows():
    # Qt warns at start when XDG_RUNTIME_DIR is not set: the warning that went into the X connection.
    unset = {"XDG_RUNTIME_DIR": None}
    return [Row("standard error closed", unset, closed=(2,)), Row("standard output closed", unset, closed=(1,)),
            Row("standard input closed", unset, closed=(0,)), Row("all three closed", unset, closed=(0, 1, 2))]


def silent_socket(name, abstract=False):
    """A socket that takes connections and never reads them, as a stopped bus does."""
    listening = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listening.bind("\0" + name if abstract else name)
    listening.listen(16)
    return listening


def bus_rows(runtime):
    def at_path():
        listening = silent_socket(os.path.join(scratch(), "silent-bus"))
        return {"DBUS_SESSION_BUS_ADDRESS": f"unix:path={listening.getsockname()}"}, listening.close

    def abstract():
        name = f"allumettes-silent-bus-{os.getpid()}"
        listening = silent_socket(name, abstract=True)
        return {"DBUS_SESSION_BUS_ADDRESS": f"unix:abstract={name},guid=0123456789abcdef0123456789abcdef"}, \
            listening.close

    def in_runtime_folder():
        # Where libdbus looks when no address is named, as a systemd user session has it.
        listening = silent_socket(os.path.join(runtime, "bus"))

        def end():
            listening.close()
            os.unlink(os.path.join(runtime, "bus"))
        return {"DBUS_SESSION_BUS_ADDRESS": None}, end

    def stopped_daemon():
        daemon, address = servers.bus_daemon()
        daemon.send_signal(signal.SIGSTOP)
        # Reaped with the servers.
        return {"DBUS_SESSION_BUS_ADDRESS": address}, daemon.kill

    rows = [Row("a bus socket that never answers", bus=at_path, lines=[SILENT_BUS]),
            Row("an abstract bus socket that never answers", bus=abstract, lines=[SILENT_BUS]),
            Row("no bus named, the runtime folder's bus silent", bus=in_runtime_folder, lines=[SILENT_BUS])]
    if shutil.which("dbus-daemon"):
        rows.append(Row("a dbus-daemon stopped", bus=stopped_daemon, lines=[SILENT_BUS]))
    else:
        print("note: the row of a stopped dbus-daemon is left out, dbus-daemon is not installed")
    return rows


def environment(runtime, settings):
    env = {k: v for k, v in os.environ.items()
           if k not in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
    # No bus unless the row gives one, so that none is autolaunched; a runtime folder of the run's own.
    env.update({"DBUS_SESSION_BUS_ADDRESS": "disabled:", "XDG_RUNTIME_DIR": runtime})
    for name, value in settings.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


def judge(path, row, env, design_size):
    """What is wrong with the row's start, or None."""
    main = places.titled("Tavrine")
    folder = os.path.join(scratch(), row.name.replace("/", "_").replace(" ", "_"))
    os.mkdir(folder)
    with open(os.path.join(folder, "out"), "wb") as out, open(os.path.join(folder, "err"), "wb") as err:
        game = subprocess.Popen([path], env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                preexec_fn=lambda: [os.close(fd) for fd in row.closed])
    try:
        shown = wait_until(lambda: game.poll() is not None or x.windows(main, of=game.pid), SHOWN_WITHIN)
        if game.poll() is not None:
            return f"the program ended with status {game.returncode} and no window"
        if not shown:
            return f"no window after {SHOWN_WITHIN} s, and the program still runs"
        window = shown[0]
        # The keyboard's focus makes the text box draw its cursor, where a factor of 0.001 crashed.
        try:
            x.focus(window, 5)
        except Failure as failure:
            return str(failure)
        time.sleep(0.5)
        if game.poll() is not None:
            return f"the program ended with status {game.returncode} once its window had the keyboard"
        count = len(x.windows(main, of=game.pid))
        if count != 1:
            return f"{count} main windows"
        size = x.place(window)[2:]
        expected = tuple(round(side * row.scale) for side in design_size)
        if any(abs(a - b) > 1 for a, b in zip(size, expected)):
            return f"the window is {size[0]}x{size[1]}, not {expected[0]}x{expected[1]} (scale {row.scale})"
        x.close(window)
        try:
            status = game.wait(10)
        except subprocess.TimeoutExpired:
            return "the window did not close when asked"
        if status != 0:
            return f"closed, the program ended with status {status}"
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    if row.lines is not None:
        with open(os.path.join(folder, "err"), "rb") as f:
            said = [line for line in f.read().decode("utf-8", "replace").splitlines()
                    if not line.startswith("QStandardPaths:")]
        if said != row.lines:
            return "standard error said:\n  " + "\n  ".join(said) + "\nnot:\n  " + "\n  ".join(row.lines)
    return None


def run(args):
    path, design_places = args
    places.load(design_places)
    design_size = places.window("Tavrine")[2:]
    runtime = os.path.join(scratch(), "runtime")
    os.mkdir(runtime, 0o700)
    failures = Failures()
    for row in scale_rows() + stream_rows() + bus_rows(runtime):
        step(row.name)
        settings, end = row.bus() if row.bus else ({}, None)
        try:
            problem = judge(path, row, environment(runtime, {**row.settings, **settings}), design_size)
        finally:
            if end:
                end()
        if problem:
            failures.add(row.name, problem)
        else:
            print(f"ok: {row.name}", flush=True)
    failures.judge()
    print("PASS: every start showed its one window, and said what it left out")
