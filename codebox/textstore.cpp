// SPDX-License-Identifier: MIT
#include "textstore.h"

#include <algorithm>
#include <cstring>

namespace tagwell::ui {

QString TextStore::mid(qsizetype pos, qsizetype length) const
{
    QString out(length, Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const qsizetype before = std::clamp(m_gapStart - pos, qsizetype(0), length);
    if (before > 0)
        std::memcpy(dst, m_buffer.data() + pos, size_t(before) * sizeof(char16_t));
    if (length > before)
        std::memcpy(dst + before, m_buffer.data() + pos + before + gapLength(),
                    size_t(length - before) * sizeof(char16_t));
    return out;
}

std::pair<QStringView, QStringView> TextStore::pieces(qsizetype pos, qsizetype length) const
{
    const qsizetype before = std::clamp(m_gapStart - pos, qsizetype(0), length);
    const char16_t *data = m_buffer.data();
    return { QStringView(data + pos, before),
             QStringView(data + pos + before + gapLength(), length - before) };
}

qsizetype TextStore::indexOf(char16_t ch, qsizetype from, qsizetype to) const
{
    const auto search = [&](qsizetype a, qsizetype b, qsizetype shift) -> qsizetype {
        if (a >= b)
            return -1;
        const char16_t *begin = m_buffer.data() + a + shift;
        const char16_t *end = m_buffer.data() + b + shift;
        const char16_t *hit = std::find(begin, end, ch);
        return hit == end ? -1 : a + (hit - begin);
    };
    const qsizetype first = search(from, std::min(to, m_gapStart), 0);
    if (first >= 0)
        return first;
    return search(std::max(from, m_gapStart), to, gapLength());
}

qsizetype TextStore::lastIndexOf(char16_t ch, qsizetype from, qsizetype to) const
{
    if (from >= to)
        return -1;
    const auto search = [&](qsizetype a, qsizetype b, qsizetype shift) -> qsizetype {
        for (const char16_t *p = m_buffer.data() + b + shift, *begin = m_buffer.data() + a + shift;
             p != begin;) {
            if (*--p == ch)
                return a + (p - begin);
        }
        return -1;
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
    char16_t *data = m_buffer.data();
    if (pos < m_gapStart) {
        const qsizetype count = m_gapStart - pos;
        std::memmove(data + m_gapEnd - count, data + pos, size_t(count) * sizeof(char16_t));
        m_gapStart -= count;
        m_gapEnd -= count;
    } else if (pos > m_gapStart) {
        const qsizetype count = pos - m_gapStart;
        std::memmove(data + m_gapStart, data + m_gapEnd, size_t(count) * sizeof(char16_t));
        m_gapStart += count;
        m_gapEnd += count;
    }
}

void TextStore::reserveGap(qsizetype length)
{
    if (gapLength() >= length)
        return;
    const qsizetype used = size();
    // A little room beyond the text, so that typing does not grow the buffer at every key.
    const qsizetype gap = length + std::max<qsizetype>(4096, (used + length) / 64);
    std::vector<char16_t> grown(size_t(used + gap));
    std::copy(m_buffer.begin(), m_buffer.begin() + m_gapStart, grown.begin());
    std::copy(m_buffer.begin() + m_gapEnd, m_buffer.end(), grown.begin() + m_gapStart + gap);
    m_buffer.swap(grown);
    m_gapEnd = m_gapStart + gap;
}

QChar *TextStore::insertionRoom(qsizetype pos, qsizetype length)
{
    moveGap(pos);
    reserveGap(length);
    return reinterpret_cast<QChar *>(m_buffer.data() + m_gapStart);
}

void TextStore::insert(qsizetype pos, QStringView text)
{
    if (text.isEmpty())
        return;
    moveGap(pos);
    reserveGap(text.size());
    char16_t *room = m_buffer.data() + m_gapStart;
    if (text.utf16() != room)
        std::memcpy(room, text.utf16(), size_t(text.size()) * sizeof(char16_t));
    m_gapStart += text.size();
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
    std::vector<char16_t>().swap(m_buffer);
    m_gapStart = m_gapEnd = 0;
}

} // namespace tagwell::ui
