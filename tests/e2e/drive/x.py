# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later
"""The X client that drives and reads the display named by $DISPLAY: windows by title, their place,
frame and pixels, and keys, text and clicks sent through XTest."""

import hashlib
import re
import time

from Xlib import X, XK, Xatom, display as xdisplay, error, protocol
from Xlib.ext import xtest

from program import fail, wait_until

_display = None


def connect():
    """The connection, opened at first use."""
    global _display
    if _display is None:
        try:
            _display = xdisplay.Display()
        except error.DisplayError as e:
            fail(f"cannot reach the X display: {e}")
        # A window may go while it is looked at: those errors are answered where they matter.
        _display.set_error_handler(lambda *_: None)
    return _display


def root():
    return connect().screen().root


def _atom(name):
    return connect().intern_atom(name)


def title(window):
    """The window's title, "" when it has none or is gone."""
    try:
        name = window.get_full_property(_atom("_NET_WM_NAME"), _atom("UTF8_STRING"))
        if name:
            return name.value.decode("utf-8", "replace")
        name = window.get_wm_name()
        return name if isinstance(name, str) else ""
    except error.XError:
        return ""


def window_manager():
    """The name of the window manager that runs on the display, as it gives it on the root window, or
    None where none runs."""
    try:
        check = root().get_full_property(_atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW)
        if not check or not check.value:
            return None
        # A manager that has gone leaves the property naming a window that no longer exists.
        window = connect().create_resource_object("window", check.value[0])
        own = window.get_full_property(_atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW)
        if not own or own.value[0] != window.id:
            return None
        return title(window) or "unnamed"
    except error.XError:
        return None


def work_area():
    """(left, top, width, height) of the part of the screen that the window manager leaves to windows
    (_NET_WORKAREA, off its panels), or None where it tells none."""
    try:
        area = root().get_full_property(_atom("_NET_WORKAREA"), Xatom.CARDINAL)
    except error.XError:
        return None
    return tuple(area.value[:4]) if area and len(area.value) >= 4 else None


def pid(window):
    try:
        value = window.get_full_property(_atom("_NET_WM_PID"), X.AnyPropertyType)
    except error.XError:
        return None
    return value.value[0] if value else None


def _tree(window):
    try:
        children = window.query_tree().children
    except error.XError:
        return
    for child in children:
        yield child
        yield from _tree(child)


def _shown(window):
    try:
        return window.get_attributes().map_state == X.IsViewable
    except error.XError:
        return False


def windows(title_like=None, of=None):
    """The shown windows whose title matches the regular expression TITLE_LIKE, or of the process OF."""
    found = []
    for window in _tree(root()):
        if of is not None and pid(window) != of:
            continue
        if title_like is not None and not re.search(title_like, title(window)):
            continue
        if _shown(window):
            found.append(window)
    return found


def wait_for_window(title_like, seconds=10):
    """The first shown window whose title matches, once there is one."""
    found = wait_until(lambda: windows(title_like), seconds)
    if not found:
        fail(f'no window titled like "{title_like}" appeared')
    return found[0]


def wait_until_gone(title_like, seconds=10):
    if not wait_until(lambda: not windows(title_like), seconds):
        fail(f'the window titled like "{title_like}" did not go away')


def place(window):
    """(x, y, width, height) of the window's client area on the screen."""
    geometry = window.get_geometry()
    at = root().translate_coords(window, -geometry.border_width, -geometry.border_width)
    return at.x, at.y, geometry.width, geometry.height


