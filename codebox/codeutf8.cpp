// SPDX-License-Identifier: MIT
#include "codeutf8.h"

#include "textstore.h"

#include <QMimeData>

#include <cstring>

namespace tagwell::ui {

namespace {

// How many of the first `n` units are ASCII, four at a time where they can be.
qsizetype asciiRun(const char16_t *s, qsizetype n)
{
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 units;
        std::memcpy(&units, s + i, sizeof units);
        if (units & 0xFF80'FF80'FF80'FF80ULL)
            break;
    }
    while (i < n && s[i] < 0x80)
        ++i;
    return i;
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

// Adds up the bytes, for the array to be made at its size.
struct Counter
{
    qsizetype size = 0;
    template<typename Unit>
    void ascii(const Unit *, qsizetype n)
    {
        size += n;
    }
    void put(char32_t c) { size += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }
};

struct Writer
{
    char *out;
    void ascii(const char16_t *s, qsizetype n)
    {
        for (qsizetype k = 0; k < n; ++k)
            out[k] = char(s[k]);
        out += n;
    }
    void ascii(const char *s, qsizetype n)
    {
        std::memcpy(out, s, size_t(n));
        out += n;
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
            if (const qsizetype run = asciiRun(s + i, n - i); run > 0) {
                out.ascii(s + i, run);
                i += run;
                continue;
            }
            const char16_t c = s[i++];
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
