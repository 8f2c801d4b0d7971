// SPDX-License-Identifier: MIT
#include "backgroundwrap.h"

#include "linewrapper.h"
#include "textstore.h"
#include "wraprules.h"

#include <QElapsedTimer>
#include <QTimerEvent>

#include <algorithm>
#include <limits>
#include <system_error>

namespace tagwell::ui {

namespace {

// Texts up to this long are wrapped at once: that takes a few milliseconds.
constexpr qsizetype synchronousLength = 1 << 17;
// How often the lines the thread found are taken, in milliseconds.
constexpr int takeInterval = 15;
// Without a thread, how long one stretch of the wrap may hold up the event loop.
constexpr qint64 stretchNanoseconds = 12'000'000;
// How far back from the view a wrap looks for its paragraph's start, from which the lines in
// view come out as a wrap from scratch has them.
constexpr qsizetype paragraphReach = 1 << 16;
// How far past an edit it is re-wrapped before the lines after it are left to the wrap from the
// start.
constexpr qsizetype editReach = 4096;
// The pieces a long paragraph is shaped in, counted from its start (plainwrap.cpp).
constexpr qsizetype shapedPiece = 4096;
// After an edit in a long paragraph, how long typing must pause before the thread starts, in
// milliseconds: an edit waits for a running thread to stop, which it may do only after it has
// looked through the paragraph before where it wraps from.
constexpr qint64 settleInterval = 250;
// How many lines the thread finds before it hands them over.
constexpr size_t handOver = 4096;

// Whether the paragraph an edit left `inserted` characters in at `pos` is longer than one
// shaped piece; looks no further than that from the edit.
bool longParagraph(const TextStore &text, qsizetype pos, qsizetype inserted)
{
    const qsizetype reach = std::max<qsizetype>(0, pos - shapedPiece);
    const qsizetype before = pos > 0 ? text.lastIndexOf(u'\n', reach, pos) : -1;
    if (before < 0 && reach > 0)
        return true;
    const qsizetype start = before + 1;
    const qsizetype limit = std::min(text.size(), start + shapedPiece);
    if (pos + inserted >= limit)
        return limit - start >= shapedPiece;
    const qsizetype lineEnd = text.indexOf(u'\n', pos + inserted, limit);
    return lineEnd < 0 && limit - start >= shapedPiece;
}

} // namespace

BackgroundWrap::BackgroundWrap(LineWrapper &lines, const TextStore &text, View view)
    : m_lines(lines), m_text(text), m_view(std::move(view))
{ }

BackgroundWrap::~BackgroundWrap()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

void BackgroundWrap::finish()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
    m_cancel = false;
    m_found.clear();
    m_foundRightToLeft.clear();
    m_carried.clear();
    m_carriedRightToLeft.clear();
    m_pending = false;
    m_settling = false;
    m_timer.stop();
    m_frontierLine = 0;
    m_viewFrom = m_viewTo = 0;
}

void BackgroundWrap::rewrap(const QFont &font, qreal width)
{
    finish();
    m_lines.setFont(font);
    m_lines.setLineWidth(width);
    if (m_text.size() < synchronousLength) {
        m_lines.wrapAll(m_text);
        return;
    }
    m_pending = true;
    m_chunked = false;
    const auto [top, shown] = m_view();
    wrapLines(top, shown);
    if (m_pending) {
        startWorker();
        m_timer.start(takeInterval, this);
    }
}

qsizetype BackgroundWrap::place(qsizetype first, std::vector<qsizetype> &starts,
                                std::vector<char> &rightToLeft, qsizetype end, bool endRightToLeft)
{
    if (end < 0) {
        m_lines.replaceLines(first, m_lines.lineCount(), starts, rightToLeft);
        return -1;
    }
    // The old lines from `end` on stay until the wrap comes to them; one must start at `end`.
    const auto &old = m_lines.lineStarts();
    qsizetype kept = std::lower_bound(old.begin() + first, old.end(), end) - old.begin();
    const bool startsThere = kept < m_lines.lineCount() && old[size_t(kept)] == end;
    const bool keepsIt = startsThere
            && (m_lines.lineOption(kept).textDirection() == Qt::RightToLeft) == endRightToLeft;
    if (!keepsIt) {
        if (startsThere)
            ++kept;
        starts.push_back(end);
        rightToLeft.push_back(endRightToLeft);
    }
    m_lines.replaceLines(first, kept, starts, rightToLeft);
    return first + qsizetype(starts.size()) - (keepsIt ? 0 : 1);
}

