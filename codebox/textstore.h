// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace tagwell::ui {

// The code box's text in UTF-16 units, held in a gap buffer: an edit costs the distance from the
// previous edit, not the size of the text, and the text is never copied whole to change it.
class TextStore
{
public:
    [[nodiscard]] qsizetype size() const { return qsizetype(m_buffer.size()) - gapLength(); }
    [[nodiscard]] bool isEmpty() const { return size() == 0; }
    [[nodiscard]] QChar at(qsizetype pos) const
    {
        return QChar(m_buffer[size_t(pos < m_gapStart ? pos : pos + gapLength())]);
    }
    [[nodiscard]] QString mid(qsizetype pos, qsizetype length) const;
    [[nodiscard]] QString text() const { return mid(0, size()); }
    // The `length` characters at `pos` where they lie, before the gap and after it (either may
    // be empty); valid until the next change.
    [[nodiscard]] std::pair<QStringView, QStringView> pieces(qsizetype pos, qsizetype length) const;
    // The first `ch` in [from, to), or -1.
    [[nodiscard]] qsizetype indexOf(char16_t ch, qsizetype from, qsizetype to) const;
    // The last `ch` in [from, to), or -1.
    [[nodiscard]] qsizetype lastIndexOf(char16_t ch, qsizetype from, qsizetype to) const;

    // Room for `length` characters at `pos`, to be written there and then inserted with
    // insert() of a view of that room, which then copies nothing.
    [[nodiscard]] QChar *insertionRoom(qsizetype pos, qsizetype length);
    // Room for `length` more characters anywhere: insertions up to that length then allocate
    // nothing, and removals never do.
    void reserve(qsizetype length) { reserveGap(length); }
    void insert(qsizetype pos, QStringView text);
    void remove(qsizetype pos, qsizetype length);
    void clear();

private:
    [[nodiscard]] qsizetype gapLength() const { return m_gapEnd - m_gapStart; }
    void moveGap(qsizetype pos);
    void reserveGap(qsizetype length);

    std::vector<char16_t> m_buffer;
    qsizetype m_gapStart = 0;
    qsizetype m_gapEnd = 0;
};

} // namespace tagwell::ui
