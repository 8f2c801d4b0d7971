// SPDX-License-Identifier: MIT
#include "linewrapper.h"

#include "plainwrap.h"
#include "textstore.h"

#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <optional>

namespace tagwell::ui {

namespace {

// Characters laid out at a time, and how close to a window's end a line may end and still be
// taken: its break may depend on the text that follows.
constexpr qsizetype windowLength = 4096;
constexpr qsizetype windowMargin = 64;
// How far back a window looks for the script and direction that the characters at its start
// take from the text before them.
constexpr qsizetype contextLength = 128;
// How far past an edit a wrap looks for the old lines before it takes the rest of the paragraph
// as one long wrap, which may go by measured widths.
constexpr qsizetype sequentialLength = 1 << 16;
// Wraps at least this long go by measured widths where the text allows.
constexpr qsizetype measuredLength = 1 << 14;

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

void LineWrapper::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    m_plain.reset();
}

void LineWrapper::wrapFrom(const TextStore &text, qsizetype start, Qt::LayoutDirection direction,
                           const std::function<bool(qsizetype, Qt::LayoutDirection)> &take,
                           qsizetype until) const
{
    // Short wraps, as after a keystroke, cost less laid out than looking for where the
    // paragraph started.
    if (until - start >= measuredLength) {
        // Measured the first time it is needed: that takes some milliseconds.
        if (!m_plain)
            m_plain = std::make_shared<const PlainWrap>(m_font);
        wrapMeasured(text, start, direction, take);
    } else {
        wrapWindows(text, start, direction, take);
    }
}

void LineWrapper::wrapMeasured(
        const TextStore &text, qsizetype start, Qt::LayoutDirection direction,
        const std::function<bool(qsizetype, Qt::LayoutDirection)> &take) const
{
    const qsizetype size = text.size();
    // Measuring pays for a long stretch of a paragraph that runs left to right.
    const auto worthMeasuring = [&](qsizetype from, Qt::LayoutDirection d) {
        const qsizetype probe = std::min(size, from + measuredLength);
        return d == Qt::LeftToRight && probe - from == measuredLength
                && text.indexOf(u'\n', from, probe) < 0;
    };
    while (true) {
        if (worthMeasuring(start, direction)) {
            const PlainWrap::Stop stop = m_plain->wrap(text, start, m_lineWidth, [&](qsizetype s) {
                return take(s, Qt::LeftToRight);
            });
            if (stop.finished)
                return;
            start = stop.resumeAt;
            if (!stop.blocked) {
                direction = firstStrongDirection(text, start);
                continue;
            }
        }
        // Laid out: the rest of this paragraph, and the paragraphs after it up to one that is
        // worth measuring.
        qsizetype resume = -1;
        bool stopped = false;
        const qsizetype from = start;
        wrapWindows(text, start, direction, [&](qsizetype s, Qt::LayoutDirection d) {
            if (s > from && text.at(s - 1) == u'\n' && worthMeasuring(s, d)) {
                resume = s;
                return false;
            }
            stopped = !take(s, d);
            return !stopped;
        });
        if (stopped || resume < 0)
            return;
        start = resume;
        direction = Qt::LeftToRight;
    }
}

void LineWrapper::wrapWindows(const TextStore &text, qsizetype start, Qt::LayoutDirection direction,
                              const std::function<bool(qsizetype, Qt::LayoutDirection)> &take,
                              qsizetype firstWindow) const
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    const qsizetype size = text.size();
    qsizetype length = firstWindow;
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
            length = firstWindow;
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
        length = firstWindow;
    }
}

void LineWrapper::wrapAll(const TextStore &text)
{
    std::vector<qsizetype> starts;
    std::vector<char> directions;
    wrapFrom(
            text, 0, firstStrongDirection(text, 0),
            [&](qsizetype s, Qt::LayoutDirection d) {
                starts.push_back(s);
                directions.push_back(d == Qt::RightToLeft);
                return true;
            },
            text.size());
    m_starts = std::move(starts);
    m_rightToLeft = std::move(directions);
}

