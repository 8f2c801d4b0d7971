// SPDX-License-Identifier: MIT
// Fuzzes the file-name codec with any bytes as a name: decoded as the listing decodes, shown,
// encoded for a tag and read back, the name keeps every byte, its encoded form holds nothing
// that would end the attribute, start an entity or change which file the URL names, nor any
// character that is not seen as itself, and every form of the encoding agrees.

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

// Whether the toolkit's Unicode tables call `c` a control, a format character, a separator or a
// blank other than U+0020: a character that is not seen as itself.
bool isHidden(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return c != U' ';
    default:
        return false;
    }
}

// Whether `encoded` holds only what may stand in a tag's URL: every "%" starts a %XX, every "&"
// an "&amp;", no quote, "#", "?", ":", "\", lone surrogate, character that is not seen as itself
// or blank at the start.
bool isSafeInTag(QStringView encoded)
{
    if (encoded.startsWith(u' '))
        return false;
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
            if (i + 1 >= encoded.size() || !encoded[i + 1].isLowSurrogate()
                || isHidden(QChar::surrogateToUcs4(c, encoded[i + 1])))
                return false;
            ++i;
        } else if (c.isLowSurrogate() || isHidden(c.unicode())) {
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

    // Appended after other text, written in place or as UTF-8, the encoding is the same.
    QString appended = QStringLiteral("<IMG SRC=\"");
    appendEncodedFileName(appended, name);
    require(QStringView(appended).sliced(10) == encoded);
    QString written(encoded.size(), u'-');
    require(writeEncodedFileName(written.data(), name) == written.constData() + written.size());
    require(written == encoded);
    QByteArray encodedUtf8("<IMG SRC=\"");
    appendEncodedFileNameUtf8(encodedUtf8, name);
    require(QByteArrayView(encodedUtf8).sliced(10) == encoded.toUtf8());
    require(encodedUtf8.size() - 10 <= maxEncodedUtf8PerCodeUnit * name.size());
    return 0;
}
