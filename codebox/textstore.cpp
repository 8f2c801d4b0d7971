// SPDX-License-Identifier: MIT
#include "textstore.h"

#include "textscan.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace tagwell::ui {

namespace {

// Bytes widened to UTF-16 units, those from 0x80 into `block`; a loop the compiler turns into
// vector code.
void widenInto(char16_t *out, const char *in, qsizetype n, char16_t block)
{
    // The subtraction wraps around in 16 bits, which does no harm: with a `block` of asciiOnly no
    // byte from 0x80 is there to use it. For 0x400 the shift is 0x380, so the byte 0x90 becomes
    // U+0410.
    const char16_t shift = char16_t(block - 0x80);
    for (qsizetype i = 0; i < n; ++i) {
        // Through uchar, as a plain char may be signed: 0x90 would otherwise be extended to 0xFF90
        // and miss the comparison with 0x80.
        const char16_t b = uchar(in[i]);
        out[i] = char16_t(b + (b < 0x80 ? 0 : shift));
    }
}

// UTF-16 units that are all ASCII or in `block`, as bytes.
void narrowInto(char *out, const char16_t *in, qsizetype n, char16_t block)
{
    const char16_t shift = char16_t(block - 0x80);
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        // The same shift taken off again: U+0410 less 0x380 is 0x90. A character outside ASCII and
        // `block` would be cut to some other byte without notice, so callers settle the block with
        // blockFor() first.
        out[i] = char(c < 0x80 ? c : c - shift);
    }
}

bool hasHighBytes(QLatin1StringView bytes)
{
    return !textscan::isAscii(bytes);
}

// The one block that holds `a`'s characters and `b`'s.
char16_t joined(char16_t a, char16_t b)
{
    // ASCII goes with anything, so the other side decides, also when that is needsUtf16.
    if (a == TextStore::asciiOnly)
        return b;
    if (b == TextStore::asciiOnly || a == b)
        return a;
    return TextStore::needsUtf16;
}

// How much room a grown buffer leaves beyond the text, so that typing does not grow it at
// every key.
qsizetype grownGap(qsizetype used, qsizetype length)
{
    // The fixed 4096 decides up to 262144 characters; beyond that the spare room grows with the
    // text, so that long texts are copied less often. With 1000000 used and 10 to insert the gap
    // is 10 + 15625.
    return length + std::max<qsizetype>(4096, (used + length) / 64);
}

// Takes and returns indexes into the buffer, not positions in the text. An empty or crossed range
// gives -1, which the callers rely on when they cut their range at the gap.
template<typename Unit>
qsizetype findForward(const Unit *data, qsizetype a, qsizetype b, Unit ch)
{
    if (a >= b)
        return -1;
    const Unit *hit = std::find(data + a, data + b, ch);
    return hit == data + b ? -1 : hit - data;
}

// The counterpart from the end: `b` is excluded and `a` is still looked at. With a crossed range
// the loop does not start.
template<typename Unit>
qsizetype findBackward(const Unit *data, qsizetype a, qsizetype b, Unit ch)
{
    for (const Unit *p = data + b, *begin = data + a; p > begin;) {
        if (*--p == ch)
            return p - data;
    }
    return -1;
}

} // namespace

QString ByteView::toString() const
{
    QString out(size(), Qt::Uninitialized);
    widenInto(reinterpret_cast<char16_t *>(out.data()), m_bytes.data(), size(), m_block);
    return out;
}

char16_t TextStore::blockFor(QAnyStringView text, char16_t with)
{
    // An empty text asks for nothing, and nothing added to a text that needs UTF-16 makes it fit
    // bytes again.
    if (text.isEmpty() || with == needsUtf16)
        return with;
    return text.visit([with](auto view) {
        if constexpr (std::is_same_v<decltype(view), QLatin1StringView>) {
            return hasHighBytes(view) ? joined(with, latin1Block) : with;
        } else if constexpr (std::is_same_v<decltype(view), QStringView>) {
            if (textscan::isAscii(view))
                return with;
            // Not being ASCII, the text has at least one character from U+0080 on, so the Latin-1
            // block is really needed.
            if (textscan::isLatin1(view))
                return joined(with, latin1Block);
            char16_t block = with;
            for (const QChar ch : view) {
                const char16_t c = ch.unicode();
                if (c < 0x80)
                    continue;
                // Surrogates are halves of characters, which a byte cannot stand for.
                if (ch.isSurrogate())
                    return needsUtf16;
                // Clearing the low seven bits gives the start of the character's block: U+0416
                // gives 0x400, but U+0491 gives 0x480, so a text with both needs UTF-16.
                block = joined(block, char16_t(c & 0xFF80));
                if (block == needsUtf16)
                    return block;
            }
            return block;
        } else {
            return needsUtf16; // UTF-8 is not inserted
        }
    });
}

