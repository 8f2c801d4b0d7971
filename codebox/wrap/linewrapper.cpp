// SPDX-License-Identifier: MIT
#include "linewrapper.h"

#include "itemsplits.h"
#include "measuredwrap.h"
#include "plainwrap.h"
#include "scriptitems.h"
#include "textstore.h"
#include "wraprules.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

namespace tagwell::ui {

namespace {

// How close to a window's end a line may end and still be taken: its break may depend on the
// text that follows.
constexpr qsizetype windowMargin = 64;
constexpr qsizetype contextLength = wrapContextLength;
// How far past an edit a wrap looks for the old lines before it takes the rest of the paragraph
// as one long wrap, which may go by measured widths.
constexpr qsizetype sequentialLength = 1 << 16;
// Wraps at least this long go by measured widths where the text allows.
constexpr qsizetype measuredLength = 1 << 14;
// How far back a short wrap, as after a keystroke, looks for where the run of one script it
// starts in began; a long one looks back as far as the paragraph goes.
constexpr qsizetype shortLookBack = 1 << 16;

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

// Tells, for a line start in a window's layout, whether the line cannot take the word it starts
// with, so that the layout breaks it anywhere. The layout finds that out by walking the whole
// rest of the word for each of its lines, which costs time in the square of a long word's
// length; laid out anywhere from the start, such a line comes out the same at the cost of its
// own length.
class LongWords
{
public:
    LongWords(const QString &window, const QFont &font, const QTextOption &option, qreal width)
        : m_window(window), m_font(font), m_option(option), m_width(int(width * 64))
    {
        m_option.setWrapMode(QTextOption::WrapAnywhere);
    }

    [[nodiscard]] bool breaksAnywhere(qsizetype s)
    {
        // Short words cost the layout little, and none of this.
        if (s + shortWord >= m_window.size())
            return false;
        for (qsizetype q = s; q <= s + shortWord; ++q) {
            if (m_window.at(q).isSpace())
                return false;
        }
        const qsizetype wordEnd = nextStop(s);
        if (wordEnd - s <= shortWord)
            return false;
        // The word is at least as wide as the pieces of it that a layout of the same text,
        // broken anywhere into narrower lines, holds whole: advances do not run backwards.
        probeUntil(wordEnd);
        const auto first = std::lower_bound(m_probeStarts.begin(), m_probeStarts.end(), s);
        const auto last = std::upper_bound(first, m_probeStarts.end(), wordEnd);
        if (last - first < 2)
            return false;
        const size_t from = size_t(first - m_probeStarts.begin());
        const size_t to = size_t(last - m_probeStarts.begin()) - 1;
        // One 64th to spare, for the layout's own rounding of the line's width.
        return m_probeAdvance[to] - m_probeAdvance[from] > m_width + 1;
    }

private:
    static constexpr qsizetype shortWord = 64;

    // Where the word at `s` ends for the layout: at a break opportunity, a blank, a character
    // with rules of its own, or the window's end.
    [[nodiscard]] qsizetype nextStop(qsizetype s)
    {
        if (m_nextStop.empty()) {
            const qsizetype n = m_window.size();
            std::vector<char> breaks(size_t(n) + 1, 0);
            QTextBoundaryFinder finder(QTextBoundaryFinder::Line, m_window);
            for (qsizetype b = finder.toNextBoundary(); b >= 0; b = finder.toNextBoundary())
                breaks[size_t(b)] = 1;
            m_nextStop.resize(size_t(n) + 1);
            m_nextStop[size_t(n)] = n;
            for (qsizetype q = n - 1; q >= 0; --q) {
                const QChar c = m_window.at(q);
                const bool stop = breaks[size_t(q)] || c.isSpace()
                        || c == QChar::ObjectReplacementCharacter || c == QChar::SoftHyphen;
                m_nextStop[size_t(q)] = stop ? q : m_nextStop[size_t(q + 1)];
            }
        }
        return m_nextStop[size_t(s + 1)];
    }

    // Lays out the probe far enough to reach `until`, each line's start and the advance of the
    // text before it.
    void probeUntil(qsizetype until)
    {
        if (!m_probe) {
            m_probe = std::make_unique<QTextLayout>(m_window, m_font);
            m_probe->setTextOption(m_option);
            m_probe->setCacheEnabled(false);
            m_probe->beginLayout();
            m_probeAdvance.push_back(0);
            m_probeStarts.push_back(0);
        }
        while (m_probeStarts.back() < until && m_probeStarts.back() < m_window.size()) {
            QTextLine line = m_probe->createLine();
            if (!line.isValid())
                break;
            // A quarter of a line: pieces fine enough to tell a word just over a line wide.
            line.setLineWidth(std::max(1, m_width / 4) / 64.0);
            m_probeStarts.push_back(line.textStart() + line.textLength());
            m_probeAdvance.push_back(m_probeAdvance.back() + qRound(line.horizontalAdvance() * 64));
        }
    }

