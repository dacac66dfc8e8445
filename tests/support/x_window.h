// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The start of the small X clients that tests run on one window: the window's id from the command line
// and a connection to the display.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace test_support {

// Sets the connection and the window named by argv[1]; returns 0, or the status to exit with after
// saying why on the standard error.
inline int connectToWindow(int argc, char** argv, xcb_connection_t*& connection, xcb_window_t& window) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
        return 2;
    }
    window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 1;
    }
    return 0;
}

}  // namespace test_support
