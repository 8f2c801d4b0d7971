// SPDX-License-Identifier: MIT
#include "listingmessage.h"

#include "filename.h"

#include <QCoreApplication>

namespace tagwell {

// Turns a listing failure into one translated sentence, passing the folder's path through
// printableFileName() before it goes in.
QString listingFailureMessage(ListingFailure failure, QStringView folder)
{
    // Both programs say these; %1 is the folder's path as typed.
    switch (failure) {
    case ListingFailure::Missing:
        // The path goes in with the last arg() call, so a folder whose own name holds "%1" is
        // shown unchanged.
        return QCoreApplication::translate("tagwell", "The folder \"%1\" does not exist.")
                .arg(printableFileName(folder));
    case ListingFailure::NotAFolder:
        return QCoreApplication::translate("tagwell", "\"%1\" is not a folder.")
                .arg(printableFileName(folder));
    case ListingFailure::Unreadable:
        return QCoreApplication::translate("tagwell", "The folder \"%1\" cannot be read.")
                .arg(printableFileName(folder));
    case ListingFailure::PathTooLong:
        return QCoreApplication::translate("tagwell", "The folder path \"%1\" is too long.")
                .arg(printableFileName(folder));
    // Without a default case, a compiler that checks enum switches can point out a new failure
    // that has no sentence.
    case ListingFailure::NoFolder:
    case ListingFailure::None:
        break;
    }
    return QString();
}

} // namespace tagwell
