// SPDX-License-Identifier: MIT
#include "tagwell.h"

namespace tagwell {

// Lists the folder's images and generates their tags; when the listing fails, the code stays an
// empty string.
PrintedCode printCode(const QString &folder, const QString &fileLocation, qint16 breakNumber)
{
    PrintedCode printed{ listImages(folder), QString() };
    if (printed.listing.ok())
        printed.code = generateTags(printed.listing.names, fileLocation, breakNumber);
    return printed;
}

} // namespace tagwell
