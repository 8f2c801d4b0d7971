// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace tagwell::ui {

// A modal message with a single OK button and no icon.
void showMessage(QWidget *parent, const QString &title, const QString &text);

} // namespace tagwell::ui
