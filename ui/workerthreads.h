// SPDX-License-Identifier: MIT
#pragma once

namespace tagwell::ui {

// Starts the threads of the toolkit's shared pool once and keeps them for the whole run. The
// toolkit scales and converts large images on that pool and waits for the pieces; a pool thread
// that cannot be started later (memory or threads running short) would leave its piece undone
// and the window waiting for ever. Call once the application object exists.
void keepWorkerThreads();

} // namespace tagwell::ui
