// SPDX-License-Identifier: MIT
#pragma once

namespace tagwell::ui {

// Makes QAccessible hand out the code box's screen-reader interface (CodeBoxAccessible) for
// every code box; safe to call repeatedly. The box calls it, without knowing that interface.
void installCodeBoxAccessibility();

} // namespace tagwell::ui
