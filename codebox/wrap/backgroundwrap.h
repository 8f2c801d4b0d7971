// SPDX-License-Identifier: MIT
#pragma once

#include "textfollower.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QFont>
#include <QObject>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tagwell::ui {

class LineWrapper;
class TextStore;

// Wraps a long text again after the width or the font changed without holding up the event
// loop: the lines in view at once, then the rest from the text's start on, on a thread of its
// own whose lines are taken in between events, and the view's lines first whenever the view
// moved to lines not yet wrapped. Until the wrap is done, the lines it has not come to are the
// old ones, moved with every edit, so that line numbers, the scroll range and moves by lines
// agree with each other as estimates; an edit re-wraps only around itself. It follows the
// document's changes in the wrapper's place and hands them on; the thread stops before the text
// changes and goes on after.
class BackgroundWrap : public QObject, public TextFollower
{
    Q_OBJECT

public:
    // The first line in view and how many lines the view shows.
    using View = std::function<std::pair<qsizetype, qsizetype>()>;

    BackgroundWrap(LineWrapper &lines, const TextStore &text, View view);
    ~BackgroundWrap() override;

    // Wraps the whole text again in `font` at `width`: a short text at once, a long one from
    // the lines in view on.
    void rewrap(const QFont &font, qreal width);
    // Whether lines are still to be wrapped.
    [[nodiscard]] bool isPending() const { return m_pending; }

    // Wraps the lines around `pos`, `lines` before and after its own, unless they are wrapped
    // already, for a view that is to show it; returns whether any line changed.
    bool wrapAround(qsizetype pos, qsizetype lines);

    void beforeChange() override;
    void update(const TextStore &text, qsizetype pos, qsizetype removed,
                qsizetype inserted) override;
    void wrapAll(const TextStore &text) override;

signals:
    // Around each change of the lines between events.
    void linesAboutToChange();
    void linesChanged();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // Wraps `shown` lines from line `top` on unless they are wrapped already; returns whether
    // it did.
    bool wrapLines(qsizetype top, qsizetype shown);
    // Puts the lines `starts`, freshly wrapped from line `first` on, in place of those there,
    // up to the line start `end` where a wrap restarts, from which the old lines stay; -1: the
    // text's end. Returns the line that starts at `end`.
    qsizetype place(qsizetype first, std::vector<qsizetype> &starts, std::vector<char> &rightToLeft,
                    qsizetype end, bool endRightToLeft);
    // Wraps from line `first` until `more` says no at a line start, by measured widths if
    // expected to reach `until` (LineWrapper::wrapOn), and puts the lines in place.
    qsizetype wrapFromLine(qsizetype first, const std::function<bool(qsizetype)> &more,
                           qsizetype until);
    void startWorker();
    // Stops the thread and takes the lines it found.
    void stopWorker();
    // Takes the lines the thread found up to the last one where a wrap restarts; returns
    // whether any line changed.
    bool takeFound();
    void finish();

    LineWrapper &m_lines;
    const TextStore &m_text;
    const View m_view;
    QBasicTimer m_timer;
    bool m_pending = false;
    // Whether the rest is wrapped between events, for want of a thread.
    bool m_chunked = false;
    // Whether the wrap follows edits in a long paragraph, and waits for typing to pause before
    // its thread starts.
    bool m_settling = false;
    QElapsedTimer m_sinceEdit;
    // Where the wrap from the start has come to: a line start where a wrap restarts.
    qsizetype m_frontierLine = 0;
    // The stretch last wrapped for the view, in text positions.
    qsizetype m_viewFrom = 0;
    qsizetype m_viewTo = 0;

    // The thread that wraps on from the frontier, and what it found: the frontier's line start
    // and those after it, with their paragraphs' directions.
    std::thread m_worker;
    std::atomic<bool> m_cancel{ false };
    std::mutex m_foundLock;
    std::vector<qsizetype> m_found;
    std::vector<char> m_foundRightToLeft;
    bool m_foundAll = false; // the thread came to the text's end
    std::atomic<bool> m_workerEnded{ false };
    // Found lines from the frontier on that wait for a later line where a wrap restarts.
    std::vector<qsizetype> m_carried;
    std::vector<char> m_carriedRightToLeft;
};

} // namespace tagwell::ui
