// SPDX-License-Identifier: MIT
#pragma once

namespace tagwell::ui {

// Has every thread allocate from the one heap the main thread uses. The wrap reads its blocks on
// threads of its own and hands them to the main thread, which frees them; a heap of each thread's
// own would keep the freed room, resident, for that thread alone. Call first thing in main().
void shareOneHeap();

// Hands the free pages of the heap back to the system: what a big job left free is not resident
// when the next one needs memory of its own.
void releaseFreeMemory();

} // namespace tagwell::ui
