// SPDX-License-Identifier: MIT
#include "heaps.h"

#include <cstdlib> // which tells whether the C library is glibc

#ifdef __GLIBC__
# include <malloc.h>
#endif

namespace tagwell::ui {

void shareOneHeap()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

void releaseFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace tagwell::ui
