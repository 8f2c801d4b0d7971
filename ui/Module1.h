// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace tagwell::ui {

// Lets the user choose a folder in the platform's folder picker, modal to `owner`, offering only
// folders. It opens at `current` when that names an existing folder, otherwise at the user's home
// folder. Gives the folder's full path in the platform's notation, or the empty text on cancel.
[[nodiscard]] QString PickFolder(QWidget *owner, const QString &title, const QString &current);

} // namespace tagwell::ui
