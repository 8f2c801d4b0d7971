// SPDX-License-Identifier: MIT
// Fuzzes the file-name codec with any bytes as a name: decoded as the listing decodes, shown,
// encoded for a tag and read back, the name keeps every byte, and its encoded form holds nothing
// that would end the attribute, start an entity or change which file the URL names.

#include "filename.h"

#include "require.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

using namespace tagwell;

namespace {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

// Whether `encoded` holds only what may stand in a tag's URL: every "%" starts a %XX, every "&"
// an "&amp;", no quote, "#", "?", ":", "\", control character or lone surrogate.
bool isSafeInTag(QStringView encoded)
{
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const QChar c = encoded[i];
        if (c == u'%') {
            if (i + 2 >= encoded.size() || !isHexDigit(encoded[i + 1])
                || !isHexDigit(encoded[i + 2]))
                return false;
        } else if (c == u'&') {
            if (!encoded.sliced(i).startsWith(u"&amp;"))
                return false;
        } else if (c == u'"' || c == u'#' || c == u'?' || c == u':' || c == u'\\' || c < u' '
                   || c == QChar(0x7F)) {
            return false;
        } else if (c.isHighSurrogate()) {
            if (i + 1 >= encoded.size() || !encoded[i + 1].isLowSurrogate())
                return false;
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString name = decodeFileName(bytes);
    require(fileNameBytes(name) == bytes);

    // Shown, the name is proper text: each escaped byte one U+FFFD, every other character kept.
    const QString shown = displayFileName(name);
    require(shown.size() == name.size());
    for (qsizetype i = 0; i < name.size(); ++i)
        require(shown[i]
                == (escapedByte(name, i) >= 0 ? QChar(QChar::ReplacementCharacter) : name[i]));
    require(QStringView(shown).isValidUtf16());
    // Bytes that are valid UTF-8 decode as Qt decodes them when told to keep a byte-order mark;
    // any others give at least one escaped byte.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString reference = utf8(bytes);
    require(utf8.hasError() == (shown != name));
    if (!utf8.hasError())
        require(name == reference);

    const QString encoded = encodeFileName(name);
    require(encodedFileNameLength(name) == encoded.size());
    require(isSafeInTag(encoded));
    const std::optional<QByteArray> back = decodeTagSource(encoded);
    require(back.has_value());
    require(*back == bytes);

    // Appended after other text, the encoding is the same.
    QString appended = QStringLiteral("<IMG SRC=\"");
    appendEncodedFileName(appended, name);
    require(QStringView(appended).sliced(10) == encoded);
    return 0;
}
