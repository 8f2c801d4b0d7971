// SPDX-License-Identifier: MIT
#pragma once

// Where the system's names are UTF-16 (Windows), a name's bytes are its WTF-8 form: UTF-8, with a
// lone surrogate written as the three bytes UTF-8 would give its code point. Every UTF-16 name has
// exactly one such form and comes back from it unchanged, a lone surrogate and a leading U+FEFF
// included; the file-name codec then treats those bytes as it treats any name's bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace tagwell {

[[nodiscard]] QByteArray wtf8FromUtf16(QStringView text);

// The UTF-16 units of WTF-8 bytes, or nothing when the bytes are not WTF-8 (a stray byte, an
// overlong form, a surrogate pair written as two three-byte halves): no UTF-16 name has them.
[[nodiscard]] std::optional<QString> utf16FromWtf8(QByteArrayView bytes);

} // namespace tagwell
