// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <deque>
#include <utility>
#include <vector>

namespace tagwell::ui {

// Where the text layout starts its shaping items in a paragraph that runs left to right: where
// the script changes (characters of no script take the one before them, those at the
// paragraph's start the first one after them, and marks that of their base), and every 4,096
// characters within one script. Kerning does not cross an item's end. Past a character that runs
// right to left the items are not known until the next letter of another script that runs left
// to right, and past one that sets the direction not in the rest of the paragraph.
class ScriptItems
{
public:
    static constexpr qsizetype itemLength = 4096;
    struct Item
    {
        qsizetype start = 0;
        char32_t letter = 0; // a character of the item's script, 0 while it has none
        bool split = false; // where an item of one script grew too long
    };

    explicit ScriptItems(qsizetype paragraphStart);

    // Takes in `chars`, which start at `offset`, from where the last call left off.
    void scan(QStringView chars, qsizetype offset);
    [[nodiscard]] qsizetype scanned() const { return m_scanned; }
    // The item at `pos`, which must have been scanned.
    [[nodiscard]] const Item &itemAt(qsizetype pos) const;
    [[nodiscard]] qsizetype itemStart(qsizetype pos) const { return itemAt(pos).start; }
    // The start of the item after the one at `pos`, or `fallback` when none is known yet.
    [[nodiscard]] qsizetype nextItemStart(qsizetype pos, qsizetype fallback) const;
    // Both the start of the item at `pos` and that of the next one (or `fallback`).
    [[nodiscard]] std::pair<qsizetype, qsizetype> itemSpan(qsizetype pos, qsizetype fallback) const;
    // The first position from `from` on where the items are not known, or -1.
    [[nodiscard]] qsizetype firstUnknown(qsizetype from) const;
    // The items that overlap `from` to `to`.
    [[nodiscard]] std::vector<Item> itemsBetween(qsizetype from, qsizetype to) const;
    // Drops what lies wholly before `pos`.
    void forget(qsizetype pos);

private:
    // The index of the item at `pos`: the wrap asks about the same items or the next ones.
    [[nodiscard]] size_t indexAt(qsizetype pos) const;
    void startItem(qsizetype pos, char32_t letter, bool split = false);

    // The items from m_head on; those before it are forgotten.
    std::vector<Item> m_items;
    size_t m_head = 0;
    // Stretches [first, second) where the items are not known; second is -1 while open.
    std::deque<std::pair<qsizetype, qsizetype>> m_unknown;
    mutable size_t m_hint = 0;
    qsizetype m_scanned;
    int m_script;
    bool m_unknownToEnd = false;
};

// Whether a character may run right to left or sets the direction: text the measured wrap leaves
// to the layout.
[[nodiscard]] bool changesDirection(char32_t c);
// Whether the script's clusters come out of shaping as its characters or graphemes, glyph by
// glyph (not those that reorder and join letters into syllables, which are left to the layout).
[[nodiscard]] bool simplyShaped(int script);

} // namespace tagwell::ui
