// SPDX-License-Identifier: MIT
#include "runlimit.h"

#include "translators.h"

#include <QCoreApplication>
#include <QLocale>

namespace tagwell::ui {

QString runTooLargeMessage(qsizetype images, qint64 characters, qint64 limit)
{
    // Digits grouped as in the language the message is in.
    const QLocale locale = textLocale();
    // One image has a message of its own, as the English text has no plural forms; the others
    // take the form that their number needs.
    const QString count = images == 1
            //: The one image of a run of tags too long for the code box
            ? QCoreApplication::translate("Messages", "1 image")
            //: The images of a run of tags too long for the code box; %1 is their number
            //: (never 1), with its digits grouped.
            : QCoreApplication::translate("Messages", "%1 images", nullptr, int(images))
                      .arg(locale.toString(images));
    //: %1 is "N images" (translated apart), %2 and %3 are numbers of characters with their
    //: digits grouped. File location is the Options window's box of that name.
    return QCoreApplication::translate(
                   "Messages",
                   "The code for %1 would be %2 characters long, and the code box takes at most "
                   "%3 characters, counting the code already in it. Shorten the File location, or "
                   "use tagwell-print to write the code to a file.")
            .arg(count, locale.toString(characters), locale.toString(limit));
}

} // namespace tagwell::ui