    const QString &m_window;
    const QFont &m_font;
    QTextOption m_option;
    const int m_width;
    std::vector<qsizetype> m_nextStop;
    std::unique_ptr<QTextLayout> m_probe;
    std::vector<qsizetype> m_probeStarts;
    std::vector<qint64> m_probeAdvance;
};

} // namespace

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
    const std::lock_guard lock(m_plainLock);
    m_plain.reset();
    m_plainTried = false;
}

const PlainWrap *LineWrapper::measuredWrap() const
{
    // Measured and checked the first time it is needed: that takes some milliseconds.
    const std::lock_guard lock(m_plainLock);
    if (!m_plainTried) {
        m_plain = makeMeasuredWrap(m_font);
        m_plainTried = true;
    }
    return m_plain.get();
}

void LineWrapper::wrapFrom(const TextStore &text, qsizetype start, Qt::LayoutDirection direction,
                           const std::function<bool(qsizetype, Qt::LayoutDirection)> &take,
                           qsizetype until) const
{
    // Short wraps, as after a keystroke, cost less laid out than looking for where the
    // paragraph started.
    if (until - start >= measuredLength && measuredWrap()) {
        wrapMeasured(text, start, direction, take);
    } else {
        wrapWindows(text, start, direction, take, shortLookBack);
    }
}

void LineWrapper::wrapMeasured(
        const TextStore &text, qsizetype start, Qt::LayoutDirection direction,
        const std::function<bool(qsizetype, Qt::LayoutDirection)> &take) const
{
    const qsizetype size = text.size();
    // Measuring pays for a long stretch of a paragraph that runs left to right, and for a short
    // one with characters outside the tables, none of them right to left: the layout would shape
    // them again in every such paragraph, where the measured wrap shapes each distinct stretch
    // once.
    const auto worthMeasuring = [&](qsizetype from, Qt::LayoutDirection d) {
        if (d != Qt::LeftToRight)
            return false;
        const qsizetype probe = std::min(size, from + measuredLength);
        qsizetype end = text.indexOf(u'\n', from, probe);
        if (end < 0 && probe - from == measuredLength)
            return true;
        if (from > 0 && text.at(from - 1) != u'\n')
            return false;
        end = end < 0 ? size : end;
        bool other = false;
        for (qsizetype i = from; i < end; ++i) {
            char32_t c = text.at(i).unicode();
            if (m_plain->isPlain(char16_t(c)))
                continue;
            if (QChar::isHighSurrogate(c) && i + 1 < end && text.at(i + 1).isLowSurrogate())
                c = QChar::surrogateToUcs4(char16_t(c), text.at(++i).unicode());
            if (changesDirection(c))
                return false;
            other = true;
        }
        return other;
    };
    // A short paragraph of plain text narrower than a line is one line, laid out or not.
    const auto oneLineParagraph = [&](qsizetype from) {
        if (from > 0 && text.at(from - 1) != u'\n')
            return qsizetype(-1);
        const qsizetype limit = std::min(size, from + 1024);
        const qsizetype end = text.indexOf(u'\n', from, limit);
        if (end < 0 && limit < size)
            return qsizetype(-1);
        const qsizetype to = end >= 0 ? end : size;
        return m_plain->fitsOneLine(text, from, to, m_lineWidth) ? to : qsizetype(-1);
    };
    while (true) {
        if (const qsizetype end = oneLineParagraph(start); end >= 0) {
            if (!take(start, firstStrongDirection(text, start)) || end >= size)
                return;
            start = end + 1;
            direction = firstStrongDirection(text, start);
            continue;
        }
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
        wrapWindows(
                text, start, direction,
                [&](qsizetype s, Qt::LayoutDirection d) {
                    if (s > from && text.at(s - 1) == u'\n'
                        && (worthMeasuring(s, d) || oneLineParagraph(s) >= 0)) {
                        resume = s;
                        return false;
                    }
                    stopped = !take(s, d);
                    return !stopped;
                },
                std::numeric_limits<qsizetype>::max());
        if (stopped || resume < 0)
            return;
        start = resume;
        direction = Qt::LeftToRight;
    }
}