std::vector<qsizetype> LineWrapper::fullWrap(const TextStore &text) const
{
    LineWrapper scratch;
    scratch.m_font = m_font;
    if (!m_plain && text.size() >= measuredLength)
        m_plain = std::make_shared<const PlainWrap>(m_font);
    scratch.m_plain = m_plain;
    scratch.setLineWidth(m_lineWidth);
    scratch.wrapAll(text);
    return scratch.m_starts;
}

void LineWrapper::update(const TextStore &text, qsizetype pos, qsizetype removed,
                         qsizetype inserted)
{
    const qsizetype delta = inserted - removed;
    // The line before the edit may take up the start of the edited one.
    qsizetype first = std::max<qsizetype>(0, lineAt(pos) - 1);
    while (first > 0 && !isWrapRestart(text, m_starts[size_t(first)]))
        --first;

    // The direction of the paragraph the wrap starts in stays unless nothing strong comes
    // before the edit in it; then that whole paragraph wraps again. Paragraphs split or joined
    // further on take their directions afresh as the wrap comes to them.
    Qt::LayoutDirection direction =
            m_rightToLeft[size_t(first)] ? Qt::RightToLeft : Qt::LeftToRight;
    bool strongBefore = false;
    for (qsizetype i = m_starts[size_t(first)]; i < pos && !strongBefore; ++i) {
        const QChar::Direction d = text.at(i).direction();
        strongBefore = d == QChar::DirL || d == QChar::DirR || d == QChar::DirAL;
    }
    if (!strongBefore) {
        first = paragraphFirstLine(text, first);
        direction = firstStrongDirection(text, m_starts[size_t(first)]);
    }

    // Old line starts after the edit, in the old text's positions.
    auto old = std::upper_bound(m_starts.begin(), m_starts.end(), pos + removed);
    std::vector<qsizetype> fresh;
    std::vector<char> freshDirections;
    bool met = false;
    // A wrap that has not met the old lines long after the edit may never meet them: a line end
    // typed into the tag run moves every line after it. The rest of its paragraph is then one
    // long wrap, which may go by measured widths.
    qsizetype giveUpAfter = pos + inserted + contextLength + sequentialLength;
    bool gaveUp = false;
    const auto take = [&](qsizetype s, Qt::LayoutDirection d) {
        const bool rightToLeft = d == Qt::RightToLeft;
        // Beyond the edit and the stretch before a window's start that its script and
        // direction come from, the old wrap goes on as the new one would.
        if (s > pos + inserted + contextLength) {
            while (old != m_starts.end() && *old + delta < s)
                ++old;
            if (old != m_starts.end() && *old + delta == s && isWrapRestart(text, s)
                && m_rightToLeft[size_t(old - m_starts.begin())] == rightToLeft) {
                met = true;
                return false;
            }
            if (s > giveUpAfter) {
                gaveUp = true;
                return false;
            }
        }
        fresh.push_back(s);
        freshDirections.push_back(rightToLeft);
        return true;
    };
    wrapFrom(text, m_starts[size_t(first)], direction, take, pos + inserted);
    if (gaveUp) {
        qsizetype restart = qsizetype(fresh.size()) - 1;
        while (restart > 0 && !isWrapRestart(text, fresh[size_t(restart)]))
            --restart;
        const qsizetype from = fresh[size_t(restart)];
        const Qt::LayoutDirection d =
                freshDirections[size_t(restart)] ? Qt::RightToLeft : Qt::LeftToRight;
        fresh.resize(size_t(restart));
        freshDirections.resize(size_t(restart));
        const qsizetype lineEnd = text.indexOf(u'\n', from, text.size());
        giveUpAfter = std::numeric_limits<qsizetype>::max();
        wrapFrom(text, from, d, take, lineEnd >= 0 ? lineEnd : text.size());
    }
    const qsizetype keptIndex = met ? old - m_starts.begin() : qsizetype(m_starts.size());
    // Room for the new lines before any old one changes: should memory run short, the lines
    // stay as they were.
    const size_t lines = m_starts.size() - size_t(keptIndex - first) + fresh.size();
    m_starts.reserve(lines);
    m_rightToLeft.reserve(lines);
    for (auto it = m_starts.begin() + keptIndex; it != m_starts.end(); ++it)
        *it += delta;
    const auto splice = [&](auto &target, auto &replacement) {
        if (first == 0 && keptIndex == qsizetype(target.size())) {
            target.swap(replacement);
            return;
        }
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
