// SPDX-License-Identifier: MIT
#include "codeutf8.h"

#include "textstore.h"

#include <QMimeData>

#include <cstring>

namespace tagwell::ui {

namespace {

// UTF-16 units four to a word, to test eight of them with two words. Each test below holds for
// every unit of the word, whichever order the units have in it.
constexpr quint64 lanes(quint16 unit)
{
    return unit * 0x0001'0001'0001'0001ULL;
}

[[nodiscard]] quint64 loadUnits(const char16_t *s)
{
    quint64 units;
    std::memcpy(&units, s, sizeof units);
    return units;
}

// Four units of at most 0xFF as the low four bytes, on a little-endian machine.
[[nodiscard]] constexpr quint64 narrow(quint64 units)
{
    units = (units | units >> 8) & 0x0000'FFFF'0000'FFFFULL;
    return (units | units >> 16) & 0x0000'0000'FFFF'FFFFULL;
}

// Whether no unit of the word is zero: adding 0x7FFF to the low 15 bits carries into the top bit
// of a unit unless they are all clear, and never out of the unit.
[[nodiscard]] constexpr bool noZeroUnit(quint64 units)
{
    return ((((units & lanes(0x7FFF)) + lanes(0x7FFF)) | units) & lanes(0x8000)) == lanes(0x8000);
}

[[nodiscard]] constexpr bool allAscii(quint64 units)
{
    return (units & lanes(0xFF80)) == 0;
}

// U+0080 to U+07FF, two bytes each.
[[nodiscard]] constexpr bool allTwoBytes(quint64 units)
{
    return (units & lanes(0xF800)) == 0 && noZeroUnit(units & lanes(0x0780));
}

[[nodiscard]] constexpr bool isTwoBytes(char16_t c)
{
    return c >= 0x80 && c < 0x800;
}

// From U+0800 on, three bytes each, but for surrogates and the line separator, which are not
// written as themselves.
[[nodiscard]] constexpr bool allThreeBytes(quint64 units)
{
    return noZeroUnit(units & lanes(0xF800)) && noZeroUnit((units ^ lanes(0xD800)) & lanes(0xF800))
            && noZeroUnit(units ^ lanes(0x2028));
}

[[nodiscard]] constexpr bool isThreeBytes(char16_t c)
{
    return c >= 0x800 && !QChar::isSurrogate(c) && c != 0x2028;
}

// How many of the first `n` units pass `test`, eight at a time where they can be, and then one by
// one.
template<bool (*allOfWord)(quint64), bool (*test)(char16_t)>
[[nodiscard]] Q_ALWAYS_INLINE qsizetype run(const char16_t *s, qsizetype n)
{
    qsizetype i = 0;
    while (i + 8 <= n && allOfWord(loadUnits(s + i)) && allOfWord(loadUnits(s + i + 4)))
        i += 8;
    while (i < n && test(s[i]))
        ++i;
    return i;
}

[[nodiscard]] constexpr bool isAscii(char16_t c)
{
    return c < 0x80;
}

// How many of the first `n` bytes are ASCII, eight at a time where they can be.
qsizetype asciiRun(const char *s, qsizetype n)
{
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 bytes;
        std::memcpy(&bytes, s + i, sizeof bytes);
        if (bytes & 0x8080'8080'8080'8080ULL)
            break;
    }
    while (i < n && uchar(s[i]) < 0x80)
        ++i;
    return i;
}

// How many of the first `n` bytes are from 0x80 on, eight at a time where they can be.
qsizetype highRun(const char *s, qsizetype n)
{
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 bytes;
        std::memcpy(&bytes, s + i, sizeof bytes);
        if ((bytes & 0x8080'8080'8080'8080ULL) != 0x8080'8080'8080'8080ULL)
            break;
    }
    while (i < n && uchar(s[i]) >= 0x80)
        ++i;
    return i;
}

// Adds up the bytes, for the array to be made at its size.
struct Counter
{
    qsizetype size = 0;
    template<typename Unit>
    void ascii(const Unit *, qsizetype n)
    {
        size += n;
    }
    void twoBytes(const char16_t *, qsizetype n) { size += 2 * n; }
    void threeBytes(const char16_t *, qsizetype n) { size += 3 * n; }
    void inBlock(const char *, qsizetype n, char16_t block) { size += (block < 0x800 ? 2 : 3) * n; }
    void put(char32_t c) { size += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }
};

struct Writer
{
    char *out;
    void ascii(const char16_t *s, qsizetype n)
    {
        qsizetype k = 0;
        if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            // Eight at a time: each word's four units, low unit first, packed into four bytes.
            for (; k + 8 <= n; k += 8) {
                const quint64 bytes = narrow(loadUnits(s + k)) | narrow(loadUnits(s + k + 4)) << 32;
                std::memcpy(out + k, &bytes, sizeof bytes);
            }
        }
        for (; k < n; ++k)
            out[k] = char(s[k]);
        out += n;
    }
    void ascii(const char *s, qsizetype n)
    {
        std::memcpy(out, s, size_t(n));
        out += n;
    }
    void twoBytes(const char16_t *s, qsizetype n)
    {
        for (qsizetype k = 0; k < n; ++k) {
            out[2 * k] = char(0xC0 | (s[k] >> 6));
            out[2 * k + 1] = char(0x80 | (s[k] & 0x3F));
        }
        out += 2 * n;
    }
    void threeBytes(const char16_t *s, qsizetype n)
    {
        for (qsizetype k = 0; k < n; ++k) {
            out[3 * k] = char(0xE0 | (s[k] >> 12));
            out[3 * k + 1] = char(0x80 | ((s[k] >> 6) & 0x3F));
            out[3 * k + 2] = char(0x80 | (s[k] & 0x3F));
        }
        out += 3 * n;
    }
    // Bytes from 0x80 on that stand for the characters of `block`, all of one width.
    void inBlock(const char *s, qsizetype n, char16_t block)
    {
        const char16_t offset = block - 0x80;
        if (block < 0x800) {
            for (qsizetype k = 0; k < n; ++k) {
                const char16_t c = uchar(s[k]) + offset;
                out[2 * k] = char(0xC0 | (c >> 6));
                out[2 * k + 1] = char(0x80 | (c & 0x3F));
            }
            out += 2 * n;
            return;
        }
        for (qsizetype k = 0; k < n; ++k) {
            const char16_t c = uchar(s[k]) + offset;
            out[3 * k] = char(0xE0 | (c >> 12));
            out[3 * k + 1] = char(0x80 | ((c >> 6) & 0x3F));
            out[3 * k + 2] = char(0x80 | (c & 0x3F));
        }
        out += 3 * n;
    }
    void put(char32_t c)
    {
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        } else {
            *out++ = char(0xF0 | (c >> 18));
            *out++ = char(0x80 | ((c >> 12) & 0x3F));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
};

// The two pieces as one text: a surrogate pair may be split by the gap.
template<typename Out>
void encode(QStringView first, QStringView second, Out &out)
{
    qsizetype skip = 0; // a low surrogate that starts `second`, taken with the high one before it
    const QStringView pieces[2] = { first, second };
    for (int p = 0; p < 2; ++p) {
        const char16_t *s = pieces[p].utf16();
        const qsizetype n = pieces[p].size();
        for (qsizetype i = p == 0 ? 0 : skip; i < n;) {
            // A run of one width at a time: tags hold long ones, of ASCII and of their names'
            // letters.
            const char16_t c = s[i];
            if (isAscii(c)) {
                const qsizetype length = run<allAscii, isAscii>(s + i, n - i);
                out.ascii(s + i, length);
                i += length;
                continue;
            }
            if (isTwoBytes(c)) {
                const qsizetype length = run<allTwoBytes, isTwoBytes>(s + i, n - i);
                out.twoBytes(s + i, length);
                i += length;
                continue;
            }
            if (isThreeBytes(c)) {
                const qsizetype length = run<allThreeBytes, isThreeBytes>(s + i, n - i);
                out.threeBytes(s + i, length);
                i += length;
                continue;
            }
            ++i;
            if (c == 0x2028) {
                // A line end typed within a paragraph, a line end like any other outside.
                out.put(U'\n');
            } else if (QChar::isHighSurrogate(c)) {
                const bool inThis = i < n;
                const char16_t next = inThis          ? s[i]
                        : p == 0 && !second.isEmpty() ? second[0].unicode()
                                                      : 0;
                if (QChar::isLowSurrogate(next)) {
                    out.put(QChar::surrogateToUcs4(c, next));
                    if (inThis)
                        ++i;
                    else
                        skip = 1;
                } else {
                    out.put(U'?');
                }
            } else if (QChar::isLowSurrogate(c)) {
                out.put(U'?');
            } else {
                out.put(c);
            }
        }
    }
}

// Bytes that stand for ASCII and the characters of one block: no surrogate, and the line
// separator only where the block is the one that holds it.
template<typename Out>
void encode(ByteView first, ByteView second, Out &out)
{
    const char16_t block = first.block();
    for (const ByteView piece : { first, second }) {
        const char *s = piece.bytes().data();
        const qsizetype n = piece.size();
        for (qsizetype i = 0; i < n;) {
            if (const qsizetype run = asciiRun(s + i, n - i); run > 0) {
                out.ascii(s + i, run);
                i += run;
                continue;
            }
            // Where the block does not hold the line separator, every byte from 0x80 on stands for
            // a character of the block's one width: a run of them, as names in Cyrillic or
            // Devanagari give, in one go; a lone one, an accent in a Latin-1 name, as it comes.
            if (block != (0x2028 & 0xFF80) && i + 1 < n && uchar(s[i + 1]) >= 0x80) {
                const qsizetype run = highRun(s + i, n - i);
                out.inBlock(s + i, run, block);
                i += run;
                continue;
            }
            const char32_t c = uchar(s[i++]) - 0x80 + block;
            out.put(c == 0x2028 ? U'\n' : c);
        }
    }
}

} // namespace

QByteArray codeUtf8(const TextStore &store, qsizetype pos, qsizetype end)
{
    return store.pieces(pos, end - pos).visit([](auto first, auto second) {
        Counter counter;
        encode(first, second, counter);
        QByteArray bytes(counter.size, Qt::Uninitialized);
        Writer writer{ bytes.data() };
        encode(first, second, writer);
        Q_ASSERT(writer.out == bytes.data() + bytes.size());
        return bytes;
    });
}

std::unique_ptr<QMimeData> codeMimeData(const QByteArray &utf8)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("text/plain"), utf8);
    data->setData(QStringLiteral("text/plain;charset=utf-8"), utf8);
    return data;
}

} // namespace tagwell::ui
