// SPDX-License-Identifier: MIT
#include "foldermessages.h"

#include "filename.h"

namespace tagwell::ui {

QString folderFailureMessage(ListingFailure failure, const QString &folder)
{
    const QString path = printableFileName(folder);
    switch (failure) {
    case ListingFailure::NoFolder:
        return QStringLiteral("Choose a folder first: type its path or press Browse...");
    case ListingFailure::Missing:
        return QStringLiteral("The folder \"%1\" does not exist.").arg(path);
    case ListingFailure::NotAFolder:
        return QStringLiteral("\"%1\" is not a folder.").arg(path);
    case ListingFailure::Unreadable:
        return QStringLiteral("The folder \"%1\" cannot be read.").arg(path);
    case ListingFailure::PathTooLong:
        return QStringLiteral("The folder path \"%1\" is too long.").arg(path);
    case ListingFailure::None:
        break;
    }
    return QString();
}

} // namespace tagwell::ui
