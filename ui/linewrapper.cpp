// SPDX-License-Identifier: MIT
#include "linewrapper.h"

#include "textstore.h"

#include <QTextLayout>

#include <algorithm>

namespace tagwell::ui {

namespace {

// Characters laid out at a time, and how close to a window's end a line may end and still be
// taken: its break may depend on the text that follows.
constexpr qsizetype windowLength = 4096;
constexpr qsizetype windowMargin = 64;
// How far back a window looks for the script and direction that the characters at its start
// take from the text before them.
constexpr qsizetype contextLength = 128;

Qt::LayoutDirection firstStrongDirection(const TextStore &text, qsizetype from)
{
    int isolates = 0;
    const qsizetype size = text.size();
    for (qsizetype i = from; i < size; ++i) {
        char32_t c = text.at(i).unicode();
        if (c == u'\n')
            break;
        if (QChar::isHighSurrogate(c) && i + 1 < size && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text.at(++i).unicode());
        switch (QChar::direction(c)) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++isolates;
            break;
        case QChar::DirPDI:
            isolates = std::max(0, isolates - 1);
            break;
        case QChar::DirL:
            if (isolates == 0)
                return Qt::LeftToRight;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            if (isolates == 0)
                return Qt::RightToLeft;
            break;
        default:
            break;
        }
    }
    return Qt::LeftToRight;
}

} // namespace

bool isWrapRestart(const TextStore &text, qsizetype pos)
{
    if (pos == 0)
        return true;
    const QChar before = text.at(pos - 1);
    if (before == u'\n')
        return true;
    if (before != u' ' || pos >= text.size() || text.at(pos) == u' ' || text.at(pos) == u'\n')
        return false;
    // The characters of no script at the line's start belong to the script before them, which
    // the window must see.
    for (qsizetype i = pos - 2; i >= std::max<qsizetype>(0, pos - contextLength); --i) {
        const QChar c = text.at(i);
        if (c == u'\n' || i == 0 || c.script() > QChar::Script_Common)
            return true;
    }
    return false;
}

qsizetype LineWrapper::lineEnd(const TextStore &text, qsizetype line) const
{
    if (line + 1 >= lineCount())
        return text.size();
    const qsizetype next = m_starts[size_t(line + 1)];
    return text.at(next - 1) == u'\n' ? next - 1 : next;
}

qsizetype LineWrapper::lineAt(qsizetype pos) const
{
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), pos);
    return std::max<qsizetype>(0, (it - m_starts.begin()) - 1);
}

QTextOption LineWrapper::lineOption(qsizetype line) const
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(m_rightToLeft[size_t(line)] ? Qt::RightToLeft : Qt::LeftToRight);
    return option;
}

qsizetype LineWrapper::paragraphFirstLine(const TextStore &text, qsizetype line) const
{
    while (line > 0 && text.at(m_starts[size_t(line)] - 1) != u'\n')
        --line;
    return line;
}

void LineWrapper::wrapFrom(const TextStore &text, qsizetype start, Qt::LayoutDirection direction,
                           const std::function<bool(qsizetype, Qt::LayoutDirection)> &take) const
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    const qsizetype size = text.size();
    qsizetype length = windowLength;
    std::vector<qsizetype> found;
    while (true) {
        const qsizetype limit = std::min(size, start + length);
        const qsizetype lineEndAt = text.indexOf(u'\n', start, limit);
        const qsizetype end = lineEndAt >= 0 ? lineEndAt : limit;
        const bool paragraphEnds = lineEndAt >= 0 || limit == size;

        // Within a paragraph, the text before the window's start comes along for its script and
        // direction, ended by a forced line break in place of the blank it wrapped at.
        qsizetype from = start;
        if (start > 0 && text.at(start - 1) != u'\n') {
            const qsizetype earliest = std::max<qsizetype>(0, start - contextLength);
            const qsizetype lineEnd = text.lastIndexOf(u'\n', earliest, start);
            from = lineEnd >= 0 ? lineEnd + 1 : earliest;
        }
        QString window = text.mid(from, end - from);
        if (from < start)
            window[start - 1 - from] = QChar::LineSeparator;
        QTextLayout layout(window, m_font);
        layout.setTextOption(option);
        layout.setCacheEnabled(false);
        found.clear();
        layout.beginLayout();
        for (QTextLine textLine = layout.createLine(); textLine.isValid();
             textLine = layout.createLine()) {
            textLine.setLeadingIncluded(true);
            textLine.setLineWidth(m_lineWidth);
            if (from + textLine.textStart() >= start)
                found.push_back(from + textLine.textStart());
        }
        layout.endLayout();

        if (paragraphEnds) {
            for (const qsizetype s : found) {
                if (!take(s, direction))
                    return;
            }
            if (lineEndAt < 0)
                return;
            start = lineEndAt + 1;
            length = windowLength;
            direction = firstStrongDirection(text, start);
            option.setTextDirection(direction);
            continue;
        }

        // Lines near the window's end may break differently in the whole paragraph; go on from
        // the last line start that is both well inside and a restart.
        qsizetype next = -1;
        for (qsizetype i = qsizetype(found.size()) - 3; i >= 1; --i) {
            if (found[size_t(i)] <= end - windowMargin && isWrapRestart(text, found[size_t(i)])) {
                next = i;
                break;
            }
        }
        if (next < 0) {
            length *= 2;
            continue;
        }
        for (qsizetype i = 0; i < next; ++i) {
            if (!take(found[size_t(i)], direction))
                return;
        }
        start = found[size_t(next)];
        length = windowLength;
    }
}

