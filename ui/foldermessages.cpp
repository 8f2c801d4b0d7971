// SPDX-License-Identifier: MIT
#include "foldermessages.h"

#include "listingmessage.h"

namespace tagwell::ui {

QString folderFailureMessage(ListingFailure failure, const QString &folder)
{
    if (failure == ListingFailure::NoFolder)
        return QStringLiteral("Choose a folder first: type its path or press Browse...");
    return listingFailureMessage(failure, folder);
}

} // namespace tagwell::ui
