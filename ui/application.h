// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

namespace tagwell::ui {

// The program's title, as its captions and messages show it.
[[nodiscard]] inline QString applicationTitle()
{
    //: The program's name, the main window's and the messages' title; usually kept as it is.
    return QCoreApplication::translate("tagwell", "Tagwell");
}

} // namespace tagwell::ui