void LineWrapper::wrapAll(const TextStore &text)
{
    std::vector<qsizetype> starts;
    std::vector<char> directions;
    wrapFrom(text, 0, firstStrongDirection(text, 0), [&](qsizetype s, Qt::LayoutDirection d) {
        starts.push_back(s);
        directions.push_back(d == Qt::RightToLeft);
        return true;
    });
    m_starts = std::move(starts);
    m_rightToLeft = std::move(directions);
}

std::vector<qsizetype> LineWrapper::fullWrap(const TextStore &text) const
{
    LineWrapper scratch;
    scratch.setFont(m_font);
    scratch.setLineWidth(m_lineWidth);
    scratch.wrapAll(text);
    return scratch.m_starts;
}

void LineWrapper::update(const TextStore &text, qsizetype pos, qsizetype removed,
                         qsizetype inserted, bool lineEnds)
{
    const qsizetype delta = inserted - removed;
    // The line before the edit may take up the start of the edited one.
    qsizetype first = std::max<qsizetype>(0, lineAt(pos) - 1);
    while (first > 0 && !isWrapRestart(text, m_starts[size_t(first)]))
        --first;

    // The paragraph's direction stays unless the edit came before its first strong letter or
    // joined or split paragraphs; otherwise the whole paragraph wraps again.
    Qt::LayoutDirection direction =
            m_rightToLeft[size_t(first)] ? Qt::RightToLeft : Qt::LeftToRight;
    bool strongBefore = false;
    for (qsizetype i = m_starts[size_t(first)]; i < pos && !strongBefore; ++i) {
        const QChar::Direction d = text.at(i).direction();
        strongBefore = d == QChar::DirL || d == QChar::DirR || d == QChar::DirAL;
    }
    if (lineEnds || !strongBefore) {
        first = paragraphFirstLine(text, first);
        direction = firstStrongDirection(text, m_starts[size_t(first)]);
    }

    // Old line starts after the edit, in the old text's positions.
    auto old = std::upper_bound(m_starts.begin(), m_starts.end(), pos + removed);
    std::vector<qsizetype> fresh;
    std::vector<char> freshDirections;
    bool met = false;
    wrapFrom(text, m_starts[size_t(first)], direction, [&](qsizetype s, Qt::LayoutDirection d) {
        const bool rightToLeft = d == Qt::RightToLeft;
        if (s > pos + inserted) {
            while (old != m_starts.end() && *old + delta < s)
                ++old;
            if (old != m_starts.end() && *old + delta == s && isWrapRestart(text, s)
                && m_rightToLeft[size_t(old - m_starts.begin())] == rightToLeft) {
                met = true;
                return false;
            }
        }
        fresh.push_back(s);
        freshDirections.push_back(rightToLeft);
        return true;
    });
    const qsizetype keptIndex = met ? old - m_starts.begin() : qsizetype(m_starts.size());
    for (auto it = m_starts.begin() + keptIndex; it != m_starts.end(); ++it)
        *it += delta;
    const auto splice = [&](auto &target, const auto &replacement) {
        const auto begin = target.begin() + first;
        const auto end = target.begin() + keptIndex;
        const qsizetype common = std::min<qsizetype>(end - begin, qsizetype(replacement.size()));
        std::copy(replacement.begin(), replacement.begin() + common, begin);
        if (common < qsizetype(replacement.size()))
            target.insert(begin + common, replacement.begin() + common, replacement.end());
        else
            target.erase(begin + common, end);
    };
    splice(m_starts, fresh);
    splice(m_rightToLeft, freshDirections);
}

} // namespace tagwell::ui
