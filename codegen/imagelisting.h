// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace tagwell {

// The GIF files of one folder, or why they could not be listed.
struct ImageListing
{
    QStringList names; // bare file names, in list order
    QString error; // empty when the folder was listed

    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

// Lists the regular files (or links to them) of `folder` whose names end in ".gif", letter case
// ignored, leaving out folders, hidden files and special files. Nothing is opened but the folder.
// Names are in name order, letter case ignored, ties broken case-sensitively.
[[nodiscard]] ImageListing listImages(const QString &folder);

// Turns a file name's bytes into text. Bytes that are not valid UTF-8 become the lone surrogates
// U+DC80..U+DCFF, one per byte, so that the name's exact bytes can still be told apart and linked.
[[nodiscard]] QString decodeFileName(QByteArrayView bytes);

// The byte kept in the character at `i` when it is a lone surrogate made by decodeFileName(), or
// -1 for any other character, the low half of a surrogate pair included.
[[nodiscard]] int escapedByte(QStringView text, qsizetype i);

// A name fit to show: every escaped byte is shown as U+FFFD.
[[nodiscard]] QString displayFileName(const QString &name);

// The listing's failure texts, PATH being the folder text as given.
[[nodiscard]] QString noFolderMessage();
[[nodiscard]] QString missingFolderMessage(const QString &folder);
[[nodiscard]] QString notAFolderMessage(const QString &folder);
[[nodiscard]] QString unreadableFolderMessage(const QString &folder);

} // namespace tagwell
