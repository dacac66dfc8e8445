// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The C library's allocator, where it is glibc's; elsewhere these do nothing.

namespace app {

// From now on every buffer of 128 KiB or more is mapped on its own, and goes back to the system when it is
// freed.
void keepLargeBuffersMapped();

// Hands the heap's free pages back to the system.
void returnFreeHeapPages();

}  // namespace app
