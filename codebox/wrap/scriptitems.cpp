// SPDX-License-Identifier: MIT
#include "scriptitems.h"

#include "chartraits.h"

#include <QChar>

#include <algorithm>
#include <array>

namespace tagwell::ui {

// Cuts a paragraph, handed over piece by piece, into the items that are shaped on their own, and
// marks the ranges where a change of direction leaves those items unknown. scan() reads on from
// where it last stopped and appends to m_items and m_unknown in text order, which is what lets the
// lookups search them by position. The lookups know only what scan() has read, and after
// forget(pos) they answer for pos and later, since m_head hides the earlier items.
bool changesDirection(char32_t c)
{
    return c >= 0x590 && CharTraits::of(c).changesDirection();
}

// The first item exists from the start, with letter 0 until scan() meets a character that has a
// script, so m_items is never empty and back() can be used freely.
ScriptItems::ScriptItems(qsizetype paragraphStart)
    : m_scanned(paragraphStart), m_script(QChar::Script_Common)
{
    m_items.push_back({ paragraphStart, 0 });
}

void ScriptItems::startItem(qsizetype pos, char32_t letter, bool split)
{
    m_items.push_back({ pos, letter, split });
}

// Any script not listed gives false, so a script that Qt adds later counts as not simply shaped
// until it is named here.
bool simplyShaped(int script)
{
    switch (script) {
    case QChar::Script_Unknown:
    case QChar::Script_Inherited:
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Armenian:
    case QChar::Script_Georgian:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Hangul:
    case QChar::Script_Thai:
    case QChar::Script_Ethiopic:
    case QChar::Script_Cherokee:
        return true;
    default:
        return false;
    }
}

void ScriptItems::scan(QStringView chars, qsizetype offset)
{
    const qsizetype end = offset + chars.size();
    // `chars` must begin at or before m_scanned, or the index `k` below turns negative; text
    // already read may be handed over again and is skipped.
    qsizetype pos = m_scanned;
    // The traits of the characters beyond ASCII met last, by their low byte: names repeat their
    // few letters thousands of times.
    struct Recent
    {
        char32_t c = 0;
        CharTraits traits;
    };
    std::array<Recent, 256> recent{};
    const auto traitsOf = [&recent](char32_t c) {
        Recent &slot = recent[c & 0xFF];
        // An empty slot holds 0, which never matches, as only characters from 0x80 up are looked
        // up here.
        if (slot.c != c)
            slot = { c, CharTraits::of(c) };
        return slot.traits;
    };
    while (pos < end) {
        const qsizetype k = pos - offset;
        char32_t c = chars[k].unicode();
        qsizetype width = 1;
        if (QChar::isHighSurrogate(c)) {
            if (k + 1 >= chars.size())
                break; // its other half comes with the next call
            if (chars[k + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(char16_t(c), chars[k + 1].unicode());
                width = 2;
            }
        }
        // The text is still stepped through, so that m_scanned keeps up with the reader, but no
        // items are made any more.
        if (m_unknownToEnd) {
            pos += width;
            continue;
        }
        int script;
        CharTraits traits;
        if (c < 0x80) {
            // Setting bit 0x20 folds capitals onto small letters: 'K' (0x4B) becomes 'k' (0x6B),
            // while '[' (0x5B) becomes '{' (0x7B), past 'z'.
            script = (c | 0x20) >= 'a' && (c | 0x20) <= 'z' ? QChar::Script_Latin
                                                            : QChar::Script_Common;
        } else {
            traits = traitsOf(c);
            script = traits.script();
        }
        if (c >= 0x590 && traits.changesDirection()) {
            // A range end of -1 means still open; further such characters fall into the open range
            // instead of adding another.
            if (m_unknown.empty() || m_unknown.back().second >= 0)
                m_unknown.push_back({ pos, -1 });
            // The open range is then never closed, so firstUnknown() reports everything from here
            // on.
            if (traits.setsDirection())
                m_unknownToEnd = true;
            m_script = script > QChar::Script_Common ? script : m_script;
            pos += width;
            continue;
        }
        if (!m_unknown.empty() && m_unknown.back().second < 0) {
            // Known again at a letter of another script that runs left to right: an item
            // starts there whatever the levels before it.
            if (script > QChar::Script_Common && script != m_script
                && QChar::direction(c) == QChar::DirL && !traits.isMark()) {
                // With Latin before it, a range opened at 5 by a character of no script stays open
                // over Latin letters at 6 to 8; a Greek letter at 9 makes it {5, 9} and starts an
                // item at 9.
                m_unknown.back().second = pos;
                m_script = script;
                startItem(pos, c);
            } else if (script > QChar::Script_Common && !traits.isMark()) {
                m_script = script;
            }
            pos += width;
            continue;
        }
        bool started = false;
        if (script > QChar::Script_Common && script != m_script) {
            if (m_script <= QChar::Script_Common) {
                // The characters of no script before it take its script.
                m_script = script;
                // The item keeps its start and only gains its letter: digits followed by a Greek
                // letter are one Greek item.
                m_items.back().letter = c;
            } else if (!traits.isMark()) {
                m_script = script;
                startItem(pos, c);
                started = true;
            }
        }
        // The layout counts UTF-16 units: an item may end between the halves of a pair.
        if (!started && pos - m_items.back().start >= itemLength)
            startItem(pos, m_items.back().letter, true);
        // With a length limit of N and an item starting at 0, a pair at N - 1 passes the check
        // above, but its second half lies at N and starts the next item.
        if (width == 2 && pos + 1 - m_items.back().start >= itemLength)
            startItem(pos + 1, m_items.back().letter, true);
        pos += width;
    }
    m_scanned = pos;
}

// Reading mostly moves forward, so the last hit and the two items after it are tried before the
// binary search. The hit is stored even though the method is const. A position before the first
// kept item gives that item.
size_t ScriptItems::indexAt(qsizetype pos) const
{
    const size_t size = m_items.size();
    const auto holds = [&](size_t i) {
        return i < size && m_items[i].start <= pos && (i + 1 == size || pos < m_items[i + 1].start);
    };
    for (const size_t i : { m_hint, m_hint + 1, m_hint + 2 }) {
        if (holds(i))
            return m_hint = i;
    }
    const auto first = m_items.begin() + qsizetype(m_head);
    const auto it = std::upper_bound(first, m_items.end(), pos,
                                     [](qsizetype p, const Item &item) { return p < item.start; });
    m_hint = it == first ? m_head : size_t(it - m_items.begin()) - 1;
    return m_hint;
}

// The reference points into m_items, which scan() and forget() change, so copy what is needed
// before calling either.
const ScriptItems::Item &ScriptItems::itemAt(qsizetype pos) const
{
    return m_items[indexAt(pos)];
}

qsizetype ScriptItems::nextItemStart(qsizetype pos, qsizetype fallback) const
{
    return itemSpan(pos, fallback).second;
}

// `fallback` stands in as the end when no later item is known yet.
std::pair<qsizetype, qsizetype> ScriptItems::itemSpan(qsizetype pos, qsizetype fallback) const
{
    const size_t i = indexAt(pos);
    const qsizetype next =
            i + 1 < m_items.size() && m_items[i + 1].start > pos ? m_items[i + 1].start : fallback;
    return { m_items[i].start, next };
}

// Gives the first unknown position at or after `from`, or -1. With the range {10, 20}, 5 gives 10,
// 15 gives 15 and 20 gives -1, as the end is exclusive.
qsizetype ScriptItems::firstUnknown(qsizetype from) const
{
    for (const auto &[first, second] : m_unknown) {
        if (second < 0 || second > from)
            return std::max(first, from);
    }
    return -1;
}

std::vector<ScriptItems::Item> ScriptItems::itemsBetween(qsizetype from, qsizetype to) const
{
    const auto first = m_items.begin() + qsizetype(m_head);
    auto it = std::upper_bound(first, m_items.end(), from,
                               [](qsizetype p, const Item &item) { return p < item.start; });
    // Steps back to the item that holds `from`: with starts 0, 40 and 90, asking for 50 to 90
    // gives only the item at 40.
    if (it != first)
        --it;
    std::vector<Item> items;
    for (; it != m_items.end() && it->start < to; ++it)
        items.push_back(*it);
    return items;
}

// The item that holds `pos` stays, even if it began long before, and so does the last item, which
// scan() still needs for its start and letter.
void ScriptItems::forget(qsizetype pos)
{
    while (m_items.size() - m_head > 1 && m_items[m_head + 1].start <= pos)
        ++m_head;
    // What was dropped is given back now and then, not item by item.
    if (m_head >= 1024 && m_head * 2 >= m_items.size()) {
        m_items.erase(m_items.begin(), m_items.begin() + qsizetype(m_head));
        // Indexes move down with the erased items: with m_head 1024, a hint of 1030 becomes 6. At
        // least half the entries go each time, so the cost of moving the rest stays small per
        // item.
        m_hint = m_hint > m_head ? m_hint - m_head : 0;
        m_head = 0;
    }
    m_hint = std::max(m_hint, m_head);
    while (!m_unknown.empty() && m_unknown.front().second >= 0 && m_unknown.front().second <= pos)
        m_unknown.pop_front();
}

} // namespace tagwell::ui
