// SPDX-License-Identifier: MIT
#pragma once

#include "textfollower.h"

#include <QBasicTimer>
#include <QObject>

#include <functional>
#include <utility>
#include <vector>

namespace tagwell::ui {

class LineWrapper;
class TextStore;

// Wraps a long text again after the width or the font changed without holding up the event
// loop: the lines in view at once, then the rest from the text's start on, a stretch at a time
// between events, the view's lines first whenever it moved to lines not yet wrapped. Until the
// wrap is done, the lines it has not come to are the old ones, moved with every edit, so that
// line numbers, the scroll range and moves by lines agree with each other as estimates; an edit
// re-wraps only around itself. It follows the document's changes in the wrapper's place and hands
// them on.
class BackgroundWrap : public QObject, public TextFollower
{
    Q_OBJECT

public:
    // The first line in view and how many lines the view shows.
    using View = std::function<std::pair<qsizetype, qsizetype>()>;

    BackgroundWrap(LineWrapper &lines, const TextStore &text, View view);
    ~BackgroundWrap() override;

    // Wraps the whole text again at the wrapper's width and font: a short text at once, a long
    // one from the lines in view on.
    void rewrap();
    // Whether lines are still to be wrapped.
    [[nodiscard]] bool isPending() const { return m_timer.isActive(); }
    // The lines before this one are wrapped as a wrap from scratch has them.
    [[nodiscard]] qsizetype wrappedLines() const;

    void update(const TextStore &text, qsizetype pos, qsizetype removed,
                qsizetype inserted) override;
    void wrapAll(const TextStore &text) override;

signals:
    // Around each stretch of lines wrapped between events.
    void linesAboutToChange();
    void linesChanged();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // Wraps the lines in view unless they are wrapped already; returns whether it did.
    bool wrapView();
    // Wraps from line `first`, which starts where a wrap restarts, handing each later line start
    // to `more`, which tells whether to go on, and puts the lines in place of those there; the
    // wrap ends at a restart where `more` said no. Returns the line it ended at, or -1 at the
    // text's end.
    qsizetype wrapFromLine(qsizetype first, const std::function<bool(qsizetype)> &more);
    void stop();

    LineWrapper &m_lines;
    const TextStore &m_text;
    const View m_view;
    QBasicTimer m_timer;
    // Where the wrap from the start has come to: a line start where a wrap restarts.
    qsizetype m_frontierLine = 0;
    // The stretch last wrapped for the view, in text positions.
    qsizetype m_viewFrom = 0;
    qsizetype m_viewTo = 0;
};

} // namespace tagwell::ui
