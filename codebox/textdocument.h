// SPDX-License-Identifier: MIT
#pragma once

#include "edithistory.h"
#include "textstore.h"

#include <QObject>

#include <functional>
#include <vector>

namespace tagwell::ui {

// The code box's text with its undo history, apart from any widget: edits, undo and redo, and
// the rules by which typed characters and deletions merge into one undo step, as a text
// document's undo stack merges them. It reports every change, so that the line wrap and a screen
// reader follow; where the insertion point goes is the caller's.
class TextDocument : public QObject
{
    Q_OBJECT

public:
    using InsertStyle = EditHistory::InsertStyle;

    // `removeLength` characters at `pos` replaced with `insert`.
    struct Replacement
    {
        qsizetype pos = 0;
        qsizetype removeLength = 0;
        QStringView insert;
    };

    explicit TextDocument(QObject *parent = nullptr);

    [[nodiscard]] const TextStore &text() const { return m_text; }
    [[nodiscard]] qsizetype size() const { return m_text.size(); }

    // Replaces the whole text and empties the undo history.
    void setText(const QString &text);

    // Applies the replacements in order as one undo step, or as a single edit that may merge
    // with the one before when `block` is false. Returns where the insertion point goes: behind
    // the last insertion, or where the last removal was; -1 when nothing changed.
    qsizetype replace(const std::vector<Replacement> &replacements, bool block,
                      InsertStyle style = InsertStyle::Typed);
    // Replaces `removeLength` characters at `pos` with a run of `length` characters that
    // `write` writes straight into the text, as one undo step that keeps no copy of the run.
    // Returns the run's end.
    qsizetype writeRun(qsizetype pos, qsizetype removeLength, qsizetype length,
                       const std::function<void(QChar *)> &write);

    [[nodiscard]] bool canUndo() const { return m_history.canUndo(); }
    [[nodiscard]] bool canRedo() const { return m_history.canRedo(); }
    // Undo or redo one step; each returns where the insertion point goes, or -1 when there was
    // nothing to undo or redo.
    qsizetype undo();
    qsizetype redo();
    [[nodiscard]] const EditHistory &history() const { return m_history; }

signals:
    // Before `length` characters at `pos` go, while they can still be read.
    void aboutToRemove(qsizetype pos, qsizetype length);
    // After `removed` characters at `pos` were replaced with `added` ones; an edit of several
    // pieces reports each.
    void contentsChange(qsizetype pos, qsizetype removed, qsizetype added);
    // After setText(): everything changed.
    void reset();

private:
    void applyInsert(qsizetype pos, QStringView text, const std::vector<OriginRun> &origins);
    void applyRemove(qsizetype pos, qsizetype length);
    // Records a step of edits, a lone deletion as one command per stretch of one origin.
    void record(EditStep step, bool block);
    qsizetype applyStep(EditStep &step, bool undo);

    TextStore m_text;
    OriginMap m_origins;
    EditHistory m_history;
};

} // namespace tagwell::ui
