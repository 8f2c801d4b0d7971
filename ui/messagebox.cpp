// SPDX-License-Identifier: MIT
#include "messagebox.h"

#include "metrics.h"

#include <QMessageBox>

namespace tagwell::ui {

void showMessage(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setFont(windowFont());
    box.setTextFormat(Qt::PlainText); // folder names are shown as they are, never as markup
    box.exec();
}

} // namespace tagwell::ui
