// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints a checksum of what a window shows, so that a test can tell whether two runs drew the same
// pixels without a screenshot tool on the machine.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/x_window.h"

int main(int argc, char** argv) {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    if (const int status = test_support::connectToWindow(argc, argv, connection, window)) return status;
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry) {
        std::fprintf(stderr, "%s: no window %s\n", argv[0], argv[1]);
        return 1;
    }
    xcb_get_image_reply_t* image =
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          geometry->width, geometry->height, ~0u),
                            nullptr);
    if (!image) {
        std::fprintf(stderr, "%s: cannot read the pixels of %s\n", argv[0], argv[1]);
        return 1;
    }
    // FNV-1a over the pixels, with the size in front so that two sizes never agree by chance.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    auto mix = [&hash](std::uint8_t byte) { hash = (hash ^ byte) * 0x100000001b3ULL; };
    for (int shift = 0; shift < 16; shift += 8) {
        mix(static_cast<std::uint8_t>(geometry->width >> shift));
        mix(static_cast<std::uint8_t>(geometry->height >> shift));
    }
    const std::uint8_t* pixels = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    for (int i = 0; i < length; ++i) mix(pixels[i]);
    std::printf("%ux%u %016llx\n", geometry->width, geometry->height, static_cast<unsigned long long>(hash));
    std::free(image);
    std::free(geometry);
    xcb_disconnect(connection);
    return 0;
}
