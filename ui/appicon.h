// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace tagwell::ui {

// The application icon with a picture for every size the icon theme has, so that a title bar, a
// task bar and a window switcher each get a sharp one.
[[nodiscard]] QIcon applicationIcon();

} // namespace tagwell::ui
