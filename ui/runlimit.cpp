// SPDX-License-Identifier: MIT
#include "runlimit.h"

#include <QLocale>

namespace tagwell::ui {

QString runTooLargeMessage(qsizetype images, qint64 characters, qint64 limit)
{
    // The window's texts are English, so are the digit groups.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString count = images == 1 ? QStringLiteral("1 image")
                                      : QStringLiteral("%1 images").arg(english.toString(images));
    return QStringLiteral("The code for %1 would be %2 characters long, and the code box takes at "
                          "most %3 characters, counting the code already in it. Shorten the File "
                          "location, or use tagwell-print to write the code to a file.")
            .arg(count, english.toString(characters), english.toString(limit));
}

} // namespace tagwell::ui
