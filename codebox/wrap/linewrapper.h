// SPDX-License-Identifier: MIT
#pragma once

#include "textfollower.h"

#include <QFont>
#include <QTextOption>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace tagwell::ui {

class PlainWrap;
class TextStore;

// Where the code box's lines start, wrapped at word boundaries or anywhere in a word longer than
// a line, as a text layout of each whole paragraph would wrap them. The text is laid out in
// windows that begin at line starts after a blank, from which the rest of a paragraph wraps the
// same whatever comes before; an edit re-wraps from the line before it until the new line starts
// meet the old ones again. Long wraps of plain text go by widths measured once (PlainWrap).
class LineWrapper : public TextFollower
{
public:
    void setFont(const QFont &font);
    [[nodiscard]] const QFont &font() const { return m_font; }
    void setLineWidth(qreal width) { m_lineWidth = width; }
    [[nodiscard]] qreal lineWidth() const { return m_lineWidth; }

    void wrapAll(const TextStore &text) override;
    // After `removed` characters at `pos` were replaced with `inserted` ones.
    void update(const TextStore &text, qsizetype pos, qsizetype removed,
                qsizetype inserted) override;
    // What an update re-wrapped: the lines from `firstLine` up to `keptLine` are new; the lines
    // from `keptLine` on are the old ones, moved with the edit.
    struct Rewrapped
    {
        qsizetype firstLine = 0;
        qsizetype keptLine = 0;
        // Whether it stopped at an old line start before `staleFrom`, from which the old lines
        // go on as the new wrap would.
        bool metOldLines = false;
        // Whether it stopped at `stopAfter` or later, at line keptLine - 1, where a wrap
        // restarts.
        bool stopped = false;
    };
    // As update(), with the lines from `staleFrom` on (a position in the text before the edit)
    // taken for no wrap at this width and font, only for lines to show until one is: the new
    // wrap meets only old lines before it, and stops at the first line start at or after
    // `stopAfter` (in the edited text) where a wrap restarts, keeping the old lines after it.
    Rewrapped updateWithin(const TextStore &text, qsizetype pos, qsizetype removed,
                           qsizetype inserted, qsizetype staleFrom, qsizetype stopAfter);
    // Wraps from `start`, a line start where a wrap restarts in a paragraph of `direction`,
    // handing each line start and its paragraph's direction to `take` until it returns false
    // or the text ends, as a wrap of the whole text finds them. A wrap expected to reach
    // `until` or further goes by measured widths where the text allows; a short one is laid
    // out, which spares looking through the paragraph before `start`.
    void wrapOn(const TextStore &text, qsizetype start, Qt::LayoutDirection direction,
                const std::function<bool(qsizetype, Qt::LayoutDirection)> &take,
                qsizetype until) const;
    // Puts `starts`, with their paragraphs' directions (true: right to left), in the place of
    // the lines from `first` up to `end`.
    void replaceLines(qsizetype first, qsizetype end, const std::vector<qsizetype> &starts,
                      const std::vector<char> &rightToLeft);
    // The line starts of a wrap from scratch, leaving this one as it is.
    [[nodiscard]] std::vector<qsizetype> fullWrap(const TextStore &text) const;
    // Whether long wraps go by measured widths: after the first long wrap, false where the
    // measured wrap may not be used with this Qt or disagreed with the layout in this font.
    [[nodiscard]] bool usesMeasuredWrap() const
    {
        const std::lock_guard lock(m_plainLock);
        return m_plain != nullptr;
    }

    [[nodiscard]] const std::vector<qsizetype> &lineStarts() const { return m_starts; }
    [[nodiscard]] qsizetype lineCount() const { return qsizetype(m_starts.size()); }
    [[nodiscard]] qsizetype lineStart(qsizetype line) const { return m_starts[size_t(line)]; }
    // Where the line's text ends, before a line end.
    [[nodiscard]] qsizetype lineEnd(const TextStore &text, qsizetype line) const;
    // The line a position is on; a position where a line wraps is on the later line.
    [[nodiscard]] qsizetype lineAt(qsizetype pos) const;
    // The text layout options of a line's paragraph, whose direction its first strong letter
    // sets.
    [[nodiscard]] QTextOption lineOption(qsizetype line) const;

private:
    // Wraps from the line start `start` (one that needs no context before it), handing each
    // line start to `take` until it returns false or the text ends. A wrap expected to reach
    // `until` or further goes by measured widths where the text allows.
    void wrapFrom(const TextStore &text, qsizetype start, Qt::LayoutDirection direction,
                  const std::function<bool(qsizetype, Qt::LayoutDirection)> &take,
                  qsizetype until = -1) const;
    // The same, one paragraph after another, with the measured wrap wherever it can.
    void wrapMeasured(const TextStore &text, qsizetype start, Qt::LayoutDirection direction,
                      const std::function<bool(qsizetype, Qt::LayoutDirection)> &take) const;
    // The same, laid out by the text layout in windows. Where the items of a window's
    // paragraph split is looked for at most `lookBack` characters before it.
    void wrapWindows(const TextStore &text, qsizetype start, Qt::LayoutDirection direction,
                     const std::function<bool(qsizetype, Qt::LayoutDirection)> &take,
                     qsizetype lookBack) const;
    [[nodiscard]] qsizetype paragraphFirstLine(const TextStore &text, qsizetype line) const;
    // The measured wrap for the font, made the first time it is asked for, or null where it
    // may not be used (measuredwrap.h).
    [[nodiscard]] const PlainWrap *measuredWrap() const;

    QFont m_font;
    // Made for the font when a long wrap first needs it, and shared with the scratch wrappers
    // of fullWrap(), which would otherwise measure the font again.
    mutable std::shared_ptr<const PlainWrap> m_plain;
    mutable bool m_plainTried = false;
    // The measured wrap may be made on a thread that wraps while this one reads the lines.
    mutable std::mutex m_plainLock;
    qreal m_lineWidth = 0;
    std::vector<qsizetype> m_starts{ 0 };
    // For each line, whether its paragraph runs right to left.
    std::vector<char> m_rightToLeft{ 0 };
};

} // namespace tagwell::ui
