// SPDX-License-Identifier: MIT
#include "edithistory.h"

#include <algorithm>

namespace tagwell::ui {

namespace {

// Numbers the characters of an edited text, in runs of consecutive numbers, so that an edit can be
// recognised as carrying on from the one before. originsFor() numbers new text; OriginMap cuts its
// runs at the edges of a change and rejoins those that continue each other, which a line end never
// does. record() adds a step or lets tryMerge() fold it into the last; m_state counts the steps in
// force.
bool continues(const OriginRun &a, const OriginRun &b)
{
    return !a.lineEnd && !b.lineEnd && a.origin + a.length == b.origin;
}

void appendRun(std::vector<OriginRun> &runs, const OriginRun &run)
{
    if (run.length == 0)
        return;
    if (!runs.empty() && continues(runs.back(), run))
        runs.back().length += run.length;
    else
        runs.push_back(run);
}

bool hasLineEnd(const std::vector<OriginRun> &runs)
{
    return std::any_of(runs.begin(), runs.end(), [](const OriginRun &r) { return r.lineEnd; });
}

} // namespace

// Gives the index of the run that starts at pos, cutting one in two if pos falls inside it: { 5,
// 10 } cut at 2 becomes { 2, 10 } and { 3, 12 }. At or past the end it gives the number of runs.
qsizetype OriginMap::splitAt(qsizetype pos)
{
    qsizetype start = 0;
    for (size_t i = 0; i < m_runs.size(); ++i) {
        if (start == pos)
            return qsizetype(i);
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
    // Backwards, so that an erase moves only runs already dealt with.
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
    // Covers the seams on both sides of the new runs, so that text put back where it was removed
    // joins up again.
    uniteAround(at, at + qsizetype(runs.size()));
}

std::vector<OriginRun> OriginMap::remove(qsizetype pos, qsizetype length)
{
    const qsizetype first = splitAt(pos);
    // Must follow the first cut, which can add a run and so shift later indexes.
    const qsizetype last = splitAt(pos + length);
    std::vector<OriginRun> removed(m_runs.begin() + first, m_runs.begin() + last);
    m_runs.erase(m_runs.begin() + first, m_runs.begin() + last);
    uniteAround(first, first);
    return removed;
}

// m_nextOrigin runs on, so that numbers given out before are not given again.
void EditHistory::clear()
{
    m_steps.clear();
    m_state = 0;
}

// For ab, a line break and cd, numbered from 10, typed text reserves 10 to 14 by position and
// gives the break 15; otherwise the break takes 12. Either way cd has 13 and 14.
std::vector<OriginRun> EditHistory::originsFor(QStringView text, InsertStyle style)
{
    std::vector<OriginRun> runs;
    const qsizetype textStart = m_nextOrigin;
    if (style == InsertStyle::Typed)
        m_nextOrigin += text.size();
    qsizetype segment = 0;
    // The extra turn at text.size() adds the segment after the last break.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\n')
            continue;
        if (style == InsertStyle::Typed) {
            appendRun(runs, { i - segment, textStart + segment, false });
        } else {
            appendRun(runs, { i - segment, m_nextOrigin, false });
            m_nextOrigin += i - segment;
        }
        if (i < text.size())
            runs.push_back({ 1, m_nextOrigin++, true });
        segment = i + 1;
    }
    return runs;
}

bool EditHistory::tryMerge(const EditCommand &command)
{
    if (m_state == 0 || command.origins.empty() || hasLineEnd(command.origins))
        return false;
    EditStep &last = m_steps[size_t(m_state - 1)];
    EditCommand &previous = last.commands.back();
    if (previous.insertion != command.insertion || previous.origins.empty()
        || previous.origins.back().lineEnd)
        return false;
    if (command.insertion) {
        const OriginRun &end = previous.origins.back();
        // Both place and numbers must follow on: ab at 4 with 10 and 11, then c at 6 with 12,
        // become abc at 4.
        if (previous.pos + previous.text.size() != command.pos
            || end.origin + end.length != command.origins.front().origin)
            return false;
        previous.text += command.text;
        for (const OriginRun &run : command.origins)
            appendRun(previous.origins, run);
        return true;
    }
    // Deletions merge only with a single deletion before them.
    if (last.block || hasLineEnd(previous.origins))
        return false;
    const OriginRun &previousEnd = previous.origins.back();
    const OriginRun &commandEnd = command.origins.back();
    if (command.pos == previous.pos
        && previousEnd.origin + previousEnd.length == command.origins.front().origin) {
        // Delete: the next character goes after those removed already.
        previous.text += command.text;
        for (const OriginRun &run : command.origins)
            appendRun(previous.origins, run);
        return true;
    }
    // In abcd numbered from 0, backspacing c at 2 and then b at 1 leaves one deletion of bc at 1.
    if (command.pos + command.text.size() == previous.pos
        && commandEnd.origin + commandEnd.length == previous.origins.front().origin) {
        // Backspace: the previous character goes before them.
        std::vector<OriginRun> runs = command.origins;
        for (const OriginRun &run : previous.origins)
            appendRun(runs, run);
        previous.origins = std::move(runs);
        previous.text.prepend(command.text);
        previous.pos = command.pos;
        return true;
    }
    return false;
}

void EditHistory::record(EditStep step)
{
    if (step.commands.empty())
        return;
    // Comes before the merge, so that steps beyond m_state go even when the edit only extends the
    // last one.
    m_steps.resize(size_t(m_state));
    if (!step.block && step.commands.size() == 1 && tryMerge(step.commands.front()))
        return;
    m_steps.push_back(std::move(step));
    ++m_state;
}

} // namespace tagwell::ui
