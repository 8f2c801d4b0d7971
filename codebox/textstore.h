// SPDX-License-Identifier: MIT
#pragma once

#include <QLatin1StringView>
#include <QString>

#include <utility>
#include <vector>

namespace tagwell::ui {

// The code box's text, held in a gap buffer: an edit costs the distance from the previous edit,
// not the size of the text, and the text is never copied whole to change it. While every
// character is at most U+00FF (the tags of ASCII and Latin-1 names) it takes one byte each; the
// first wider character turns the whole buffer into UTF-16 units, once, and it stays so until
// it is emptied.
class TextStore
{
public:
    // The stretch asked for where it lies, before the gap and after it (either may be empty),
    // in the store's form; valid until the next change.
    struct Pieces
    {
        bool latin1 = true;
        std::pair<QLatin1StringView, QLatin1StringView> bytes;
        std::pair<QStringView, QStringView> units;
        // Calls `f` with the two pieces as QLatin1StringView or as QStringView.
        template<typename F>
        decltype(auto) visit(F &&f) const
        {
            return latin1 ? f(bytes.first, bytes.second) : f(units.first, units.second);
        }
    };

    [[nodiscard]] qsizetype size() const { return m_capacity - gapLength(); }
    [[nodiscard]] bool isEmpty() const { return size() == 0; }
    // Whether the text is held one byte per character.
    [[nodiscard]] bool isLatin1() const { return m_units.empty(); }
    [[nodiscard]] QChar at(qsizetype pos) const
    {
        const size_t i = size_t(pos < m_gapStart ? pos : pos + gapLength());
        return isLatin1() ? QChar(uchar(m_bytes[i])) : QChar(m_units[i]);
    }
    [[nodiscard]] QString mid(qsizetype pos, qsizetype length) const;
    [[nodiscard]] QString text() const { return mid(0, size()); }
    [[nodiscard]] Pieces pieces(qsizetype pos, qsizetype length) const;
    // The first `ch` in [from, to), or -1.
    [[nodiscard]] qsizetype indexOf(char16_t ch, qsizetype from, qsizetype to) const;
    // The last `ch` in [from, to), or -1.
    [[nodiscard]] qsizetype lastIndexOf(char16_t ch, qsizetype from, qsizetype to) const;

    // Room for `length` characters at `pos`, to be written there and then inserted with
    // insert() of a view of that room, which then copies nothing. The text is held in UTF-16
    // from then on.
    [[nodiscard]] QChar *insertionRoom(qsizetype pos, qsizetype length);
    // The same for `length` characters of at most U+00FF, written one byte each and inserted
    // with insert() of a QLatin1StringView of that room. Held in UTF-16, the text is given the
    // room's second half, which the insertion then widens in place.
    [[nodiscard]] char *latin1InsertionRoom(qsizetype pos, qsizetype length);
    // Room for `length` more characters anywhere, in UTF-16 unless all of them are at most
    // U+00FF: insertions up to that length then allocate nothing, and removals never do.
    void reserve(qsizetype length, bool latin1 = true);
    void insert(qsizetype pos, QStringView text);
    void insert(qsizetype pos, QLatin1StringView text);
    void remove(qsizetype pos, qsizetype length);
    void clear();

private:
    [[nodiscard]] qsizetype gapLength() const { return m_gapEnd - m_gapStart; }
    void moveGap(qsizetype pos);
    void reserveGap(qsizetype length);
    // Turns the bytes into UTF-16 units, with the gap at `pos` and room in it for `length`.
    void widen(qsizetype pos, qsizetype length);

    // One of them holds the text: the bytes while the units are empty.
    std::vector<char> m_bytes;
    std::vector<char16_t> m_units;
    qsizetype m_capacity = 0; // of the one that holds the text
    qsizetype m_gapStart = 0;
    qsizetype m_gapEnd = 0;
};

} // namespace tagwell::ui
