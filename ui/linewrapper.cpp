// SPDX-License-Identifier: MIT
#include "linewrapper.h"

#include "plainwrap.h"
#include "textstore.h"

#include <QTextLayout>

#include <algorithm>
#include <atomic>
#include <limits>
#include <optional>
#include <thread>

namespace tagwell::ui {

namespace {

// Characters laid out at a time, and how close to a window's end a line may end and still be
// taken: its break may depend on the text that follows.
constexpr qsizetype windowLength = 4096;
constexpr qsizetype windowMargin = 64;
// How far back a window looks for the script and direction that the characters at its start
// take from the text before them.
constexpr qsizetype contextLength = 128;
// Wraps longer than this go in pieces side by side, which wrap this far into each other.
constexpr qsizetype parallelLength = 1 << 20;
constexpr qsizetype overlapLength = 16384;
// How far past an edit a wrap goes on one by one before it wraps the rest of the paragraph in
// pieces.
constexpr qsizetype sequentialLength = 1 << 16;
// How far from a piece's start the words lie at which the exact wrap may start its first line.
constexpr qsizetype candidateLength = 512;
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

// A line start and its paragraph's direction in one number, which sorts as the start does.
qsizetype entryOf(qsizetype start, Qt::LayoutDirection direction)
{
    return start * 2 + (direction == Qt::RightToLeft ? 1 : 0);
}

qsizetype entryStart(qsizetype entry)
{
    return entry / 2;
}

Qt::LayoutDirection entryDirection(qsizetype entry)
{
    return entry % 2 ? Qt::RightToLeft : Qt::LeftToRight;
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
                           qsizetype parallelUntil) const
{
    // Short wraps, as after a keystroke, cost less laid out than looking for where the
    // paragraph started.
    if (parallelUntil - start >= measuredLength) {
        // Measured the first time it is needed: that takes some milliseconds.
        if (!m_plain)
            m_plain = std::make_shared<const PlainWrap>(m_font);
        wrapMeasured(text, start, direction, take, parallelUntil);
    } else {
        wrapLaidOut(text, start, direction, take, parallelUntil);
    }
}

void LineWrapper::wrapMeasured(const TextStore &text, qsizetype start,
                               Qt::LayoutDirection direction,
                               const std::function<bool(qsizetype, Qt::LayoutDirection)> &take,
                               qsizetype parallelUntil) const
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
        const qsizetype lineEnd = text.indexOf(u'\n', start, size);
        qsizetype resume = -1;
        bool stopped = false;
        const qsizetype from = start;
        wrapLaidOut(
                text, start, direction,
                [&](qsizetype s, Qt::LayoutDirection d) {
                    if (s > from && text.at(s - 1) == u'\n' && worthMeasuring(s, d)) {
                        resume = s;
                        return false;
                    }
                    stopped = !take(s, d);
                    return !stopped;
                },
                std::min(parallelUntil, lineEnd >= 0 ? lineEnd : size));
        if (stopped || resume < 0)
            return;
        start = resume;
        direction = Qt::LeftToRight;
    }
}

void LineWrapper::wrapLaidOut(const TextStore &text, qsizetype start, Qt::LayoutDirection direction,
                              const std::function<bool(qsizetype, Qt::LayoutDirection)> &take,
                              qsizetype parallelUntil) const
{
    // Following every pattern costs several times the work, which pays only on many cores.
    if (parallelUntil - start < parallelLength || std::thread::hardware_concurrency() < 8) {
        wrapWindows(text, start, direction, take);
        return;
    }
    const std::vector<qsizetype> known = wrapInParallel(text, start, direction, parallelUntil);
    for (const qsizetype entry : known) {
        if (!take(entryStart(entry), entryDirection(entry)))
            return;
    }
    // Go on one by one from the last known restart, handing on only what is new.
    qsizetype restart = qsizetype(known.size()) - 1;
    while (restart > 0 && !isWrapRestart(text, entryStart(known[size_t(restart)])))
        --restart;
    const qsizetype handedUpTo = entryStart(known.back());
    wrapWindows(text, entryStart(known[size_t(restart)]), entryDirection(known[size_t(restart)]),
                [&](qsizetype s, Qt::LayoutDirection d) { return s <= handedUpTo || take(s, d); });
}

