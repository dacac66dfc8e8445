// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// Clicks a point of the X screen and tells how long the program under it takes to show the click's
// effect: the time from the button's release to the first drawing that touches a given rectangle.
// The X server reports the drawing itself (DAMAGE on the root window), so nothing in the program under
// test is needed. Usage:
//   click_to_paint X Y LEFT TOP WIDTH HEIGHT [TIMEOUT_MS]
// prints the milliseconds and exits 0, or prints "timeout" and exits 1 (2 for a usage or X error).

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Rect {
    int left, top, width, height;
    bool touches(int x, int y, int w, int h) const {
        return x < left + width && left < x + w && y < top + height && top < y + h;
    }
};

int fail(const char* why) {
    std::fprintf(stderr, "click_to_paint: %s\n", why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7 && argc != 8) return fail("usage: click_to_paint X Y LEFT TOP WIDTH HEIGHT [TIMEOUT_MS]");
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const Rect target{std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
    const int timeoutMs = argc == 8 ? std::atoi(argv[7]) : 30000;

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return fail("cannot reach the X server");
    const xcb_query_extension_reply_t* damageExt = xcb_get_extension_data(c, &xcb_damage_id);
    const xcb_query_extension_reply_t* testExt = xcb_get_extension_data(c, &xcb_test_id);
    if (!damageExt || !damageExt->present) return fail("the X server has no DAMAGE extension");
    if (!testExt || !testExt->present) return fail("the X server has no XTEST extension");
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

    const xcb_damage_damage_t damage = xcb_generate_id(c);
    xcb_damage_create(c, damage, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, static_cast<int16_t>(x),
                        static_cast<int16_t>(y), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // A round trip: once it is answered, the server has delivered the release.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    const auto released = std::chrono::steady_clock::now();
    // Drawing reported before the release (the pressed button, a caret) is not the click's effect.
    while (xcb_generic_event_t* stale = xcb_poll_for_event(c)) free(stale);

    const auto deadline = released + std::chrono::milliseconds(timeoutMs);
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            std::unique_ptr<xcb_generic_event_t, decltype(&free)> owned(event, &free);
            if ((event->response_type & 0x7f) != damageExt->first_event + XCB_DAMAGE_NOTIFY) continue;
            const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            const xcb_rectangle_t& a = drawn->area;
            if (!target.touches(a.x, a.y, a.width, a.height)) continue;
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - released)
                    .count();
            std::printf("%.1f\n", ms);
            xcb_disconnect(c);
            return 0;
        }
        if (xcb_connection_has_error(c)) return fail("lost the X server");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        poll(&fd, 1, static_cast<int>(left.count()));
    }
    std::printf("timeout\n");
    xcb_disconnect(c);
    return 1;
}
