// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/x11.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#ifdef ALLUMETTES_X11
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#endif

namespace desktop::x11 {

#ifdef ALLUMETTES_X11

namespace {

// Null unless the application object exists and runs on Qt's xcb platform; the public functions
// below test for that first and give their answer for "no X11". The connection belongs to Qt: it
// is borrowed here and must not be closed.
xcb_connection_t* connection() {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The first screen in the server's setup data, which is the one whose root the functions below ask
// about. `c` must not be null, so callers test the connection before coming here.
const xcb_screen_t* rootScreen(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

// A reply that frees itself.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb hands out replies made with malloc, which the caller must free. A null reply, from a failed
// request, may be wrapped too: unique_ptr does not call its deleter on null.
template <class Reply>
Owned<Reply> owned(Reply* reply) {
    return {reply, &std::free};
}

// Atoms are the server's for as long as it runs, and every look at a window asks for the same few.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    static std::map<std::pair<xcb_connection_t*, std::string>, xcb_atom_t> known;
    // The connection is part of the key because an atom's number means something only to the
    // server that gave it.
    const auto key = std::make_pair(c, std::string(name));
    if (const auto found = known.find(key); found != known.end()) return found->second;
    const auto reply = owned(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // A failed request is not remembered, so the next call asks again instead of keeping
    // XCB_ATOM_NONE for good.
    if (reply) known.emplace(key, value);
    return value;
}

// Waits for the server's reply. A property that is absent, of another type or not made of 32-bit
// items gives an empty vector, as does a failed request, so callers check the size they expect.
std::vector<std::uint32_t> values32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                    xcb_atom_t type, std::uint32_t most) {
    std::vector<std::uint32_t> values;
    if (property == XCB_ATOM_NONE) return values;
    const auto reply =
        owned(xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, most), nullptr));
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        // The length comes back in bytes, while `most` counts 32-bit values; hence the division by
        // 4.
        values.assign(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }
    return values;
}

bool supported(xcb_connection_t* c, const char* name) {
    const xcb_atom_t wanted = atom(c, name);
    for (const std::uint32_t a :
         values32(c, rootScreen(c)->root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096))
        if (a == wanted) return true;
    return false;
}

// _NET_FRAME_EXTENTS: left, right, top, bottom.
std::optional<QMargins> frameExtents(xcb_connection_t* c, xcb_window_t window) {
    const auto v = values32(c, window, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
    if (v.size() != 4) return std::nullopt;
    // The cap of 16384 keeps a huge published value from turning negative in the cast or
    // overflowing later sums.
    auto at = [&v](std::size_t i) { return static_cast<int>(std::min<std::uint32_t>(v[i], 1u << 14)); };
    // QMargins takes left, top, right, bottom, so the middle values change places: a published 1,
    // 1, 24, 4 becomes left 1, top 24, right 1, bottom 4.
    return QMargins(at(0), at(2), at(1), at(3));
}

}  // namespace

bool available() {
    return connection() != nullptr;
}

QRect desktop() {
    xcb_connection_t* c = connection();
    if (!c) return {};
    const xcb_screen_t* root = rootScreen(c);
    return root ? QRect(0, 0, root->width_in_pixels, root->height_in_pixels) : QRect();
}

std::vector<std::uint32_t> property32(std::uint32_t window, const char* name, Type type, std::uint32_t most) {
    xcb_connection_t* c = connection();
    if (!c) return {};
    if (window == 0) window = rootScreen(c)->root;
    // The numbers in Type are the X protocol's predefined atoms for CARDINAL and WINDOW, so the
    // cast needs no lookup.
    return values32(c, window, atom(c, name), static_cast<xcb_atom_t>(type), most);
}

bool windowManagerRuns() {
    xcb_connection_t* c = connection();
    if (!c) return true;
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto named = values32(c, rootScreen(c)->root, check, XCB_ATOM_WINDOW, 1);
    if (named.size() != 1) return false;
    // A manager that has gone leaves its name on the root: its window is gone with it.
    const auto itself = values32(c, named[0], check, XCB_ATOM_WINDOW, 1);
    // The window must name itself, since its id alone could by now belong to some other window.
    // Reading from a window that is gone fails and leaves `itself` empty.
    return itself.size() == 1 && itself[0] == named[0];
}

bool buttonHeld() {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const auto reply = owned(xcb_query_pointer_reply(c, xcb_query_pointer(c, rootScreen(c)->root), nullptr));
    constexpr std::uint16_t buttons =
        XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
    // The mask also carries the modifier keys, so it is cut down to the five buttons first; Shift
    // alone must not count as a drag.
    return reply && (reply->mask & buttons) != 0;
}

std::optional<WindowPlace> placeOf(const QWidget& window) {
    xcb_connection_t* c = connection();
    // internalWinId() only looks, whereas winId() would create the native window; a widget without
    // one has no place yet.
    if (!c || !window.internalWinId()) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    const xcb_window_t root = rootScreen(c)->root;
    // Translating the client's own (0, 0) to the root gives its place on the desktop however many
    // frame windows lie between.
    const auto at =
        owned(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr));
    const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr));
    if (!at || !tree) return std::nullopt;
    WindowPlace place;
    place.client = QPoint(at->dst_x, at->dst_y);
    // A manager frames a window by giving it a new parent, so a parent other than the root means
    // framed.
    place.framed = tree->parent != root;
    if (!place.framed) return place;
    if (const auto extents = frameExtents(c, id)) {
        place.frame = *extents;
        return place;
    }
    // A manager that does not publish its frames: the frame is the ancestor that lies on the root.
    xcb_window_t frame = tree->parent;
    // Climbs until the parent is the root. The bound of 16 ends the walk whatever the tree looks
    // like, and a failed query leaves the last ancestor reached as the frame.
    for (int depth = 0; depth < 16; ++depth) {
        const auto up = owned(xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr));
        if (!up || up->parent == root || up->parent == XCB_WINDOW_NONE) break;
        frame = up->parent;
    }
    const auto outer = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr));
    const auto inner = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    // The window may vanish between two requests; the place is then still given as framed, with
    // zero margins.
    if (!outer || !inner) return place;
    const int border = outer->border_width;
    const int left = place.client.x() - outer->x;
    const int top = place.client.y() - outer->y;
    // X counts a window's position from the outside of its border but its width without it, so
    // both borders are added. An outer window at x 100, 648 wide with border 1, around a client at
    // x 105, 640 wide, gives left 5 and right 648 + 2 - 5 - 640 = 5.
    place.frame = QMargins(left, top, outer->width + 2 * border - left - inner->width,
                           outer->height + 2 * border - top - inner->height);
    return place;
}

