// SPDX-License-Identifier: MIT
#include "Module1.h"

#include <QDir>
#include <QFileDialog>

namespace tagwell::ui {

QString PickFolder(QWidget *owner, const QString &title)
{
    const QString folder =
            QFileDialog::getExistingDirectory(owner, title, QString(), QFileDialog::ShowDirsOnly);
    return QDir::toNativeSeparators(folder);
}

} // namespace tagwell::ui