QString TextStore::mid(qsizetype pos, qsizetype length) const
{
    QString out(length, Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    // How many of the characters asked for lie before the gap; the rest are read from behind it.
    // With the gap at 10 to 14, `pos` 7 and `length` 5, three come from index 7 and two from index
    // 14. The range must lie within the text, as nothing here checks it.
    const qsizetype before = std::clamp(m_gapStart - pos, qsizetype(0), length);
    const qsizetype after = pos + before + gapLength();
    if (isOneByte()) {
        widenInto(dst, m_bytes.data() + pos, before, m_block);
        widenInto(dst + before, m_bytes.data() + after, length - before, m_block);
        return out;
    }
    if (before > 0)
        std::memcpy(dst, m_units.data() + pos, size_t(before) * sizeof(char16_t));
    if (length > before)
        std::memcpy(dst + before, m_units.data() + after,
                    size_t(length - before) * sizeof(char16_t));
    return out;
}

TextStore::Pieces TextStore::pieces(qsizetype pos, qsizetype length) const
{
    const qsizetype before = std::clamp(m_gapStart - pos, qsizetype(0), length);
    const qsizetype after = pos + before + gapLength();
    Pieces pieces;
    pieces.oneByte = isOneByte();
    // Only the pair in the store's form is filled; the other stays empty, and Pieces::visit()
    // picks by `oneByte`.
    if (pieces.oneByte) {
        pieces.bytes = { ByteView(QLatin1StringView(m_bytes.data() + pos, before), m_block),
                         ByteView(QLatin1StringView(m_bytes.data() + after, length - before),
                                  m_block) };
    } else {
        pieces.units = { QStringView(m_units.data() + pos, before),
                         QStringView(m_units.data() + after, length - before) };
    }
    return pieces;
}

namespace {

// The byte that stands for `ch` in bytes of `block`, or -1 where none does.
int byteFor(char16_t ch, char16_t block)
{
    if (ch < 0x80)
        return ch;
    // U+0416 in block 0x400 gives 0x96.
    return block != TextStore::asciiOnly && (ch & 0xFF80) == block ? ch - block + 0x80 : -1;
}

} // namespace

qsizetype TextStore::indexOf(char16_t ch, qsizetype from, qsizetype to) const
{
    // In UTF-16 the byte is not used; 0 merely passes the check below. In bytes, -1 means that the
    // text cannot hold `ch`, so nothing need be searched.
    const int byte = isOneByte() ? byteFor(ch, m_block) : 0;
    if (byte < 0)
        return -1;
    const qsizetype shift = gapLength();
    // Takes positions in the text; `s` is the gap's length for the part behind it, added to reach
    // the buffer and taken off the hit again.
    const auto search = [&](qsizetype a, qsizetype b, qsizetype s) {
        const qsizetype hit = isOneByte() ? findForward(m_bytes.data(), a + s, b + s, char(byte))
                                          : findForward(m_units.data(), a + s, b + s, ch);
        return hit < 0 ? hit : hit - s;
    };
    // The part before the gap comes first, so that its hit is the earliest. With the gap at 10 to
    // 14, searching 8 to 20 looks at indexes 8 to 10, then 14 to 24.
    const qsizetype first = search(from, std::min(to, m_gapStart), 0);
    if (first >= 0)
        return first;
    return search(std::max(from, m_gapStart), to, shift);
}

qsizetype TextStore::lastIndexOf(char16_t ch, qsizetype from, qsizetype to) const
{
    const int byte = isOneByte() ? byteFor(ch, m_block) : 0;
    if (from >= to || byte < 0)
        return -1;
    const auto search = [&](qsizetype a, qsizetype b, qsizetype s) {
        const qsizetype hit = isOneByte() ? findBackward(m_bytes.data(), a + s, b + s, char(byte))
                                          : findBackward(m_units.data(), a + s, b + s, ch);
        return hit < 0 ? hit : hit - s;
    };
    // Here the part behind the gap goes first, since a hit there is the later one. Where `from` is
    // not before the gap, its answer is final.
    if (to > m_gapStart) {
        const qsizetype hit = search(std::max(from, m_gapStart), to, gapLength());
        if (hit >= 0 || from >= m_gapStart)
            return hit;
    }
    return from < std::min(to, m_gapStart) ? search(from, std::min(to, m_gapStart), 0) : -1;
}

void TextStore::moveGap(qsizetype pos)
{
    if (pos == m_gapStart)
        return;
    // Either buffer: the bytes moved are the characters between the gap and `pos`.
    const size_t unit = isOneByte() ? 1 : sizeof(char16_t);
    auto *data = isOneByte() ? reinterpret_cast<unsigned char *>(m_bytes.data())
                             : reinterpret_cast<unsigned char *>(m_units.data());
    // The characters from `pos` to the gap go to the gap's far end. With the gap at 10 to 14 and
    // `pos` 7, indexes 7 to 9 move to 11 to 13 and the gap becomes 7 to 11. The two ranges overlap
    // when more is moved than the gap is long, hence memmove.
    if (pos < m_gapStart) {
        const qsizetype count = m_gapStart - pos;
        std::memmove(data + size_t(m_gapEnd - count) * unit, data + size_t(pos) * unit,
                     size_t(count) * unit);
        m_gapStart -= count;
        m_gapEnd -= count;
    } else {
        const qsizetype count = pos - m_gapStart;
        std::memmove(data + size_t(m_gapStart) * unit, data + size_t(m_gapEnd) * unit,
                     size_t(count) * unit);
        m_gapStart += count;
        m_gapEnd += count;
    }
}

void TextStore::reserveGap(qsizetype length)
{
    // This also keeps what was already written into room handed out earlier: the gap is long
    // enough then, and growing would not copy its contents.
    if (gapLength() >= length)
        return;
    const qsizetype used = size();
    const qsizetype gap = grownGap(used, length);
    const auto grow = [&](auto &buffer) {
        // Allocated before any member changes, so a failure here leaves the text whole.
        std::remove_reference_t<decltype(buffer)> grown(size_t(used + gap));
        std::copy(buffer.begin(), buffer.begin() + m_gapStart, grown.begin());
        std::copy(buffer.begin() + m_gapEnd, buffer.end(), grown.begin() + m_gapStart + gap);
        buffer.swap(grown);
    };
    if (isOneByte())
        grow(m_bytes);
    else
        grow(m_units);
    m_capacity = used + gap;
    m_gapEnd = m_gapStart + gap;
}

void TextStore::widen(qsizetype pos, qsizetype length)
{
    // Copied once, with the gap put at `pos` on the way; the bytes go as soon as the units hold
    // the text.
    const qsizetype used = size();
    // At least 4096, so the units are not empty even for an empty text; isOneByte() tells the form
    // by just that.
    const qsizetype gap = std::max(gapLength(), grownGap(used, length));
    std::vector<char16_t> units(size_t(used + gap));
    const char *bytes = m_bytes.data();
    const qsizetype tail = m_gapEnd; // where the text after the gap starts in the bytes
    const char16_t block = m_block;
    // The text between `pos` and the old gap ends up behind the new one. With the old gap at 10 to
    // 14 and `pos` 7, bytes 7 to 9 go to 7 + `gap`, and those from 14 on to 10 + `gap`.
    if (pos <= m_gapStart) {
        widenInto(units.data(), bytes, pos, block);
        widenInto(units.data() + pos + gap, bytes + pos, m_gapStart - pos, block);
        widenInto(units.data() + m_gapStart + gap, bytes + tail, used - m_gapStart, block);
    } else {
        // Here the text between the old gap and `pos` moves in front of the new gap.
        widenInto(units.data(), bytes, m_gapStart, block);
        widenInto(units.data() + m_gapStart, bytes + tail, pos - m_gapStart, block);
        widenInto(units.data() + pos + gap, bytes + tail + pos - m_gapStart, used - pos, block);
    }
    m_units.swap(units);
    // Swapped with an empty vector rather than cleared, as clear() would keep the memory.
    std::vector<char>().swap(m_bytes);
    m_capacity = used + gap;
    m_gapStart = pos;
    m_gapEnd = pos + gap;
}

QChar *TextStore::insertionRoom(qsizetype pos, qsizetype length)
{
    // Widened even if the characters to come would fit bytes, since the caller writes whole units.
    // The text's size stays as it is until insert() moves the gap's start.
    if (isOneByte()) {
        widen(pos, length);
    } else {
        moveGap(pos);
        reserveGap(length);
    }
    return reinterpret_cast<QChar *>(m_units.data() + m_gapStart);
}

char *TextStore::latin1InsertionRoom(qsizetype pos, qsizetype length, char16_t block)
{
    // Kept for insert(), which gets only the bytes and must know which characters they stand for.
    m_roomBlock = block;
    if (isOneByte() && joined(m_block, block) == needsUtf16) {
        widen(pos, length);
    } else {
        moveGap(pos);
        reserveGap(length);
    }
    if (isOneByte())
        return m_bytes.data() + m_gapStart;
    // Units take two bytes each, so the room is 2 * `length` bytes long. For 6 characters the
    // bytes go to offsets 6 to 11, and the units will fill 0 to 11.
    return reinterpret_cast<char *>(m_units.data() + m_gapStart) + length;
}

void TextStore::reserve(qsizetype length, bool oneByte)
{
    if (!oneByte && isOneByte())
        widen(m_gapStart, length);
    else
        reserveGap(length);
}

void TextStore::insert(qsizetype pos, QStringView text)
{
    if (text.isEmpty())
        return;
    // Settled before anything changes, and stored only once the room is there, as making room can
    // throw.
    const char16_t block = isOneByte() ? blockFor(text, m_block) : needsUtf16;
    if (isOneByte() && block == needsUtf16)
        widen(pos, text.size());
    moveGap(pos);
    reserveGap(text.size());
    if (isOneByte()) {
        m_block = block;
        narrowInto(m_bytes.data() + m_gapStart, text.utf16(), text.size(), block);
    } else {
        char16_t *room = m_units.data() + m_gapStart;
        // Text written into insertionRoom() is already in place: its gap was at `pos` and long
        // enough, so the two calls above moved nothing.
        if (text.utf16() != room)
            std::memcpy(room, text.utf16(), size_t(text.size()) * sizeof(char16_t));
    }
    m_gapStart += text.size();
}

void TextStore::takeBlock(qsizetype pos, QLatin1StringView bytes, char16_t block)
{
    // Bytes that are all ASCII read the same in every block, so they leave the text's block alone.
    if (m_block == block || !hasHighBytes(bytes))
        return;
    // The text has no bytes from 0x80 yet, so the block can be set without rewriting any.
    if (m_block == asciiOnly)
        m_block = block;
    else
        widen(pos, bytes.size());
}

void TextStore::insert(qsizetype pos, QLatin1StringView text)
{
    if (text.isEmpty())
        return;
    const qsizetype n = text.size();
    // Bytes written in the room given for them stand for characters of that room's block.
    const char *room = isOneByte()
            ? m_bytes.data() + m_gapStart
            : reinterpret_cast<const char *>(m_units.data() + m_gapStart) + n;
    // Compared before the gap moves, while the room is still where it was handed out. Bytes from
    // elsewhere count as Latin-1.
    const char16_t block = pos == m_gapStart && text.data() == room ? m_roomBlock : latin1Block;
    if (isOneByte())
        takeBlock(pos, text, block);
    moveGap(pos);
    reserveGap(n);
    // Asked again, as takeBlock() may have turned the text into UTF-16.
    if (isOneByte()) {
        char *at = m_bytes.data() + m_gapStart;
        if (text.data() != at)
            std::memcpy(at, text.data(), size_t(n));
    } else if (char16_t *units = m_units.data() + m_gapStart;
               text.data() == reinterpret_cast<const char *>(units) + n) {
        // Bytes in the second half of their own room: widened front to back, a stretch at a
        // time through a copy, as each stretch's units reach over bytes still to be read.
        char stretch[4096];
        // The units written end at byte 2 * (i + count), and the bytes still unread start at n + i
        // + count, which is no less. With n = 10000 the second stretch writes bytes 8192 to 16383
        // while the next one reads from 18192.
        for (qsizetype i = 0; i < n; i += qsizetype(sizeof stretch)) {
            const qsizetype count = std::min(n - i, qsizetype(sizeof stretch));
            std::memcpy(stretch, text.data() + i, size_t(count));
            widenInto(units + i, stretch, count, block);
        }
    } else {
        widenInto(m_units.data() + m_gapStart, text.data(), n, block);
    }
    m_gapStart += n;
}

void TextStore::remove(qsizetype pos, qsizetype length)
{
    if (length <= 0)
        return;
    moveGap(pos);
    // The gap swallows the characters behind it; nothing is copied or allocated for that. They
    // must exist, as `length` is not checked against the text's end.
    m_gapEnd += length;
    // With no bytes left to read by it, the block is dropped, so the next insertion may bring
    // another without widening. Units stay units here even when the text is empty; clear() goes
    // back to bytes.
    if (isEmpty() && isOneByte())
        m_block = asciiOnly;
}

void TextStore::clear()
{
    // Both buffers give their memory back, and empty units make the store one byte per character
    // again.
    std::vector<char>().swap(m_bytes);
    std::vector<char16_t>().swap(m_units);
    m_capacity = m_gapStart = m_gapEnd = 0;
    m_block = asciiOnly;
}

} // namespace tagwell::ui
