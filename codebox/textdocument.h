// SPDX-License-Identifier: MIT
#pragma once

#include "edithistory.h"
#include "textstore.h"

#include <QObject>

#include <functional>
#include <vector>

namespace tagwell::ui {

class TextFollower;

// The code box's text with its undo history, apart from any widget: edits, undo and redo, and
// the rules by which typed characters and deletions merge into one undo step, as a text
// document's undo stack merges them. Every edit takes the room it needs before the text changes,
// or takes its change back, so that an allocation that fails leaves the document and its
// follower (the line wrap) as they were and goes on to the caller. Each change is reported once
// it counts; where the insertion point goes is the caller's.
class TextDocument : public QObject
{
    Q_OBJECT

public:
    using InsertStyle = EditHistory::InsertStyle;

    // `removeLength` characters at `pos` replaced with `insert`, in UTF-16 or Latin-1.
    struct Replacement
    {
        qsizetype pos = 0;
        qsizetype removeLength = 0;
        QAnyStringView insert;
    };

    explicit TextDocument(QObject *parent = nullptr);

    [[nodiscard]] const TextStore &text() const { return m_text; }
    [[nodiscard]] qsizetype size() const { return m_text.size(); }
    // What follows every change before it counts; none by default.
    void setFollower(TextFollower *follower) { m_follower = follower; }

    // Replaces the whole text and empties the undo history.
    void setText(const QString &text);

    // Applies the replacements in order as one undo step, or as a single edit that may merge
    // with the one before when `block` is false. Returns where the insertion point goes: behind
    // the last insertion, or where the last removal was; -1 when nothing changed.
    qsizetype replace(const std::vector<Replacement> &replacements, bool block,
                      InsertStyle style = InsertStyle::Typed);
    // Replaces `removeLength` characters at `pos` with a run of `length` characters that
    // `write` writes straight into the text, as one undo step that keeps no copy of the run.
    // Returns the run's end, or -1 when nothing changed.
    qsizetype writeRun(qsizetype pos, qsizetype removeLength, qsizetype length,
                       const std::function<void(QChar *)> &write);
    // The same for a run of characters of at most U+00FF, which `write` writes one byte each;
    // or of ASCII and the block from `block` on, written as ByteView reads them.
    qsizetype writeLatin1Run(qsizetype pos, qsizetype removeLength, qsizetype length,
                             const std::function<void(char *)> &write,
                             char16_t block = TextStore::latin1Block);

    [[nodiscard]] bool canUndo() const { return m_history.canUndo(); }
    [[nodiscard]] bool canRedo() const { return m_history.canRedo(); }
    // Undo or redo one step; each returns where the insertion point goes, or -1 when there was
    // nothing to undo or redo.
    qsizetype undo();
    qsizetype redo();
    [[nodiscard]] const EditHistory &history() const { return m_history; }

signals:
    // `removed` (the text that went) at `pos` was replaced with `added` characters; an edit of
    // several pieces reports each, in order.
    void contentsChange(qsizetype pos, const QString &removed, qsizetype added);
    // The whole text was replaced.
    void reset();

private:
    qsizetype edit(const std::vector<Replacement> &replacements, bool block, InsertStyle style);
    qsizetype applyStep(EditStep &step, bool undo);
    void follow(qsizetype from, qsizetype removed, qsizetype inserted);

    TextStore m_text;
    OriginMap m_origins;
    EditHistory m_history;
    TextFollower *m_follower = nullptr;
};

} // namespace tagwell::ui
