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
    int width = 0, height = 0;
    xcb_get_image_reply_t* image = test_support::readPixels(connection, window, argv, width, height);
    if (!image) return 1;
    // FNV-1a over the pixels, with the size in front so that two sizes never agree by chance.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    auto mix = [&hash](std::uint8_t byte) { hash = (hash ^ byte) * 0x100000001b3ULL; };
    for (int shift = 0; shift < 16; shift += 8) {
        mix(static_cast<std::uint8_t>(width >> shift));
        mix(static_cast<std::uint8_t>(height >> shift));
    }
    const std::uint8_t* pixels = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    for (int i = 0; i < length; ++i) mix(pixels[i]);
    std::printf("%dx%d %016llx\n", width, height, static_cast<unsigned long long>(hash));
    std::free(image);
    xcb_disconnect(connection);
    return 0;
}