std::vector<qsizetype> LineWrapper::wrapInParallel(const TextStore &text, qsizetype start,
                                                   Qt::LayoutDirection direction,
                                                   qsizetype until) const
{
    using Starts = std::vector<qsizetype>;
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, 16);
    const qsizetype pieces =
            std::clamp<qsizetype>((until - start) / (parallelLength / 4), 1, threads * 2);
    const qsizetype pieceLength = (until - start) / pieces;

    // Where each piece starts: a restart at or after an even share of the text, with the
    // direction of its paragraph.
    std::vector<std::pair<qsizetype, Qt::LayoutDirection>> origins{ { start, direction } };
    for (qsizetype i = 1; i < pieces; ++i) {
        qsizetype p = start + i * pieceLength;
        const qsizetype limit = std::min(text.size(), p + 4096);
        while (p < limit && !isWrapRestart(text, p))
            ++p;
        if (p >= limit || p <= origins.back().first)
            continue;
        const qsizetype lineEnd = text.lastIndexOf(u'\n', origins.back().first, p);
        const Qt::LayoutDirection d =
                lineEnd >= 0 ? firstStrongDirection(text, lineEnd + 1) : origins.back().second;
        origins.emplace_back(p, d);
    }

    // Each piece wraps a little into the next, where the two are to meet. A piece does not
    // know at which of the words near its start the exact wrap starts a line, and a regular
    // text such as the tag run may wrap from each of them in a pattern of its own that never
    // meets the others; so it follows every pattern that the starts at those words fall into.
    std::vector<std::vector<Starts>> results(origins.size());
    const auto stopOf = [&](size_t i) {
        return i + 1 < origins.size() ? origins[i + 1].first + overlapLength : until;
    };
    const auto wrap = [&](size_t i, qsizetype from, qsizetype window, auto more) {
        Starts starts;
        wrapWindows(
                text, from, origins[i].second,
                [&](qsizetype s, Qt::LayoutDirection sd) {
                    starts.push_back(entryOf(s, sd));
                    return more(starts);
                },
                window);
        starts.shrink_to_fit();
        return starts;
    };
    // The starts of the patterns a piece follows, found one piece to a worker.
    std::vector<std::vector<qsizetype>> patternStarts(origins.size());
    patternStarts[0].push_back(origins[0].first);
    const auto findHeads = [&](size_t i) {
        const qsizetype origin = origins[i].first;
        const qsizetype reach = std::min(text.size(), origin + candidateLength);
        const qsizetype lineEnd = text.indexOf(u'\n', origin, reach);
        std::vector<Starts> heads;
        for (qsizetype c = origin; c < (lineEnd >= 0 ? lineEnd : reach); ++c) {
            if (!isWrapRestart(text, c))
                continue;
            Starts head = wrap(i, c, 512, [](const Starts &starts) { return starts.size() < 8; });
            const bool joins = std::any_of(heads.begin(), heads.end(), [&](const Starts &other) {
                return std::any_of(head.begin(), head.end(), [&](const auto &entry) {
                    return std::binary_search(other.begin(), other.end(), entry)
                            && isWrapRestart(text, entryStart(entry));
                });
            });
            if (!joins)
                heads.push_back(std::move(head));
        }
        for (const Starts &head : heads)
            patternStarts[i].push_back(entryStart(head.front()));
    };
    std::vector<std::thread> workers;
    for (size_t i = 1; i < origins.size(); ++i)
        workers.emplace_back(findHeads, i);
    for (std::thread &worker : workers)
        worker.join();
    workers.clear();

    // Then every pattern of every piece is one task, so that no worker waits on another's
    // share of the patterns.
    std::vector<std::pair<size_t, size_t>> tasks;
    for (size_t i = 0; i < origins.size(); ++i) {
        results[i].resize(patternStarts[i].size());
        for (size_t j = 0; j < patternStarts[i].size(); ++j)
            tasks.emplace_back(i, j);
    }
    std::atomic<size_t> nextTask{ 0 };
    const auto work = [&] {
        for (size_t t = nextTask++; t < tasks.size(); t = nextTask++) {
            const auto [i, j] = tasks[t];
            const qsizetype stop = stopOf(i);
            results[i][j] =
                    wrap(i, patternStarts[i][j], windowLength,
                         [stop](const Starts &starts) { return entryStart(starts.back()) < stop; });
        }
    };
    for (int w = 0; w < std::min<int>(threads, int(tasks.size())); ++w)
        workers.emplace_back(work);
    for (std::thread &worker : workers)
        worker.join();

    Starts exact = std::move(results[0].front());
    for (size_t i = 1; i < results.size(); ++i) {
        const std::vector<Starts> &patterns = results[i];
        // The pattern of the next piece that has this start of the exact wrap, as a restart with
        // the same direction: from there on the two are the same.
        const auto meets = [&](qsizetype entry) -> const Starts * {
            if (!isWrapRestart(text, entryStart(entry)))
                return nullptr;
            for (const Starts &pattern : patterns) {
                if (std::binary_search(pattern.begin(), pattern.end(), entry))
                    return &pattern;
            }
            return nullptr;
        };
        const auto join = [&](qsizetype entry, const Starts &pattern) {
            exact.insert(exact.end(), std::lower_bound(pattern.begin(), pattern.end(), entry),
                         pattern.end());
        };
        const Starts *met = nullptr;
        auto it = std::lower_bound(exact.begin(), exact.end(),
                                   entryOf(origins[i].first, Qt::LeftToRight));
        for (; it != exact.end() && !(met = meets(*it)); ++it) { }
        if (met) {
            const qsizetype entry = *it;
            exact.erase(it, exact.end());
            join(entry, *met);
            continue;
        }
        // They did not meet within the overlap: wrap on one by one until they do, or through
        // the next piece.
        qsizetype restart = qsizetype(exact.size()) - 1;
        while (restart > 0 && !isWrapRestart(text, entryStart(exact[size_t(restart)])))
            --restart;
        const qsizetype from = exact[size_t(restart)];
        exact.resize(size_t(restart));
        const qsizetype stop =
                i + 1 < origins.size() ? origins[i + 1].first + overlapLength : until;
        qsizetype meeting = 0;
        wrapWindows(text, entryStart(from), entryDirection(from),
                    [&](qsizetype s, Qt::LayoutDirection d) {
                        const qsizetype entry = entryOf(s, d);
                        if ((met = meets(entry))) {
                            meeting = entry;
                            return false;
                        }
                        exact.push_back(entry);
                        return s < stop;
                    });
        if (met)
            join(meeting, *met);
    }
    return exact;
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
    // typed into the tag run moves every line after it. The rest of its paragraph then wraps
    // in pieces side by side.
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
