// SPDX-License-Identifier: MIT
#include "taggenerator.h"

#include "filename.h"
#include "tagform.h"
#include "textscan.h"

#include <algorithm>
#include <type_traits>

namespace tagwell {

namespace {

using namespace tagform;

constexpr QLatin1StringView tagOpening(opening, openingSize);
constexpr QLatin1StringView tagPlainTail(plainTail, plainTailSize);
constexpr QLatin1StringView tagBreakTail(breakTail, breakTailSize);

} // namespace

qint64 generatedLength(const NameList &names, QStringView fileLocation, qint16 breakNumber)
{
    const qint64 step = breakStep(breakNumber);
    const qint64 breaks = step < 0 ? 0 : names.size() / (step + 1);
    qint64 total = qint64(names.size()) * (openingSize + fileLocation.size() + plainTailSize)
            + breaks * (breakTailSize - plainTailSize);
    QString scratch;
    for (qsizetype i = 0; i < names.size(); ++i)
        total += encodedFileNameLength(names.text(i, scratch));
    return total;
}

namespace {

// A character that is ASCII or lies in the block from `block` on, as one byte.
char inBlock(char16_t c, char16_t block)
{
    return char(c < 0x80 ? c : c - block + 0x80);
}

// The name made safe, as encodeFileName() makes it, in `encoded`.
QStringView encodedName(QStringView name, QString &encoded)
{
    encoded.resize(encodedFileNameLength(name));
    [[maybe_unused]] const QChar *end = writeEncodedFileName(encoded.data(), name);
    Q_ASSERT(end == encoded.constData() + encoded.size());
    return encoded;
}

// No character beyond ASCII so far, which goes with any block.
constexpr char16_t asciiOnly = 1;

// Joins the block of `text`'s characters beyond ASCII to `block`: 0 where they need another.
char16_t joinBlock(char16_t block, QStringView text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            continue;
        // Surrogates are halves of characters, which a byte cannot stand for.
        if (ch.isSurrogate())
            return 0;
        const char16_t own = ch.unicode() & 0xFF80;
        if (block != own && block != asciiOnly)
            return 0;
        block = own;
    }
    return block;
}

// joinBlock() of a name's text read from its bytes, for names of ASCII and two-byte letters (the
// letter of a lead byte lies in the block from (lead & 0x1E) << 6 on): 0 where the bytes hold
// anything else, or a letter of another block, which the text then decides.
char16_t joinBlockOfBytes(char16_t block, QByteArrayView bytes)
{
    const auto *in = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = in + bytes.size();
    while (in != end) {
        const uchar lead = *in++;
        if (lead < 0x80)
            continue;
        if (lead < 0xC2 || lead > 0xDF || in == end || (*in & 0xC0) != 0x80)
            return 0;
        ++in;
        const char16_t own = char16_t((lead & 0x1E) << 6);
        if (block != own && block != asciiOnly)
            return 0;
        block = own;
    }
    return block;
}

template<typename Out>
Out *writeRun(Out *out, const NameList &names, QStringView fileLocation, qint16 breakNumber,
              char16_t block = 0x80)
{
    const qsizetype step = breakStep(breakNumber);
    const auto put = [&](QStringView part) {
        if constexpr (std::is_same_v<Out, char>) {
            for (const QChar c : part)
                *out++ = inBlock(c.unicode(), block);
        } else {
            std::copy(part.begin(), part.end(), out);
            out += part.size();
        }
    };
    const auto putLatin1 = [&out](QLatin1StringView part) {
        std::copy(part.begin(), part.end(), out);
        out += part.size();
    };
    qsizetype nextBreak = step;
    QString scratch;
    for (qsizetype i = 0; i < names.size(); ++i) {
        putLatin1(tagOpening);
        put(fileLocation);
        if constexpr (std::is_same_v<Out, char>) {
            const QStringView name = names.text(i, scratch);
            out = block == 0x80 ? writeEncodedFileNameLatin1(out, name)
                                : writeEncodedFileNameInBlock(out, name, block);
        } else
            out = writeEncodedFileName(out, names.text(i, scratch));
        if (i == nextBreak) {
            putLatin1(tagBreakTail);
            nextBreak += step + 1;
        } else {
            putLatin1(tagPlainTail);
        }
    }
    return out;
}

} // namespace

QChar *writeTags(QChar *out, const NameList &names, QStringView fileLocation, qint16 breakNumber)
{
    return writeRun(out, names, fileLocation, breakNumber);
}

bool generatedIsLatin1(const NameList &names, QStringView fileLocation)
{
    if (!textscan::isLatin1(fileLocation))
        return false;
    QString scratch;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!encodedFileNameIsLatin1(names.text(i, scratch)))
            return false;
    }
    return true;
}

char *writeTagsLatin1(char *out, const NameList &names, QStringView fileLocation,
                      qint16 breakNumber)
{
    Q_ASSERT(generatedIsLatin1(names, fileLocation));
    return writeRun(out, names, fileLocation, breakNumber);
}

char16_t generatedBlock(const NameList &names, QStringView fileLocation)
{
    char16_t block = joinBlock(asciiOnly, fileLocation);
    QString scratch;
    QString encoded;
    for (qsizetype i = 0; i < names.size() && block != 0; ++i) {
        // Most names are told from their bytes, without decoding them.
        if (const char16_t joined = joinBlockOfBytes(block, names.bytes(i)); joined != 0) {
            block = joined;
            continue;
        }
        const QStringView name = names.text(i, scratch);
        // A name's characters are written as themselves or in ASCII: where they fit, so does
        // what is written; where they do not, what is escaped may be the difference.
        if (textscan::isAscii(name))
            continue;
        if (const char16_t joined = joinBlock(block, name); joined != 0)
            block = joined;
        else
            block = joinBlock(block, encodedName(name, encoded));
    }
    return block == asciiOnly ? 0x80 : block;
}

char *writeTagsInBlock(char *out, const NameList &names, QStringView fileLocation,
                       qint16 breakNumber, char16_t block)
{
    Q_ASSERT(block != 0 && generatedBlock(names, fileLocation) == block);
    return writeRun(out, names, fileLocation, breakNumber, block);
}

QString generateTags(const NameList &names, QStringView fileLocation, qint16 breakNumber)
{
    QString out(qsizetype(generatedLength(names, fileLocation, breakNumber)), Qt::Uninitialized);
    [[maybe_unused]] const QChar *end = writeTags(out.data(), names, fileLocation, breakNumber);
    Q_ASSERT(end == out.constData() + out.size());
    return out;
}

} // namespace tagwell
