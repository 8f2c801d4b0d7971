// SPDX-License-Identifier: MIT
#pragma once

// The file-name codec. A name (or path) from the file system is bytes; in the program it is text
// in which every valid UTF-8 sequence is its character and every other byte is a lone surrogate
// U+DC80..U+DCFF, one per byte. The codec turns bytes into that text and back without losing or
// adding a byte, gives the form to show a person and the form written into a tag's URL, and
// reads a tag's URL form back to the bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace tagwell {

// The name's bytes as text; nothing is dropped, a leading U+FEFF included.
[[nodiscard]] QString decodeFileName(QByteArrayView bytes);
// Writes the same text at `out`, which has room for bytes.size() code units (no byte gives more
// than one, except four that give two); returns the end of what it wrote.
char16_t *writeDecodedFileName(char16_t *out, QByteArrayView bytes);

// The inverse of decodeFileName(): the name's bytes. Text that did not come from
// decodeFileName() is written as UTF-8, a lone surrogate that carries no byte as U+FFFD.
[[nodiscard]] QByteArray fileNameBytes(QStringView name);

// The byte kept in the character at `i` when it is a lone surrogate made by decodeFileName(), or
// -1 for any other character, the low half of a surrogate pair included.
[[nodiscard]] int escapedByte(QStringView text, qsizetype i);

// A name fit to show in a list: every escaped byte is shown as U+FFFD.
[[nodiscard]] QString displayFileName(const QString &name);

// A path or name fit to print in a message: control characters (C0, DEL and C1) and escaped
// bytes are written as escapes ("\e", "\n", "\t", "\r", or "\xNN", and a backslash as "\\"), so
// that the text can neither steer a terminal nor forge a line or an escape.
[[nodiscard]] QString printableFileName(QStringView name);

// The file name as it may stand in a tag's URL: the characters that would end the attribute,
// start an entity or change which file the URL names are percent-encoded ("&" becomes "&amp;"),
// and so is every character that is not seen as itself, as the %XX of its UTF-8 bytes: C0 and C1
// controls, the line and paragraph separators, format characters (general category Cf: direction
// controls, zero-width characters, U+FEFF, the soft hyphen and the rest), blanks other than
// U+0020, and a U+0020 that starts the name, which a browser would strip. An escaped byte is
// written as its own %XX. Everything else, letters and marks of any script included, is left
// alone.
[[nodiscard]] QString encodeFileName(QStringView name);
[[nodiscard]] qsizetype encodedFileNameLength(QStringView name);
void appendEncodedFileName(QString &out, QStringView name);
// Writes the same form at `out`, which has room for encodedFileNameLength(name) characters;
// returns the end of what it wrote.
QChar *writeEncodedFileName(QChar *out, QStringView name);
// Whether every character of that form is at most U+00FF; if so, the Latin-1 writer below writes
// it one byte each.
[[nodiscard]] bool encodedFileNameIsLatin1(QStringView name);
char *writeEncodedFileNameLatin1(char *out, QStringView name);
// The same one byte a character for a form whose characters beyond ASCII all lie in the block
// of 128 from `block` on: such a character c is written as c - block + 0x80.
char *writeEncodedFileNameInBlock(char *out, QStringView name, char16_t block);

// The same URL form written as UTF-8 and appended to `out`: for text from decodeFileName() the
// bytes of encodeFileName(name).toUtf8(). A lone surrogate that carries no byte is written as
// U+FFFD, as fileNameBytes() writes it.
void appendEncodedFileNameUtf8(QByteArray &out, QStringView name);

// The most bytes appendEncodedFileNameUtf8() writes for one UTF-16 code unit (a hidden character
// of the BMP as three %XX).
inline constexpr qsizetype maxEncodedUtf8PerCodeUnit = 9;

// The inverse of encodeFileName(): the name's bytes from its form in a tag's URL, or nothing when
// the text holds what no encoded name may hold (a raw quote, control, hidden character or
// leading blank, a lone surrogate, a cut-off or lower-case %XX, a bare "&").
[[nodiscard]] std::optional<QByteArray> decodeTagSource(QStringView source);

} // namespace tagwell
