// SPDX-License-Identifier: MIT
#include "textstore.h"

#include <algorithm>
#include <cstring>

namespace tagwell::ui {

namespace {

// Bytes widened to UTF-16 units; a loop the compiler turns into vector code.
void widenInto(char16_t *out, const char *in, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        out[i] = uchar(in[i]);
}

// UTF-16 units that are all at most U+00FF, as bytes.
void narrowInto(char *out, const char16_t *in, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        out[i] = char(in[i]);
}

// How much room a grown buffer leaves beyond the text, so that typing does not grow it at
// every key.
qsizetype grownGap(qsizetype used, qsizetype length)
{
    return length + std::max<qsizetype>(4096, (used + length) / 64);
}

template<typename Unit>
qsizetype findForward(const Unit *data, qsizetype a, qsizetype b, Unit ch)
{
    if (a >= b)
        return -1;
    const Unit *hit = std::find(data + a, data + b, ch);
    return hit == data + b ? -1 : hit - data;
}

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

QString TextStore::mid(qsizetype pos, qsizetype length) const
{
    QString out(length, Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const qsizetype before = std::clamp(m_gapStart - pos, qsizetype(0), length);
    const qsizetype after = pos + before + gapLength();
    if (isLatin1()) {
        widenInto(dst, m_bytes.data() + pos, before);
        widenInto(dst + before, m_bytes.data() + after, length - before);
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
    pieces.latin1 = isLatin1();
    if (pieces.latin1) {
        pieces.bytes = { QLatin1StringView(m_bytes.data() + pos, before),
                         QLatin1StringView(m_bytes.data() + after, length - before) };
    } else {
        pieces.units = { QStringView(m_units.data() + pos, before),
                         QStringView(m_units.data() + after, length - before) };
    }
    return pieces;
}

qsizetype TextStore::indexOf(char16_t ch, qsizetype from, qsizetype to) const
{
    if (isLatin1() && ch > 0xFF)
        return -1;
    const qsizetype shift = gapLength();
    const auto search = [&](qsizetype a, qsizetype b, qsizetype s) {
        const qsizetype hit = isLatin1() ? findForward(m_bytes.data(), a + s, b + s, char(ch))
                                         : findForward(m_units.data(), a + s, b + s, ch);
        return hit < 0 ? hit : hit - s;
    };
    const qsizetype first = search(from, std::min(to, m_gapStart), 0);
    if (first >= 0)
        return first;
    return search(std::max(from, m_gapStart), to, shift);
}

qsizetype TextStore::lastIndexOf(char16_t ch, qsizetype from, qsizetype to) const
{
    if (from >= to || (isLatin1() && ch > 0xFF))
        return -1;
    const auto search = [&](qsizetype a, qsizetype b, qsizetype s) {
        const qsizetype hit = isLatin1() ? findBackward(m_bytes.data(), a + s, b + s, char(ch))
                                         : findBackward(m_units.data(), a + s, b + s, ch);
        return hit < 0 ? hit : hit - s;
    };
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
    const size_t unit = isLatin1() ? 1 : sizeof(char16_t);
    auto *data = isLatin1() ? reinterpret_cast<unsigned char *>(m_bytes.data())
                            : reinterpret_cast<unsigned char *>(m_units.data());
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
    if (gapLength() >= length)
        return;
    const qsizetype used = size();
    const qsizetype gap = grownGap(used, length);
    const auto grow = [&](auto &buffer) {
        std::remove_reference_t<decltype(buffer)> grown(size_t(used + gap));
        std::copy(buffer.begin(), buffer.begin() + m_gapStart, grown.begin());
        std::copy(buffer.begin() + m_gapEnd, buffer.end(), grown.begin() + m_gapStart + gap);
        buffer.swap(grown);
    };
    if (isLatin1())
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
    const qsizetype gap = std::max(gapLength(), grownGap(used, length));
    std::vector<char16_t> units(size_t(used + gap));
    const char *bytes = m_bytes.data();
    const qsizetype tail = m_gapEnd; // where the text after the gap starts in the bytes
    if (pos <= m_gapStart) {
        widenInto(units.data(), bytes, pos);
        widenInto(units.data() + pos + gap, bytes + pos, m_gapStart - pos);
        widenInto(units.data() + m_gapStart + gap, bytes + tail, used - m_gapStart);
    } else {
        widenInto(units.data(), bytes, m_gapStart);
        widenInto(units.data() + m_gapStart, bytes + tail, pos - m_gapStart);
        widenInto(units.data() + pos + gap, bytes + tail + pos - m_gapStart, used - pos);
    }
    m_units.swap(units);
    std::vector<char>().swap(m_bytes);
    m_capacity = used + gap;
    m_gapStart = pos;
    m_gapEnd = pos + gap;
}

QChar *TextStore::insertionRoom(qsizetype pos, qsizetype length)
{
    if (isLatin1()) {
        widen(pos, length);
    } else {
        moveGap(pos);
        reserveGap(length);
    }
    return reinterpret_cast<QChar *>(m_units.data() + m_gapStart);
}

char *TextStore::latin1InsertionRoom(qsizetype pos, qsizetype length)
{
    moveGap(pos);
    reserveGap(length);
    if (isLatin1())
        return m_bytes.data() + m_gapStart;
    return reinterpret_cast<char *>(m_units.data() + m_gapStart) + length;
}

void TextStore::reserve(qsizetype length, bool latin1)
{
    if (!latin1 && isLatin1())
        widen(m_gapStart, length);
    else
        reserveGap(length);
}

void TextStore::insert(qsizetype pos, QStringView text)
{
    if (text.isEmpty())
        return;
    if (isLatin1() && !QtPrivate::isLatin1(text))
        widen(pos, text.size());
    moveGap(pos);
    reserveGap(text.size());
    if (isLatin1()) {
        narrowInto(m_bytes.data() + m_gapStart, text.utf16(), text.size());
    } else {
        char16_t *room = m_units.data() + m_gapStart;
        if (text.utf16() != room)
            std::memcpy(room, text.utf16(), size_t(text.size()) * sizeof(char16_t));
    }
    m_gapStart += text.size();
}

void TextStore::insert(qsizetype pos, QLatin1StringView text)
{
    if (text.isEmpty())
        return;
    moveGap(pos);
    reserveGap(text.size());
    const qsizetype n = text.size();
    if (isLatin1()) {
        char *room = m_bytes.data() + m_gapStart;
        if (text.data() != room)
            std::memcpy(room, text.data(), size_t(n));
    } else if (char16_t *room = m_units.data() + m_gapStart;
               text.data() == reinterpret_cast<const char *>(room) + n) {
        // Bytes in the second half of their own room: widened front to back, a stretch at a
        // time through a copy, as each stretch's units reach over bytes still to be read.
        char stretch[4096];
        for (qsizetype i = 0; i < n; i += qsizetype(sizeof stretch)) {
            const qsizetype count = std::min(n - i, qsizetype(sizeof stretch));
            std::memcpy(stretch, text.data() + i, size_t(count));
            widenInto(room + i, stretch, count);
        }
    } else {
        widenInto(m_units.data() + m_gapStart, text.data(), n);
    }
    m_gapStart += n;
}

void TextStore::remove(qsizetype pos, qsizetype length)
{
    if (length <= 0)
        return;
    moveGap(pos);
    m_gapEnd += length;
}

void TextStore::clear()
{
    std::vector<char>().swap(m_bytes);
    std::vector<char16_t>().swap(m_units);
    m_capacity = m_gapStart = m_gapEnd = 0;
}

} // namespace tagwell::ui
