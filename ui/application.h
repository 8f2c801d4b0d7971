// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tagwell::ui {

// The program's title, as its captions and messages show it.
[[nodiscard]] inline QString applicationTitle()
{
    return QStringLiteral("Tagwell");
}

} // namespace tagwell::ui
