// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The start of the small X clients that tests run on one window: the window's id from the command line,
// a connection to the display, and the window's pixels.

#include <xcb/xcb.h>

#include <cstdint>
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

// What the window shows, in the server's format, and its size; nothing (after saying why on the standard
// error) when the window or its pixels cannot be read. The caller frees the reply.
inline xcb_get_image_reply_t* readPixels(xcb_connection_t* connection, xcb_window_t window, char** argv,
                                         int& width, int& height) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry) {
        std::fprintf(stderr, "%s: no window %s\n", argv[0], argv[1]);
        return nullptr;
    }
    width = geometry->width;
    height = geometry->height;
    std::free(geometry);
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height), ~0u),
        nullptr);
    if (!image) std::fprintf(stderr, "%s: cannot read the pixels of %s\n", argv[0], argv[1]);
    return image;
}

}  // namespace test_support