std::optional<QMargins> frameAhead(QWidget& window, int waitMs) {
    xcb_connection_t* c = connection();
    if (!c || !windowManagerRuns() || !supported(c, "_NET_REQUEST_FRAME_EXTENTS")) return std::nullopt;
    // winId() creates the native window if need be: the request has to name one, even before it is
    // shown.
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (const auto known = frameExtents(c, id)) return known;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // Sent to the root with the substructure masks, because that is where a window manager listens
    // for clients' requests.
    xcb_send_event(c, 0, rootScreen(c)->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    // The manager answers by setting the property; the window is not shown yet, so nothing waits on it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    // The property is read at least once, even with a wait of 0. The calling thread is blocked
    // meanwhile, and no Qt events are handled.
    do {
        if (const auto extents = frameExtents(c, id)) return extents;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

namespace {

// Ctrl+Q as the X server sends it: the key that gives q in the keyboard's first two groups, with Control
// and no other modifier that changes a key (Caps Lock and Num Lock are let be).
class ControlQ final : public QAbstractNativeEventFilter {
  public:
    explicit ControlQ(std::function<void()> pressed) : pressed_(std::move(pressed)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit only marks events sent by another client; without the mask those would match
        // no case.
        switch (event->response_type & 0x7f) {
            case XCB_MAPPING_NOTIFY:
                keys_.clear();  // read again at the next key
                return false;
            case XCB_KEY_PRESS: {
                const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
                constexpr std::uint16_t changing =
                    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_1 | XCB_MOD_MASK_4 | XCB_MOD_MASK_5;
                // Num Lock with Control (state 0x14) passes, while Shift with Control (0x05) is
                // left to Qt.
                if (!(key->state & XCB_MOD_MASK_CONTROL) || (key->state & changing) || !givesQ(key->detail))
                    return false;
                // Queued, so that `pressed` runs from the event loop and not inside Qt's event
                // dispatch, where closing windows would be risky.
                QMetaObject::invokeMethod(qGuiApp, pressed_, Qt::QueuedConnection);
                return true;
            }
            default:
                return false;
        }
    }

  private:
    bool givesQ(xcb_keycode_t code) {
        // After a failed read the table holds 256 false entries and is not empty, so it is not
        // read again until the keyboard mapping changes.
        if (keys_.empty()) readKeys();
        return code < keys_.size() && keys_[code];
    }

    void readKeys() {
        keys_.assign(256, false);
        xcb_connection_t* c = connection();
        if (!c) return;
        const xcb_setup_t* setup = xcb_get_setup(c);
        // Both ends count: keycodes 8 to 255 make 248, which fits the request's 8-bit count.
        const int count = setup->max_keycode - setup->min_keycode + 1;
        const auto reply = owned(xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<std::uint8_t>(count)), nullptr));
        if (!reply) return;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply.get());
        const int perCode = reply->keysyms_per_keycode;
        constexpr xcb_keysym_t q = 0x71, Q = 0x51;
        for (int i = 0; i < count; ++i)
            for (int column = 0; column < std::min(perCode, 4); ++column) {
                // The symbols lie keycode by keycode, `perCode` to each. The first four columns
                // are the plain and shifted symbols of groups one and two; a keyboard may have
                // fewer, hence the min above.
                const xcb_keysym_t sym = syms[i * perCode + column];
                if (sym == q || sym == Q) keys_[setup->min_keycode + i] = true;
            }
    }

    std::function<void()> pressed_;
    std::vector<bool> keys_;
};

}  // namespace

void onControlQ(std::function<void()> pressed) {
    static ControlQ* filter = nullptr;
    // A call made before there is a connection leaves `filter` null, so a later one can still
    // install it. Once it is set, further handlers are ignored.
    if (filter || !connection()) return;
    // Kept for the rest of the program: Qt does not take ownership of a native event filter.
    filter = new ControlQ(std::move(pressed));
    QCoreApplication::instance()->installNativeEventFilter(filter);
}

#else

// From here on, each function gives the same answer as its counterpart above does without a
// connection, so callers need no case of their own for such a build.
bool available() {
    return false;
}

QRect desktop() {
    return {};
}

std::vector<std::uint32_t> property32(std::uint32_t, const char*, Type, std::uint32_t) {
    return {};
}

bool windowManagerRuns() {
    return true;
}

bool buttonHeld() {
    return false;
}

std::optional<WindowPlace> placeOf(const QWidget&) {
    return std::nullopt;
}

std::optional<QMargins> frameAhead(QWidget&, int) {
    return std::nullopt;
}

void onControlQ(std::function<void()>) {}

#endif

}  // namespace desktop::x11
