// SPDX-License-Identifier: MIT
#include "listingmessage.h"

#include "filename.h"

namespace tagwell {

QString listingFailureMessage(ListingFailure failure, QStringView folder)
{
    switch (failure) {
    case ListingFailure::Missing:
        return QStringLiteral("The folder \"%1\" does not exist.").arg(printableFileName(folder));
    case ListingFailure::NotAFolder:
        return QStringLiteral("\"%1\" is not a folder.").arg(printableFileName(folder));
    case ListingFailure::Unreadable:
        return QStringLiteral("The folder \"%1\" cannot be read.").arg(printableFileName(folder));
    case ListingFailure::PathTooLong:
        return QStringLiteral("The folder path \"%1\" is too long.").arg(printableFileName(folder));
    case ListingFailure::NoFolder:
    case ListingFailure::None:
        break;
    }
    return QString();
}

} // namespace tagwell
