// SPDX-License-Identifier: MIT
#include "edithistory.h"

#include <algorithm>

namespace tagwell::ui {

namespace {

// Order matters: `b` must come directly after `a` in the sequence of insertion, and a line end on
// either side keeps them apart.
bool continues(const OriginRun &a, const OriginRun &b)
{
    return !a.lineEnd && !b.lineEnd && a.origin + a.length == b.origin;
}

// Drops empty runs, such as the empty segment between two line ends in a row.
void appendRun(std::vector<OriginRun> &runs, const OriginRun &run)
{
    if (run.length == 0)
        return;
    if (!runs.empty() && continues(runs.back(), run))
        runs.back().length += run.length;
    else
        runs.push_back(run);
}

// The origins of `text` inserted fresh, drawn from `nextOrigin` on.
template<typename View>
std::vector<OriginRun> originsOf(View text, EditHistory::InsertStyle style, qsizetype &nextOrigin)
{
    std::vector<OriginRun> runs;
    const qsizetype textStart = nextOrigin;
    if (style == EditHistory::InsertStyle::Typed)
        nextOrigin += text.size();
    qsizetype segment = 0;
    // Runs one past the end so that the characters after the last line end are added too.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\n')
            continue;
        // With "ab\ncd" and the next origin 10, Typed gives "ab" 10, "cd" 13 and the line end 15,
        // so the next character gets 16 and does not run on from "cd", which ends at 14. Fragment
        // gives 10, 13 and 12, and the next character, 13 + 2 = 15, does run on.
        if (style == EditHistory::InsertStyle::Typed) {
            appendRun(runs, { i - segment, textStart + segment, false });
        } else {
            appendRun(runs, { i - segment, nextOrigin, false });
            nextOrigin += i - segment;
        }
        if (i < text.size())
            runs.push_back({ 1, nextOrigin++, true });
        segment = i + 1;
    }
    return runs;
}

} // namespace

// A `pos` at or behind the end gives the number of runs, the index at which to append.
qsizetype OriginMap::splitAt(qsizetype pos)
{
    qsizetype start = 0;
    for (size_t i = 0; i < m_runs.size(); ++i) {
        if (start == pos)
            return qsizetype(i);
        // A copy, since the stored run is shortened and may move before its old length and origin
        // are last used.
        const OriginRun run = m_runs[i];
        if (pos < start + run.length) {
            const qsizetype head = pos - start;
            m_runs[i].length = head;
            m_runs.insert(m_runs.begin() + qsizetype(i) + 1,
                          OriginRun{ run.length - head, run.origin + head, run.lineEnd });
            return qsizetype(i) + 1;
        }
        start += run.length;
    }
    return qsizetype(m_runs.size());
}

void OriginMap::uniteAround(qsizetype first, qsizetype last)
{
    first = std::max<qsizetype>(first, 1);
    last = std::min<qsizetype>(last, qsizetype(m_runs.size()) - 1);
    // Goes backwards because erasing a run shifts only the indexes behind it.
    for (qsizetype i = last; i >= first; --i) {
        if (continues(m_runs[size_t(i - 1)], m_runs[size_t(i)])) {
            m_runs[size_t(i - 1)].length += m_runs[size_t(i)].length;
            m_runs.erase(m_runs.begin() + i);
        }
    }
}

void OriginMap::insert(qsizetype pos, const std::vector<OriginRun> &runs)
{
    const qsizetype at = splitAt(pos);
    m_runs.insert(m_runs.begin() + at, runs.begin(), runs.end());
    // Covers the seams before the first and behind the last inserted run, so a run split for
    // nothing is joined again.
    uniteAround(at, at + qsizetype(runs.size()));
}

std::vector<OriginRun> OriginMap::remove(qsizetype pos, qsizetype length)
{
    const qsizetype first = splitAt(pos);
    // Split second: this cut is not before `pos`, so `first` stays valid.
    const qsizetype last = splitAt(pos + length);
    std::vector<OriginRun> removed(m_runs.begin() + first, m_runs.begin() + last);
    m_runs.erase(m_runs.begin() + first, m_runs.begin() + last);
    uniteAround(first, first);
    return removed;
}

