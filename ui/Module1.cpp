// SPDX-License-Identifier: MIT
#include "Module1.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace tagwell::ui {

// Settles the starting folder first, then runs Qt's own folder dialog and converts its answer for
// display.
QString PickFolder(QWidget *owner, const QString &title, const QString &current)
{
    const QFileInfo start(current);
    const QString startFolder =
            !current.isEmpty() && start.isDir() ? start.absoluteFilePath() : QDir::homePath();
    const QString folder =
            QFileDialog::getExistingDirectory(owner, title, startFolder, QFileDialog::ShowDirsOnly);
    // A cancelled dialog gives an empty string, which stays empty here.
    return QDir::toNativeSeparators(folder);
}

} // namespace tagwell::ui