def frame(window):
    """(left, right, top, bottom): the window manager's frame around it, 0 without one."""
    try:
        extents = window.get_full_property(_atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
    except error.XError:
        extents = None
    return tuple(extents.value) if extents and len(extents.value) == 4 else (0, 0, 0, 0)


def settled(read, what, seconds=5, pause=0.2, held=0):
    """READ's value once readings PAUSE seconds apart have agreed for HELD seconds, or two of them when
    HELD is 0 (the window may still be placed or drawn once more); fails after SECONDS."""
    deadline = time.monotonic() + seconds
    value, since = read(), time.monotonic()
    while True:
        time.sleep(pause)
        now = read()
        if now != value:
            value, since = now, time.monotonic()
        elif time.monotonic() - since >= held:
            return value
        if time.monotonic() > deadline:
            fail(f"{what} kept changing: {now}")


def framed_place(window):
    """place(window) + frame(window), once settled."""
    return settled(lambda: place(window) + frame(window), f"window {window.id:#x}")


def resting(window, judge, seconds=10, held=0.5):
    """(reading, None) once the window's place(window) + frame(window) is one that JUDGE (which gives
    the reason a reading is wrong, or None) finds right and has stayed so for HELD seconds; else, after
    SECONDS, (the last reading, its reason). A window may be placed more than once (the program places
    it again once the window manager has framed it), so one reading, or two that agree, is not enough."""
    last = {"reading": None, "since": 0.0, "reason": "it was never read"}

    def rests():
        reading = place(window) + frame(window)
        now = time.monotonic()
        if reading != last["reading"]:
            last.update(reading=reading, since=now, reason=judge(reading))
        return last["reason"] is None and now - last["since"] >= held

    wait_until(rests, seconds, every=0.1)
    return last["reading"], last["reason"]


def pixels(window):
    """(width, height, data): what the window shows, 4 bytes a pixel on a 24-bit screen."""
    geometry = window.get_geometry()
    image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    return geometry.width, geometry.height, image.data


def checksum(window):
    """"WIDTHxHEIGHT DIGEST" of what the window shows: the size in it, so that two sizes never agree."""
    width, height, data = pixels(window)
    return f"{width}x{height} {hashlib.sha1(data).hexdigest()[:16]}"


def settled_checksum(window, held=0):
    """The checksum once the window has finished drawing (and has shown the same for HELD seconds)."""
    return settled(lambda: checksum(window), f"the pixels of window {window.id:#x}", seconds=6 + held, held=held)


class Change:
    """What a window shows in an area of its client area (left, top, width, height), as far as it is on
    the screen, read before an action so that the action's effect can be waited for."""

    def __init__(self, window, area):
        self.window = window
        left, top, width, height = area
        at_x, at_y, window_width, window_height = place(window)
        screen = root().get_geometry()
        # Only what lies inside the window and on the screen can be read.
        self.left, self.top = max(left, 0, -at_x), max(top, 0, -at_y)
        self.right = min(left + width, window_width, screen.width - at_x)
        self.bottom = min(top + height, window_height, screen.height - at_y)
        if self.left >= self.right or self.top >= self.bottom:
            fail(f"the area {area} of window {window.id:#x} is off the screen")
        self.before = self.read()

    def read(self):
        try:
            return self.window.get_image(self.left, self.top, self.right - self.left, self.bottom - self.top,
                                         X.ZPixmap, 0xFFFFFFFF).data
        except error.XError:
            return None  # the window is not shown (yet, or any more)

    def wait(self, what, seconds=10):
        """Waits until the area shows something else than before and has finished drawing it; fails
        after SECONDS, naming the area WHAT."""
        if not wait_until(lambda: self.read() not in (None, self.before), seconds, every=0.02):
            fail(f"nothing changed on {what} within {seconds} s")
        return settled(self.read, what, pause=0.05)


def focus(window, seconds=10):
    """Gives the window the keyboard and waits until it has it."""
    d = connect()
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    if not wait_until(lambda: d.get_input_focus().focus == window, seconds):
        fail(f"window {window.id:#x} did not get the keyboard")


def focused():
    return connect().get_input_focus().focus


def has_focus(window, seconds=10):
    """Whether the window has the keyboard within SECONDS (the program or the window manager gives it)."""
    return bool(wait_until(lambda: focused() == window, seconds))


def _flush(delay_ms):
    connect().sync()
    if delay_ms:
        time.sleep(delay_ms / 1000)


def move(x, y):
    """Moves the pointer to (x, y) on the screen."""
    xtest.fake_input(connect(), X.MotionNotify, x=int(x), y=int(y))
    _flush(0)


# Qt takes a second press near the first within its double-click time (400 ms) for a double-click.
DOUBLE_CLICK_SECONDS = 0.5
_last_click = (None, 0.0)  # where the last click was made, and when


def click(x=None, y=None, count=1, delay_ms=0, button=1):
    """COUNT clicks at (x, y) (where the pointer is when not given), DELAY_MS apart. A click where the
    last one was waits for the double-click time to pass since it, so that it stays a click of its own,
    as a person's second click does: COUNT asks for a double-click."""
    global _last_click
    if x is not None:
        move(x, y)
    d = connect()
    pointer = root().query_pointer()
    spot = (pointer.root_x, pointer.root_y)
    # Nothing on the screen tells when a double-click's time has passed: only the clock.
    if spot == _last_click[0]:
        time.sleep(max(0.0, _last_click[1] + DOUBLE_CLICK_SECONDS - time.monotonic()))
    for n in range(count):
        xtest.fake_input(d, X.ButtonPress, button)
        xtest.fake_input(d, X.ButtonRelease, button)
        _flush(delay_ms if n < count - 1 else 0)
    _last_click = (spot, time.monotonic())


def drag(start, by, steps=10, step_ms=10):
    """Presses the first button at START (x, y), moves the pointer BY (dx, dy) in STEPS moves STEP_MS
    apart, as a hand drags, and lets go there."""
    d = connect()
    move(*start)
    xtest.fake_input(d, X.ButtonPress, 1)
    _flush(0)
    for i in range(1, steps + 1):
        time.sleep(step_ms / 1000)
        move(start[0] + by[0] * i // steps, start[1] + by[1] * i // steps)
    xtest.fake_input(d, X.ButtonRelease, 1)
    _flush(0)


def title_bar(window):
    """(x, y) of a spot on the window's title bar, a third of the way along the part on the screen,
    clear of the buttons at its ends; fails when the title bar lies above the screen."""
    left, top, width, _ = place(window)
    _, _, frame_top, _ = frame(window)
    if top - frame_top < 0 or frame_top == 0:
        fail(f"no title bar of window {window.id:#x} is on the screen: its client area starts at {left},{top}")
    return left + min(width, root().get_geometry().width - left) // 3, top - frame_top // 2


_MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", "super": "Super_L"}
_spare = None  # a keycode with no key of its own, for the characters the keyboard has not


def _keysym(name):
    sym = XK.string_to_keysym(name)
    if not sym and len(name) == 1:
        # Latin-1 keysyms are the characters' own codes; the others are Unicode keysyms.
        sym = ord(name) if ord(name) < 0x100 else 0x01000000 | ord(name)
    if not sym:
        fail(f"no key is named {name}")
    return sym


def _keycode(sym):
    """(keycode, needs shift) for the keysym, a spare keycode taking it when no key gives it."""
    global _spare
    d = connect()
    for code, index in d.keysym_to_keycodes(sym):
        if index in (0, 1):
            return code, index == 1
    if _spare is None:
        first = d.display.info.min_keycode
        count = d.display.info.max_keycode - first + 1
        mapping = d.get_keyboard_mapping(first, count)
        _spare = next((first + i for i, syms in enumerate(mapping) if not any(syms)), None)
        if _spare is None:
            fail("the keyboard has no spare key for a character it lacks")
    d.change_keyboard_mapping(_spare, [(sym, sym)])
    d.sync()
    time.sleep(0.05)  # the clients read the new mapping before the key comes
    return _spare, False


def _stroke(codes, key):
    d = connect()
    for code in codes:
        xtest.fake_input(d, X.KeyPress, code)
    xtest.fake_input(d, X.KeyPress, key)
    xtest.fake_input(d, X.KeyRelease, key)
    for code in reversed(codes):
        xtest.fake_input(d, X.KeyRelease, code)


def press(keys, delay_ms=50):
    """Presses each key of KEYS, named as X names them with modifiers in front ("Return",
    "ctrl+q", "shift+Tab space"), DELAY_MS apart."""
    d = connect()
    for key in keys.split():
        *modifiers, name = key.split("+")
        held = [d.keysym_to_keycode(_keysym(_MODIFIERS.get(m, m))) for m in modifiers]
        code, shift = _keycode(_keysym(name))
        if shift:
            held.append(d.keysym_to_keycode(XK.XK_Shift_L))
        _stroke(held, code)
        _flush(delay_ms)


def type_text(text, delay_ms=50):
    """Types TEXT a character at a time, DELAY_MS apart."""
    d = connect()
    for character in text:
        code, shift = _keycode(_keysym("Return" if character == "\n" else character))
        _stroke([d.keysym_to_keycode(XK.XK_Shift_L)] if shift else [], code)
        _flush(delay_ms)


def active_window():
    """The id of the window the window manager calls active (_NET_ACTIVE_WINDOW), or None."""
    value = root().get_full_property(_atom("_NET_ACTIVE_WINDOW"), X.AnyPropertyType)
    return value.value[0] if value and len(value.value) else None


def activate(window, seconds=10):
    """Asks the window manager to make the window active, as a pager does, and waits until it is."""
    d = connect()
    message = protocol.event.ClientMessage(window=window, client_type=_atom("_NET_ACTIVE_WINDOW"),
                                           data=(32, [2, X.CurrentTime, 0, 0, 0]))
    root().send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    d.flush()
    if not wait_until(lambda: active_window() == window.id, seconds):
        fail(f"window {window.id:#x} did not become active")


def lowest_drawn(window):
    """(x, y, width, height) inside the window of the lowest thing drawn on its plain background (the
    colour of its bottom-left pixel): the last rows drawn up to the first blank row above them. The OK
    button of a message box, whose text stands above it, is found so, since its place is Qt's."""
    width, height, data = pixels(window)
    if len(data) != width * height * 4:
        fail(f"cannot read the pixels of window {window.id:#x} as 32 bits each")
    values = memoryview(data).cast("I")
    rows = [[p & 0xFFFFFF for p in values[y * width:(y + 1) * width]] for y in range(height)]
    background = rows[-1][0]
    drawn = [any(p != background for p in row) for row in rows]
    bottom = max((y for y in range(height) if drawn[y]), default=None)
    if bottom is None:
        fail(f"nothing is drawn on window {window.id:#x}")
    top = bottom
    while top > 0 and drawn[top - 1]:
        top -= 1
    columns = [i for row in rows[top:bottom + 1] for i, p in enumerate(row) if p != background]
    return min(columns), top, max(columns) - min(columns) + 1, bottom - top + 1


def dock(left, top, width, height):
    """A desktop panel as docks make one: a window of the dock type at that place (root pixels) that
    reserves with _NET_WM_STRUT_PARTIAL the strip of the screen's top edge when it lies along it, else
    of its bottom edge under it. It lasts as long as the driver's connection."""
    d = connect()
    screen = d.screen()
    panel = root().create_window(left, top, width, height, 0, screen.root_depth, X.InputOutput,
                                   X.CopyFromParent, background_pixel=screen.black_pixel)
    panel.change_property(_atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                          [_atom("_NET_WM_WINDOW_TYPE_DOCK")])
    # left, right, top, bottom, then the start and end of each along its edge.
    if top == 0:
        strut = [0, 0, height, 0, 0, 0, 0, 0, left, left + width - 1, 0, 0]
    else:
        strut = [0, 0, 0, screen.height_in_pixels - top, 0, 0, 0, 0, 0, 0, left, left + width - 1]
    panel.change_property(_atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32, strut)
    # Its place given by the program, so that the window manager keeps it there: USPosition, USSize,
    # PPosition and PSize, then the place and size.
    panel.change_property(Xatom.WM_NORMAL_HINTS, Xatom.WM_SIZE_HINTS, 32,
                          [1 | 2 | 4 | 8, left, top, width, height] + [0] * 13)
    panel.map()
    d.sync()
    return panel


def managed(window, seconds=10):
    """Waits until the window manager lists the window among its clients (_NET_CLIENT_LIST)."""
    def listed():
        clients = root().get_full_property(_atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
        return clients is not None and window.id in clients.value
    if not wait_until(listed, seconds):
        fail(f"the window manager did not take window {window.id:#x} in")


def clipboard_owner():
    """The id of the window that owns the clipboard, 0 when none does."""
    owner = connect().get_selection_owner(_atom("CLIPBOARD"))
    return getattr(owner, "id", owner) or 0


def wm_class(window):
    """The window's WM_CLASS, (instance, class), or None."""
    return window.get_wm_class()


def close(window):
    """Asks the window to close as a window manager's close button does: a WM_DELETE_WINDOW message."""
    d = connect()
    message = protocol.event.ClientMessage(window=window, client_type=_atom("WM_PROTOCOLS"),
                                           data=(32, [_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    d.sync()