void OriginMap::erase(qsizetype pos, qsizetype length)
{
    const qsizetype first = splitAt(pos);
    const qsizetype last = splitAt(pos + length);
    m_runs.erase(m_runs.begin() + first, m_runs.begin() + last);
    uniteAround(first, first);
}

void EditHistory::clear()
{
    m_steps.clear();
    // `m_nextOrigin` runs on, because the text may still hold origins already given out and a
    // reused one could make unrelated edits merge.
    m_state = 0;
}

std::vector<OriginRun> EditHistory::originsFor(QAnyStringView text, InsertStyle style)
{
    return text.visit([&](auto view) { return originsOf(view, style, m_nextOrigin); });
}

namespace {

// The last stretch of one origin of a command, which is what a text document's undo stack keeps
// as its last command.
EditStep::Tail tailOf(const EditCommand &command)
{
    const OriginRun &run = command.origins.back();
    // Inserted text ends with its last run: "ab\ncd" at 0 gives 0 + 5 - 2 = 3. Deleted text has
    // closed up to the command's own position.
    const qsizetype pos =
            command.insertion ? command.pos + command.length - run.length : command.pos;
    return { command.insertion, run.lineEnd, pos, run.length, run.origin };
}

} // namespace

// A merged edit joins the step as a command of its own rather than lengthening the last one,
// which after "Print Code" holds the whole run: undone in reverse order, the effect is the same.
bool EditHistory::tryMerge(const EditCommand &command)
{
    if (m_state == 0 || command.origins.size() != 1 || command.origins.front().lineEnd)
        return false;
    EditStep &last = m_steps[size_t(m_state - 1)];
    EditStep::Tail &tail = last.tail;
    if (last.commands.empty() || tail.insertion != command.insertion || tail.lineEnd)
        return false;
    const OriginRun &run = command.origins.front();
    if (command.insertion) {
        // Both place and origin must run on: after "ab" at 4 with origin 10, only an insertion at
        // 6 with origin 12 merges.
        if (tail.pos + tail.length != command.pos || tail.origin + tail.length != run.origin)
            return false;
        tail.length += run.length;
    } else if (last.block) {
        // Deletions merge only with single deletions before them.
        return false;
    } else if (command.pos == tail.pos && tail.origin + tail.length == run.origin) {
        // Delete: the next character goes after those removed already.
        tail.length += run.length;
    } else if (command.pos + run.length == tail.pos && run.origin + run.length == tail.origin) {
        // Backspace: the previous character goes before them.
        tail.pos = command.pos;
        // Origin 12 deleted at 6, then 11 at 5, leaves a tail at 5 with origin 11 and length 2.
        tail.origin = run.origin;
        tail.length += run.length;
    } else {
        return false;
    }
    last.commands.push_back(command);
    last.commands.back().merged = true;
    return true;
}

qsizetype EditHistory::heldLength() const
{
    qsizetype held = 0;
    // Counts undone steps too, as they stay stored for redo.
    for (const EditStep &step : m_steps) {
        for (const EditCommand &command : step.commands)
            held += command.text.size();
    }
    return held;
}

void EditHistory::reserve(qsizetype steps)
{
    // Counted from `m_state`, since record() drops the undone steps first. The last step gets room
    // as well, because an edit may merge into it instead.
    m_steps.reserve(size_t(m_state + steps));
    if (m_state > 0) {
        std::vector<EditCommand> &last = m_steps[size_t(m_state - 1)].commands;
        last.reserve(last.size() + size_t(steps));
    }
}

void EditHistory::record(EditStep step)
{
    // Returns before the cut below, so an empty step leaves redo intact.
    if (step.commands.empty())
        return;
    // A new edit ends redo, even when it merges.
    m_steps.resize(size_t(m_state));
    if (!step.block && step.commands.size() == 1 && tryMerge(step.commands.front()))
        return;
    // tailOf() reads the last origin, so there must be one.
    if (!step.commands.back().origins.empty())
        step.tail = tailOf(step.commands.back());
    m_steps.push_back(std::move(step));
    ++m_state;
}

} // namespace tagwell::ui
