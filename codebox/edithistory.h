// SPDX-License-Identifier: MIT
#pragma once

#include <QAnyStringView>
#include <QString>

#include <vector>

namespace tagwell::ui {

// A run of characters that sit together both in the text and in the sequence of everything ever
// inserted. Typed characters and deletions merge into one undo step only where those sequences
// run on, which is how a text document's undo stack merges them; a line end is a run of its own
// and never merges.
struct OriginRun
{
    qsizetype length = 0;
    qsizetype origin = 0;
    bool lineEnd = false;
};

// For every character of the text, where it came from.
class OriginMap
{
public:
    void clear() { m_runs.clear(); }
    void insert(qsizetype pos, const std::vector<OriginRun> &runs);
    [[nodiscard]] std::vector<OriginRun> remove(qsizetype pos, qsizetype length);
    // remove() without keeping what it removes: allocates nothing within reserved room.
    void erase(qsizetype pos, qsizetype length);
    // Room for `runs` more runs: inserting that many, or removing, then allocates nothing.
    void reserve(qsizetype runs) { m_runs.reserve(m_runs.size() + size_t(runs)); }

private:
    // The index of the run that starts at `pos`, splitting one if needed.
    qsizetype splitAt(qsizetype pos);
    void uniteAround(qsizetype first, qsizetype last);

    std::vector<OriginRun> m_runs;
};

// An insertion or a deletion of `length` characters at `pos`. Its text is kept only while it is
// out of the box (a deletion, or an undone insertion): the box holds it otherwise, and "Print
// Code" at a million tags need not keep a second copy of its run.
struct EditCommand
{
    bool insertion = true;
    qsizetype pos = 0;
    qsizetype length = 0;
    QString text;
    std::vector<OriginRun> origins;
    // Typed or deleted next to the command before it, and undone as one with it.
    bool merged = false;
};

// One undo step: a group of edits made together (an edit block) or a single edit that later
// typed characters or deletions may extend.
struct EditStep
{
    std::vector<EditCommand> commands;
    bool block = false;
    // The last command with those merged into it, as one stretch of text and of origins: what a
    // later edit merges with.
    struct Tail
    {
        bool insertion = true;
        bool lineEnd = false;
        qsizetype pos = 0;
        qsizetype length = 0;
        qsizetype origin = 0;
    } tail;
};

class EditHistory
{
public:
    enum class InsertStyle {
        // Text in place of the cursor's text, as typed: its line ends come after it in the order
        // of insertion, so a character typed behind a text with line ends starts a new step.
        Typed,
        // Text from the clipboard or a drop: characters and line ends in order.
        Fragment,
    };

    void clear();
    // The origins of a text about to be inserted fresh.
    [[nodiscard]] std::vector<OriginRun> originsFor(QAnyStringView text, InsertStyle style);
    // Adds a step, merging a single edit into the last step where the undo stack would.
    void record(EditStep step);
    // Room for `steps` more recorded steps, so that recording them allocates nothing.
    void reserve(qsizetype steps);

    [[nodiscard]] bool canUndo() const { return m_state > 0; }
    [[nodiscard]] bool canRedo() const { return m_state < qsizetype(m_steps.size()); }
    // The step to undo or redo; the history moves past it.
    [[nodiscard]] EditStep &takeUndo() { return m_steps[size_t(--m_state)]; }
    [[nodiscard]] EditStep &takeRedo() { return m_steps[size_t(m_state++)]; }
    // How many characters of text the history holds copies of: those of deletions and of undone
    // insertions, never those of insertions that are in the text.
    [[nodiscard]] qsizetype heldLength() const;

private:
    [[nodiscard]] bool tryMerge(const EditCommand &command);

    std::vector<EditStep> m_steps;
    qsizetype m_state = 0;
    qsizetype m_nextOrigin = 0;
};

} // namespace tagwell::ui
