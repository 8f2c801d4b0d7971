// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tagwell::ui {

// The most UTF-16 code units the code box may hold after "Print Code". 64 Mi units are 128 MiB of
// text; with the run while it is built, the copy the undo step keeps and the clipboard's UTF-8
// copy, a full box stays near 1 GiB on a machine with a few GB, and every position stays far
// inside the int range that Qt's text layout counts in. A longer run is refused before it is
// built, so that no allocation can fail on the way.
inline constexpr qint64 codeBoxLimit = qint64(64) * 1024 * 1024;

// What "Print Code" says when the run of `images` tags, `characters` long, would take the code
// box past `limit` characters.
[[nodiscard]] QString runTooLargeMessage(qsizetype images, qint64 characters, qint64 limit);

} // namespace tagwell::ui
