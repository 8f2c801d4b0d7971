// SPDX-License-Identifier: MIT
#include "backgroundwrap.h"

#include "linewrapper.h"
#include "textstore.h"
#include "wraprules.h"

#include <QElapsedTimer>
#include <QTimerEvent>

#include <algorithm>

namespace tagwell::ui {

namespace {

// Texts up to this long are wrapped at once: that takes a few milliseconds.
constexpr qsizetype synchronousLength = 1 << 17;
// How long one stretch of the wrap may hold up the event loop.
constexpr qint64 stretchNanoseconds = 12'000'000;
// How far back from the view a wrap looks for its paragraph's start, from which the lines in
// view come out as a wrap from scratch has them.
constexpr qsizetype paragraphReach = 1 << 16;
// How far past an edit it is re-wrapped before the lines after it are left to the wrap from the
// start.
constexpr qsizetype editReach = 4096;

} // namespace

BackgroundWrap::BackgroundWrap(LineWrapper &lines, const TextStore &text, View view)
    : m_lines(lines), m_text(text), m_view(std::move(view))
{ }

BackgroundWrap::~BackgroundWrap() = default;

qsizetype BackgroundWrap::wrappedLines() const
{
    return isPending() ? m_frontierLine : m_lines.lineCount();
}

void BackgroundWrap::stop()
{
    m_timer.stop();
    m_frontierLine = 0;
    m_viewFrom = m_viewTo = 0;
}

void BackgroundWrap::rewrap()
{
    stop();
    if (m_text.size() < synchronousLength) {
        m_lines.wrapAll(m_text);
        return;
    }
    m_timer.start(0, this);
    wrapView();
}

qsizetype BackgroundWrap::wrapFromLine(qsizetype first, const std::function<bool(qsizetype)> &more)
{
    const qsizetype start = m_lines.lineStart(first);
    std::vector<qsizetype> starts;
    std::vector<char> rightToLeft;
    qsizetype end = -1;
    bool endRightToLeft = false;
    m_lines.wrapOn(m_text, start, m_lines.lineOption(first).textDirection(),
                   [&](qsizetype s, Qt::LayoutDirection d) {
                       if (s > start && !more(s) && isWrapRestart(m_text, s)) {
                           end = s;
                           endRightToLeft = d == Qt::RightToLeft;
                           return false;
                       }
                       starts.push_back(s);
                       rightToLeft.push_back(d == Qt::RightToLeft);
                       return true;
                   });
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

bool BackgroundWrap::wrapView()
{
    const auto [top, shown] = m_view();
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
    const bool fromFrontier = first <= m_frontierLine;
    if (fromFrontier)
        first = m_frontierLine;
    qsizetype after = 0;
    const qsizetype end = wrapFromLine(first, [&](qsizetype s) {
        if (s > topStart)
            ++after;
        return after <= shown + 1;
    });
    if (end < 0) {
        if (fromFrontier)
            m_timer.stop();
        m_viewFrom = m_lines.lineStart(first);
        m_viewTo = m_text.size();
        return true;
    }
    if (fromFrontier)
        m_frontierLine = end;
    m_viewFrom = m_lines.lineStart(first);
    m_viewTo = m_lines.lineStart(end);
    return true;
}

void BackgroundWrap::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    emit linesAboutToChange();
    if (!wrapView()) {
        QElapsedTimer clock;
        bool started = false;
        const qsizetype end = wrapFromLine(m_frontierLine, [&](qsizetype) {
            // Timed from the first line: the wrap may first look through the paragraph.
            if (!started) {
                clock.start();
                started = true;
            }
            return clock.nsecsElapsed() < stretchNanoseconds;
        });
        if (end < 0)
            stop();
        else
            m_frontierLine = end;
    }
    emit linesChanged();
}

void BackgroundWrap::update(const TextStore &text, qsizetype pos, qsizetype removed,
                            qsizetype inserted)
{
    if (!isPending()) {
        m_lines.update(text, pos, removed, inserted);
        return;
    }
    const qsizetype delta = inserted - removed;
    const qsizetype frontier = m_lines.lineStart(m_frontierLine);
    const qsizetype linesBefore = m_lines.lineCount();
    const LineWrapper::Rewrapped done = m_lines.updateWithin(text, pos, removed, inserted, frontier,
                                                             pos + inserted + editReach);
    // The view's stretch moves with the text; an edit in it re-wrapped its lines.
    if (m_viewFrom >= pos + removed) {
        m_viewFrom += delta;
        m_viewTo += delta;
    } else if (m_viewTo > pos) {
        m_viewTo = std::max(pos + inserted, m_viewTo + delta);
    }
    if (done.firstLine > m_frontierLine)
        return; // the lines up to the frontier stay as they were
    if (done.metOldLines) {
        m_frontierLine += m_lines.lineCount() - linesBefore;
    } else if (done.stopped) {
        m_frontierLine = done.keptLine - 1;
    } else {
        stop(); // wrapped from an exact line to the text's end
    }
}

void BackgroundWrap::wrapAll(const TextStore &text)
{
    stop();
    m_lines.wrapAll(text);
}

} // namespace tagwell::ui
