// SPDX-License-Identifier: MIT
#include "appicon.h"

#include <QDir>

namespace tagwell::ui {

QIcon applicationIcon()
{
    // The resources hold one folder per size, as the icon theme does: icons/16x16/, icons/22x22/...
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString &size : sizes.entryList(QDir::Dirs))
        icon.addFile(sizes.filePath(size + QStringLiteral("/org.tagwell.Tagwell.png")));
    return icon;
}

} // namespace tagwell::ui
