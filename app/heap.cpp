// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/heap.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace app {

void keepLargeBuffersMapped() {
#ifdef __GLIBC__
    // By default glibc raises its mmap threshold to the size of each mapped block that is freed: after a
    // huge paste, the next one's tens of megabytes would come from the heap and stay resident once freed.
    // A threshold set here is fixed (mallopt(3): setting it ends that adjustment).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void returnFreeHeapPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace app
