// SPDX-License-Identifier: MIT
#include "itemsplits.h"

#include "textstore.h"

#include <QChar>

#include <algorithm>

namespace tagwell::ui {

namespace {

// Characters that end the layout's items of their own, whatever their script.
bool startsItemOfItsOwn(char16_t c)
{
    return c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || c == QChar::ObjectReplacementCharacter;
}

// A character whose script can start a run of its own: not one of no script, nor a mark,
// which takes its base's.
bool startsScript(char32_t c, int script)
{
    if (script <= QChar::Script_Common)
        return false;
    const QChar::Category category = QChar::category(c);
    return category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining
            && category != QChar::Mark_Enclosing;
}

} // namespace

qsizetype ItemSplits::runStart(const TextStore &text, qsizetype pos) const
{
    // Back to the first letter of the run's script after a letter of another script: the
    // characters of no script between belong to the run before. Before the paragraph's first
    // letter they belong to the first run.
    const qsizetype limit = std::max<qsizetype>(0, pos - m_lookBack);
    int runScript = QChar::Script_Common;
    qsizetype start = pos;
    for (qsizetype i = pos; i >= 0; --i) {
        if (i < limit)
            return -1;
        char32_t c = text.at(i).unicode();
        if (c == u'\n')
            return i + 1;
        if (startsItemOfItsOwn(char16_t(c)))
            return -1;
        if (QChar::isLowSurrogate(c) && i > 0 && text.at(i - 1).isHighSurrogate())
            c = QChar::surrogateToUcs4(text.at(--i).unicode(), char16_t(c));
        if (changesDirection(c))
            return -1;
        const int script = QChar::script(c);
        if (!startsScript(c, script))
            continue;
        if (runScript != QChar::Script_Common && script != runScript)
            return start;
        runScript = script;
        start = i;
    }
    return 0;
}

void ItemSplits::scanTo(const TextStore &text, qsizetype to)
{
    constexpr qsizetype blockLength = 1 << 16;
    while (m_knownTo == m_items->scanned() && m_knownTo < to) {
        const qsizetype from = m_knownTo;
        // One more character, so that a pair's other half comes along.
        const QString block =
                text.mid(from, std::min({ to - from + 1, text.size() - from, blockLength }));
        const qsizetype length = block.size();
        // What the items do not model (a tab or separator) ends what is known.
        const auto own = std::find_if(block.begin(), block.begin() + length,
                                      [](QChar c) { return startsItemOfItsOwn(c.unicode()); });
        m_items->scan(QStringView(block).first(own - block.begin()), from);
        if (own != block.begin() + length) {
            m_knownTo = -1;
            return;
        }
        if (m_items->scanned() == from)
            return; // a lone half of a pair at the text's end
        m_knownTo = m_items->scanned();
    }
}

std::vector<qsizetype> ItemSplits::between(const TextStore &text, qsizetype from, qsizetype to)
{
    if (!m_items || from < m_lastFrom || from > m_paragraphEnd) {
        m_items.reset();
        const qsizetype start = runStart(text, from);
        if (start < 0)
            return {};
        m_items.emplace(start);
        m_knownTo = start;
        const qsizetype lineEnd = text.indexOf(u'\n', start, text.size());
        m_paragraphEnd = lineEnd >= 0 ? lineEnd : text.size();
    }
    m_lastFrom = from;
    scanTo(text, std::min(to, m_paragraphEnd));
    qsizetype until = m_knownTo < 0 ? m_items->scanned() : std::min(to, m_knownTo);
    if (const qsizetype unknown = m_items->firstUnknown(from); unknown >= 0)
        until = std::min(until, unknown);
    std::vector<qsizetype> places;
    for (const ScriptItems::Item &item : m_items->itemsBetween(from, until)) {
        if (item.split && item.start > from && item.start < until)
            places.push_back(item.start);
    }
    m_items->forget(from);
    return places;
}

} // namespace tagwell::ui
