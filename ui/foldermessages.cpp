// SPDX-License-Identifier: MIT
#include "foldermessages.h"

#include "listingmessage.h"

#include <QCoreApplication>

namespace tagwell::ui {

QString folderFailureMessage(ListingFailure failure, const QString &folder)
{
    if (failure == ListingFailure::NoFolder)
        //: Browse... is the main window's button of that name.
        return QCoreApplication::translate(
                "Messages", "Choose a folder first: type its path or press Browse...");
    return listingFailureMessage(failure, folder);
}

} // namespace tagwell::ui