qsizetype BackgroundWrap::wrapFromLine(qsizetype first, const std::function<bool(qsizetype)> &more,
                                       qsizetype until)
{
    const qsizetype start = m_lines.lineStart(first);
    std::vector<qsizetype> starts;
    std::vector<char> rightToLeft;
    qsizetype end = -1;
    bool endRightToLeft = false;
    m_lines.wrapOn(
            m_text, start, m_lines.lineOption(first).textDirection(),
            [&](qsizetype s, Qt::LayoutDirection d) {
                if (s > start && !more(s) && isWrapRestart(m_text, s)) {
                    end = s;
                    endRightToLeft = d == Qt::RightToLeft;
                    return false;
                }
                starts.push_back(s);
                rightToLeft.push_back(d == Qt::RightToLeft);
                return true;
            },
            until);
    return place(first, starts, rightToLeft, end, endRightToLeft);
}

bool BackgroundWrap::wrapAround(qsizetype pos, qsizetype lines)
{
    if (!m_pending)
        return false;
    const qsizetype line = m_lines.lineAt(pos);
    return wrapLines(std::max<qsizetype>(0, line - lines), 2 * lines + 1);
}

bool BackgroundWrap::wrapLines(qsizetype top, qsizetype shown)
{
    const qsizetype lines = m_lines.lineCount();
    const qsizetype topLine = std::clamp<qsizetype>(top, 0, lines - 1);
    const qsizetype topStart = m_lines.lineStart(topLine);
    const qsizetype endLine = std::min(lines, topLine + shown + 1);
    const qsizetype endStart = endLine < lines ? m_lines.lineStart(endLine) : m_text.size();
    if (endStart <= m_lines.lineStart(m_frontierLine)
        || (topStart >= m_viewFrom && endStart <= m_viewTo))
        return false;

    // From the paragraph's start if it is near, else from the nearest line start before the
    // view where a wrap restarts.
    qsizetype first = topLine;
    const qsizetype lineEnd = topStart > 0
            ? m_text.lastIndexOf(u'\n', std::max<qsizetype>(0, topStart - paragraphReach), topStart)
            : -1;
    if (lineEnd >= 0) {
        first = m_lines.lineAt(lineEnd + 1);
    } else {
        while (first > 0 && !isWrapRestart(m_text, m_lines.lineStart(first)))
            --first;
    }
    // The frontier moves only while no thread wraps on from it.
    const bool fromFrontier = first <= m_frontierLine;
    // Nor while typing may go on: from the frontier on, it goes by measured widths, which look
    // through the paragraph before it.
    const bool movesFrontier = fromFrontier && !m_worker.joinable() && !m_settling;
    if (fromFrontier)
        first = m_frontierLine;
    qsizetype after = 0;
    const qsizetype end = wrapFromLine(
            first,
            [&](qsizetype s) {
                if (s > topStart)
                    ++after;
                return after <= shown + 1;
            },
            // Lines that count as wrapped are found as a wrap from scratch finds them; others
            // are laid out, which spares looking through the paragraph before them.
            movesFrontier ? m_text.size() : topStart);
    m_viewFrom = m_lines.lineStart(first);
    m_viewTo = end < 0 ? m_text.size() : m_lines.lineStart(end);
    if (movesFrontier) {
        if (end < 0)
            finish();
        else
            m_frontierLine = end;
    }
    return true;
}

