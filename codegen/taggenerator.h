// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tagwell {

// Writes one image tag per name, in order:
//     <IMG SRC="LOCATION NAME" >        or, on a break image,       <IMG SRC="LOCATION NAME" > <BR>
// with the location verbatim and the name made safe by encodeFileName(). A Break number k of 0
// puts no break anywhere, k > 0 one on every k-th image, k < 0 one on every image.
[[nodiscard]] QString generateTags(const QStringList &names, QStringView fileLocation,
                                   qint16 breakNumber);

// The file name as it may stand in the tag's URL: the characters that would end the attribute,
// start an entity or change which file the URL names are percent-encoded ("&" becomes "&amp;");
// a byte escaped by decodeFileName() is written as its own %XX. Everything else is left alone.
[[nodiscard]] QString encodeFileName(QStringView name);

} // namespace tagwell
