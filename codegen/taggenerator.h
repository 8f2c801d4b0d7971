// SPDX-License-Identifier: MIT
#pragma once

#include "namelist.h"

#include <QString>
#include <QStringView>

namespace tagwell {

// Writes one image tag per name, in order, each ending in one blank:
//     <IMG SRC="{location}{name}" >          or, on a break image:
//     <IMG SRC="{location}{name}" > <BR>
// with the File location verbatim and the name made safe by encodeFileName(). A Break number k
// of 0 puts no break anywhere, k > 0 one on every k-th image, k < 0 one on every image.
[[nodiscard]] QString generateTags(const NameList &names, QStringView fileLocation,
                                   qint16 breakNumber);

// The exact length, in UTF-16 code units, of what generateTags() gives for the same arguments,
// worked out without building it.
[[nodiscard]] qint64 generatedLength(const NameList &names, QStringView fileLocation,
                                     qint16 breakNumber);

// Writes what generateTags() gives at `out`, which has room for generatedLength() characters,
// so that a caller can build the run where it is to stay; returns the end of what it wrote.
QChar *writeTags(QChar *out, const NameList &names, QStringView fileLocation, qint16 breakNumber);

// Whether every character of what generateTags() gives is at most U+00FF, so that
// writeTagsLatin1() can write it one byte each.
[[nodiscard]] bool generatedIsLatin1(const NameList &names, QStringView fileLocation);
char *writeTagsLatin1(char *out, const NameList &names, QStringView fileLocation,
                      qint16 breakNumber);

// The block of 128 code points that every character beyond ASCII of what generateTags() gives
// lies in (Cyrillic's 0x400, Devanagari's 0x900...; 0x80 for Latin-1 or for none), or 0 where
// no one block holds them. writeTagsInBlock() then writes it one byte each, a character c from
// 0x80 on as the byte c - block + 0x80.
[[nodiscard]] char16_t generatedBlock(const NameList &names, QStringView fileLocation);
char *writeTagsInBlock(char *out, const NameList &names, QStringView fileLocation,
                       qint16 breakNumber, char16_t block);

} // namespace tagwell
