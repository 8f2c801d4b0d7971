// SPDX-License-Identifier: MIT
#pragma once

// What both wraps (the laid-out one in LineWrapper and the measured one in PlainWrap) must agree
// on, kept apart so that neither includes the other for it.

#include <QtGlobal>

namespace tagwell::ui {

class TextStore;

// How far back wrapping looks for the script and direction that the characters at a line start
// take from the text before them.
inline constexpr qsizetype wrapContextLength = 128;

// Whether wrapping can restart at `pos` without knowing the text before it: at the text's or a
// paragraph's start, or after a blank that ends a run of some script, within
// wrapContextLength.
[[nodiscard]] bool isWrapRestart(const TextStore &text, qsizetype pos);

} // namespace tagwell::ui
