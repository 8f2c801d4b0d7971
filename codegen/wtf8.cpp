// SPDX-License-Identifier: MIT
#include "wtf8.h"

#include "utf8.h"

namespace tagwell {

// Converts UTF-16 that may hold lone surrogates to WTF-8 bytes and back without losing a unit.
// wtf8FromUtf16() joins a surrogate pair into one four-byte character and writes a lone half as
// three bytes. utf16FromWtf8() undoes this and gives nothing for bytes the first could not have
// written, so each text has exactly one byte form.
QByteArray wtf8FromUtf16(QStringView text)
{
    QByteArray out;
    // Three bytes per unit is the most needed, as a pair takes four for its two units.
    out.reserve(text.size() * 3);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        appendUtf8(out, c);
    }
    return out;
}

std::optional<QString> utf16FromWtf8(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    bool afterHighSurrogate = false;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = uchar(bytes[i]);
        int length = 1;
        char32_t c = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0x80) {
            // A continuation byte, 0xC0, 0xC1 or anything above 0xF4 cannot start a character.
            return std::nullopt;
        }
        if (i + length > bytes.size())
            return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const auto next = uchar(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Indexed by length, this refuses overlong forms: E0 80 80 gives 0, below 0x800. The upper
        // bound stops F4 90 80 80, which gives 0x110000.
        const char32_t least[] = { 0, 0, 0x80, 0x800, 0x10000 };
        if (c < least[length] || c > 0x10FFFF)
            return std::nullopt;
        // A pair written as two halves has a four-byte form, which is the only one.
        const bool low = c >= 0xDC00 && c <= 0xDFFF;
        if (low && afterHighSurrogate)
            return std::nullopt;
        afterHighSurrogate = c >= 0xD800 && c <= 0xDBFF;
        if (c >= 0x10000) {
            out.append(QChar(QChar::highSurrogate(c)));
            out.append(QChar(QChar::lowSurrogate(c)));
        } else {
            out.append(QChar(char16_t(c)));
        }
        i += length;
    }
    return out;
}

} // namespace tagwell
