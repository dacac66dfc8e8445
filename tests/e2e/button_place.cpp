// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints "x y width height" of the lowest thing drawn on a window of one plain colour, inside the
// window: the OK button of a message box, whose text stands above it. A test clicks it by its pixels,
// since the box's layout is Qt's and its style's, not the program's.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/x_window.h"

int main(int argc, char** argv) {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    if (const int status = test_support::connectToWindow(argc, argv, connection, window)) return status;
    int width = 0, height = 0;
    xcb_get_image_reply_t* image = test_support::readPixels(connection, window, argv, width, height);
    if (!image) return 1;
    if (xcb_get_image_data_length(image) != width * height * 4) {
        std::fprintf(stderr, "%s: cannot read the pixels of %s as 32 bits each\n", argv[0], argv[1]);
        return 1;
    }
    const std::uint8_t* data = xcb_get_image_data(image);
    auto pixel = [&](int x, int y) {
        std::uint32_t p = 0;
        std::memcpy(&p, data + (static_cast<std::size_t>(y) * width + x) * 4, 4);
        return p & 0xffffffu;
    };
    const std::uint32_t background = pixel(0, height - 1);
    auto drawn = [&](int y) {
        for (int x = 0; x < width; ++x)
            if (pixel(x, y) != background) return true;
        return false;
    };
    // From the bottom up: the last row drawn, then up to the first blank row above it.
    int bottom = height - 1;
    while (bottom >= 0 && !drawn(bottom)) --bottom;
    int top = bottom;
    while (top > 0 && drawn(top - 1)) --top;
    if (bottom < 0) {
        std::fprintf(stderr, "%s: nothing is drawn on %s\n", argv[0], argv[1]);
        return 1;
    }
    int left = width, right = -1;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < width; ++x)
            if (pixel(x, y) != background) left = std::min(left, x), right = std::max(right, x);
    std::printf("%d %d %d %d\n", left, top, right - left + 1, bottom - top + 1);
    std::free(image);
    xcb_disconnect(connection);
    return 0;
}