void BackgroundWrap::startWorker()
{
    if (!m_pending || m_worker.joinable())
        return;
    const qsizetype start = m_lines.lineStart(m_frontierLine);
    const Qt::LayoutDirection direction = m_lines.lineOption(m_frontierLine).textDirection();
    m_carried.clear();
    m_carriedRightToLeft.clear();
    m_found.clear();
    m_foundRightToLeft.clear();
    m_foundAll = false;
    m_cancel = false;
    m_workerEnded = false;
    try {
        m_worker = std::thread([this, start, direction] {
            std::vector<qsizetype> starts;
            std::vector<char> rightToLeft;
            const auto handOn = [&] {
                const std::lock_guard lock(m_foundLock);
                m_found.insert(m_found.end(), starts.begin(), starts.end());
                m_foundRightToLeft.insert(m_foundRightToLeft.end(), rightToLeft.begin(),
                                          rightToLeft.end());
                starts.clear();
                rightToLeft.clear();
            };
            bool all = true;
            try {
                starts.reserve(handOver);
                rightToLeft.reserve(handOver);
                m_lines.wrapOn(
                        m_text, start, direction,
                        [&](qsizetype s, Qt::LayoutDirection d) {
                            if (m_cancel.load(std::memory_order_relaxed)) {
                                all = false;
                                return false;
                            }
                            starts.push_back(s);
                            rightToLeft.push_back(d == Qt::RightToLeft);
                            if (starts.size() >= handOver)
                                handOn();
                            return true;
                        },
                        m_text.size());
                handOn();
            } catch (const std::bad_alloc &) {
                // Left to the wrap between events, from what was handed on.
                all = false;
            }
            {
                const std::lock_guard lock(m_foundLock);
                m_foundAll = all;
            }
            m_workerEnded = true;
        });
    } catch (const std::system_error &) {
        m_chunked = true; // no thread to be had: the rest is wrapped between events
    }
}

bool BackgroundWrap::takeFound()
{
    std::vector<qsizetype> found;
    std::vector<char> rightToLeft;
    bool all = false;
    {
        const std::lock_guard lock(m_foundLock);
        found.swap(m_found);
        rightToLeft.swap(m_foundRightToLeft);
        all = m_foundAll;
    }
    if (found.empty() && !all)
        return false;
    m_carried.insert(m_carried.end(), found.begin(), found.end());
    m_carriedRightToLeft.insert(m_carriedRightToLeft.end(), rightToLeft.begin(), rightToLeft.end());
    if (all) {
        place(m_frontierLine, m_carried, m_carriedRightToLeft, -1, false);
        finish();
        return true;
    }
    qsizetype last = qsizetype(m_carried.size()) - 1;
    while (last > 0 && !isWrapRestart(m_text, m_carried[size_t(last)]))
        --last;
    if (last <= 0)
        return false;
    std::vector<qsizetype> rest(m_carried.begin() + last, m_carried.end());
    std::vector<char> restRightToLeft(m_carriedRightToLeft.begin() + last,
                                      m_carriedRightToLeft.end());
    m_carried.resize(size_t(last));
    m_carriedRightToLeft.resize(size_t(last));
    m_frontierLine = place(m_frontierLine, m_carried, m_carriedRightToLeft, rest.front(),
                           restRightToLeft.front());
    m_carried = std::move(rest);
    m_carriedRightToLeft = std::move(restRightToLeft);
    return true;
}

void BackgroundWrap::stopWorker()
{
    if (!m_worker.joinable())
        return;
    m_cancel = true;
    m_worker.join();
    m_cancel = false;
    takeFound();
    m_carried.clear();
    m_carriedRightToLeft.clear();
}

void BackgroundWrap::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    emit linesAboutToChange();
    const auto [top, shown] = m_view();
    bool changed = wrapLines(top, shown);
    if (m_pending && m_worker.joinable()) {
        changed = takeFound() || changed;
        if (m_pending && m_workerEnded) {
            // It ended short of the text's end: memory ran short in it.
            stopWorker();
            m_chunked = true;
        }
    }
    if (m_pending && m_chunked) {
        QElapsedTimer clock;
        clock.start();
        const qsizetype end = wrapFromLine(
                m_frontierLine,
                [&](qsizetype) { return clock.nsecsElapsed() < stretchNanoseconds; },
                m_text.size());
        if (end < 0)
            finish();
        else
            m_frontierLine = end;
        changed = true;
    } else if (m_pending && (!m_settling || m_sinceEdit.elapsed() >= settleInterval)) {
        startWorker(); // after an edit stopped it
    }
    if (changed || !m_pending)
        emit linesChanged();
}

