// SPDX-License-Identifier: MIT
#pragma once

namespace tagwell::ui {

// Whether Qt can be left to open the display: a platform is chosen explicitly (the -platform
// argument or QT_QPA_PLATFORM), or a display that the environment (or -display) names answers.
// Qt itself aborts without a display, with advice that does not fit this program.
[[nodiscard]] bool displayUsable(int argc, const char *const *argv);

// What the program says instead, ended by a line break.
[[nodiscard]] const char *noDisplayMessage();

} // namespace tagwell::ui
