// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace tagwell::ui {

// A modal message with a single OK button and no icon.
void showMessage(QWidget *parent, const QString &title, const QString &text);

} // namespace tagwell::ui