void BackgroundWrap::beforeChange()
{
    stopWorker();
}

void BackgroundWrap::update(const TextStore &text, qsizetype pos, qsizetype removed,
                            qsizetype inserted)
{
    if (!m_pending) {
        constexpr qsizetype none = std::numeric_limits<qsizetype>::max();
        const LineWrapper::Rewrapped done =
                m_lines.updateWithin(text, pos, removed, inserted, none, none);
        // A long paragraph is shaped in pieces counted from its start, which the edit moved:
        // the old lines after the edit, and the new ones laid out in windows of their own, may
        // break otherwise than a wrap from scratch has them. They stay to be shown until the
        // wrap from the start, on from the edit's first line, comes to them.
        if (done.metOldLines && longParagraph(text, pos, inserted)) {
            m_pending = true;
            m_chunked = false;
            m_frontierLine = done.firstLine;
            // The view shows the lines the edit re-wrapped.
            m_viewFrom = m_lines.lineStart(done.firstLine);
            m_viewTo = done.keptLine < m_lines.lineCount() ? m_lines.lineStart(done.keptLine)
                                                           : text.size();
            m_settling = true;
            m_sinceEdit.start();
            m_timer.start(takeInterval, this);
        }
        return;
    }
    const qsizetype delta = inserted - removed;
    const qsizetype frontier = m_lines.lineStart(m_frontierLine);
    const qsizetype linesBefore = m_lines.lineCount();
    // The rest of the edited paragraph may wrap otherwise far from the edit: a long paragraph is
    // shaped in pieces counted from its start, which the edit moves, and an edit re-wraps it in
    // windows that count them from their own starts. So only in a short paragraph do the new
    // lines meet the old ones and count as wrapped; the rest of a long one (or of one split by
    // the edit) is left to the wrap from the start.
    bool shortParagraph = false;
    if (pos + removed < frontier && text.indexOf(u'\n', pos, pos + inserted) < 0) {
        const qsizetype lineEnd = text.indexOf(u'\n', pos + inserted, frontier + delta);
        const qsizetype reach = std::max<qsizetype>(0, pos - shapedPiece);
        const qsizetype before = pos > 0 ? text.lastIndexOf(u'\n', reach, pos) : -1;
        const qsizetype paragraphStart = before >= 0 ? before + 1 : reach == 0 ? 0 : -1;
        shortParagraph =
                lineEnd >= 0 && paragraphStart >= 0 && lineEnd - paragraphStart < shapedPiece;
    }
    const qsizetype stale = shortParagraph ? frontier : pos + removed;
    const LineWrapper::Rewrapped done =
            m_lines.updateWithin(text, pos, removed, inserted, stale, pos + inserted + editReach);
    // The view's stretch moves with the text; an edit in it re-wrapped its lines.
    if (m_viewFrom >= pos + removed) {
        m_viewFrom += delta;
        m_viewTo += delta;
    } else if (m_viewTo > pos) {
        m_viewTo = std::max(pos + inserted, m_viewTo + delta);
    }
    if (done.firstLine <= m_frontierLine) {
        // From the line the edit's wrap began at, a wrap from scratch has the lines before.
        if (done.metOldLines)
            m_frontierLine += m_lines.lineCount() - linesBefore;
        else
            m_frontierLine = done.firstLine;
    }
    // Else the re-wrap began after the frontier, and the lines up to it stay as they were.
    if (m_settling)
        m_sinceEdit.start();
    else
        startWorker();
}

void BackgroundWrap::wrapAll(const TextStore &text)
{
    finish();
    m_lines.wrapAll(text);
}

} // namespace tagwell::ui