void LineWrapper::wrapWindows(const TextStore &text, qsizetype start, Qt::LayoutDirection direction,
                              const std::function<bool(qsizetype, Qt::LayoutDirection)> &take,
                              qsizetype lookBack) const
{
    constexpr qsizetype firstWindow = ScriptItems::itemLength;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    const qsizetype size = text.size();
    qsizetype length = firstWindow;
    std::vector<qsizetype> found;
    ItemSplits splits(lookBack);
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
        if (direction == Qt::LeftToRight && from < start) {
            // The window's items start again after its forced line break; where the
            // paragraph's split a run of one script for its length, the window's must too,
            // and a format's edge splits an item.
            const std::vector<qsizetype> places = splits.between(text, start, end);
            QList<QTextLayout::FormatRange> edges;
            for (size_t i = 0; i < places.size(); ++i) {
                const qsizetype next = i + 1 < places.size() ? places[i + 1] : end;
                edges.push_back({ int(places[i] - from), int(next - places[i]), {} });
            }
            if (!edges.isEmpty())
                layout.setFormats(edges);
        }
        QTextOption anywhere = option;
        anywhere.setWrapMode(QTextOption::WrapAnywhere);
        LongWords longWords(window, m_font, option, m_lineWidth);
        found.clear();
        layout.beginLayout();
        for (QTextLine textLine = layout.createLine(); textLine.isValid();
             textLine = layout.createLine()) {
            textLine.setLeadingIncluded(true);
            layout.setTextOption(longWords.breaksAnywhere(textLine.textStart()) ? anywhere
                                                                                : option);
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
            // Most likely a word longer than the window: the next one takes it whole, with
            // room after it, rather than doubling up to it.
            const qsizetype blank = text.indexOf(u' ', end, std::min(size, end + length * 16));
            length = std::max(length * 2, blank - start + firstWindow);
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

void LineWrapper::wrapOn(const TextStore &text, qsizetype start, Qt::LayoutDirection direction,
                         const std::function<bool(qsizetype, Qt::LayoutDirection)> &take,
                         qsizetype until) const
{
    wrapFrom(text, start, direction, take, until);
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
    if (text.size() >= measuredLength)
        static_cast<void>(measuredWrap()); // made here once, for this wrapper and the scratch one
    {
        const std::lock_guard lock(m_plainLock);
        scratch.m_plain = m_plain;
        scratch.m_plainTried = m_plainTried;
    }
    scratch.setLineWidth(m_lineWidth);
    scratch.wrapAll(text);
    return scratch.m_starts;
}

void LineWrapper::update(const TextStore &text, qsizetype pos, qsizetype removed,
                         qsizetype inserted)
{
    constexpr qsizetype none = std::numeric_limits<qsizetype>::max();
    static_cast<void>(updateWithin(text, pos, removed, inserted, none, none));
}

void LineWrapper::replaceLines(qsizetype first, qsizetype end, const std::vector<qsizetype> &starts,
                               const std::vector<char> &rightToLeft)
{
    const auto splice = [&](auto &target, const auto &replacement) {
        const auto begin = target.begin() + first;
        const qsizetype common = std::min<qsizetype>(end - first, qsizetype(replacement.size()));
        std::copy(replacement.begin(), replacement.begin() + common, begin);
        if (common < qsizetype(replacement.size()))
            target.insert(begin + common, replacement.begin() + common, replacement.end());
        else
            target.erase(begin + common, target.begin() + end);
    };
    const size_t lines = m_starts.size() - size_t(end - first) + starts.size();
    m_starts.reserve(lines);
    m_rightToLeft.reserve(lines);
    splice(m_starts, starts);
    splice(m_rightToLeft, rightToLeft);
}

LineWrapper::Rewrapped LineWrapper::updateWithin(const TextStore &text, qsizetype pos,
                                                 qsizetype removed, qsizetype inserted,
                                                 qsizetype staleFrom, qsizetype stopAfter)
{
    constexpr qsizetype none = std::numeric_limits<qsizetype>::max();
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
    bool stopped = false;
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
            if (old != m_starts.end() && *old + delta == s && *old < staleFrom
                && isWrapRestart(text, s)
                && m_rightToLeft[size_t(old - m_starts.begin())] == rightToLeft) {
                met = true;
                return false;
            }
            if (s >= stopAfter && isWrapRestart(text, s)) {
                stopped = true;
                fresh.push_back(s);
                freshDirections.push_back(rightToLeft);
                while (old != m_starts.end() && *old + delta <= s)
                    ++old;
                return false;
            }
            if (s > giveUpAfter && stopAfter == none) {
                gaveUp = true;
                return false;
            }
        }
        fresh.push_back(s);
        freshDirections.push_back(rightToLeft);
        return true;
    };
    // Only a long insertion pays for measuring: the lines re-wrapped before the edit may be
    // many in a long word, and the measured wrap looks through the paragraph before them.
    wrapFrom(text, m_starts[size_t(first)], direction, take,
             m_starts[size_t(first)] + std::min(pos - m_starts[size_t(first)], contextLength)
                     + inserted);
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
    const qsizetype keptIndex =
            met || stopped ? old - m_starts.begin() : qsizetype(m_starts.size());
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
    return { first, first + qsizetype(fresh.size()), met, stopped };
}

} // namespace tagwell::ui
