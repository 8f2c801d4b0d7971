// SPDX-License-Identifier: MIT
#pragma once

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QString>

#include <utility>
#include <vector>

namespace tagwell::ui {

// Characters held one byte each: a byte below 0x80 is that character, any other is the
// character `block` + (byte - 0x80), where `block` starts one of the blocks of 128 code points
// (0x80 for Latin-1, 0x400 for Cyrillic, 0x900 for Devanagari...).
class ByteView
{
public:
    constexpr ByteView() = default;
    constexpr ByteView(QLatin1StringView bytes, char16_t block) : m_bytes(bytes), m_block(block) { }
    [[nodiscard]] constexpr qsizetype size() const { return m_bytes.size(); }
    [[nodiscard]] constexpr bool isEmpty() const { return m_bytes.isEmpty(); }
    [[nodiscard]] QChar operator[](qsizetype i) const { return at(i); }
    [[nodiscard]] QChar at(qsizetype i) const
    {
        const char16_t b = uchar(m_bytes.data()[i]);
        return QChar(char16_t(b < 0x80 ? b : b - 0x80 + m_block));
    }
    [[nodiscard]] constexpr QLatin1StringView bytes() const { return m_bytes; }
    [[nodiscard]] constexpr char16_t block() const { return m_block; }
    [[nodiscard]] QString toString() const;

private:
    QLatin1StringView m_bytes;
    char16_t m_block = 0x80;
};

// The code box's text, held in a gap buffer: an edit costs the distance from the previous edit,
// not the size of the text, and the text is never copied whole to change it. While every
// character beyond ASCII lies in one block of 128 code points (the tags of Latin-1 names, or of
// Russian, Greek or Hindi ones) it takes one byte each; the first character outside that block
// turns the whole buffer into UTF-16 units, once, and it stays so until it is emptied.
class TextStore
{
public:
    // What the characters beyond ASCII of a text need to be held one byte each: no block
    // (ASCII only, which goes with any), the start of the one block they lie in, or UTF-16.
    static constexpr char16_t asciiOnly = 0;
    static constexpr char16_t latin1Block = 0x80;
    static constexpr char16_t needsUtf16 = 0xFFFF;
    // What `text` needs together with a text that needs `with`.
    [[nodiscard]] static char16_t blockFor(QAnyStringView text, char16_t with = asciiOnly);

    // The stretch asked for where it lies, before the gap and after it (either may be empty),
    // in the store's form; valid until the next change.
    struct Pieces
    {
        bool oneByte = true;
        std::pair<ByteView, ByteView> bytes;
        std::pair<QStringView, QStringView> units;
        // Calls `f` with the two pieces as ByteView or as QStringView.
        template<typename F>
        decltype(auto) visit(F &&f) const
        {
            return oneByte ? f(bytes.first, bytes.second) : f(units.first, units.second);
        }
    };

    [[nodiscard]] qsizetype size() const { return m_capacity - gapLength(); }
    [[nodiscard]] bool isEmpty() const { return size() == 0; }
    // Whether the text is held one byte per character.
    [[nodiscard]] bool isOneByte() const { return m_units.empty(); }
    // Whether it is held so as Latin-1.
    [[nodiscard]] bool isLatin1() const
    {
        return isOneByte() && (m_block == asciiOnly || m_block == latin1Block);
    }
    // What the text needs, as blockFor() tells it.
    [[nodiscard]] char16_t block() const { return isOneByte() ? m_block : needsUtf16; }
    [[nodiscard]] QChar at(qsizetype pos) const
    {
        const size_t i = size_t(pos < m_gapStart ? pos : pos + gapLength());
        if (!isOneByte())
            return QChar(m_units[i]);
        const char16_t b = uchar(m_bytes[i]);
        return QChar(char16_t(b < 0x80 ? b : b - 0x80 + m_block));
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
    // The same for `length` characters that are ASCII or lie in the block from `block` on,
    // written one byte each as ByteView reads them and inserted with insert() of a
    // QLatin1StringView of that room. Held in UTF-16, or in bytes of another block (which turns
    // it into UTF-16), the text is given the room's second half, which the insertion then
    // widens in place.
    [[nodiscard]] char *latin1InsertionRoom(qsizetype pos, qsizetype length,
                                            char16_t block = latin1Block);
    // Room for `length` more characters anywhere, in UTF-16 unless all of them fit the bytes
    // together with the text (blockFor() of them with block() is not needsUtf16): insertions up
    // to that length then allocate nothing, and removals never do.
    void reserve(qsizetype length, bool oneByte = true);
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
    // Takes the block that bytes from 0x80 of an insertion stand for, or turns the text into
    // UTF-16 where it holds such bytes of another block already.
    void takeBlock(qsizetype pos, QLatin1StringView bytes, char16_t block);

    // One of them holds the text: the bytes while the units are empty.
    std::vector<char> m_bytes;
    std::vector<char16_t> m_units;
    qsizetype m_capacity = 0; // of the one that holds the text
    qsizetype m_gapStart = 0;
    qsizetype m_gapEnd = 0;
    // The block of the bytes from 0x80, from the first of them until the text is emptied
    // (asciiOnly before); and that of the last room given for bytes.
    char16_t m_block = asciiOnly;
    char16_t m_roomBlock = latin1Block;
};

} // namespace tagwell::ui
