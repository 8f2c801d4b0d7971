// SPDX-License-Identifier: MIT
#include "textdocument.h"

#include <algorithm>

namespace tagwell::ui {

TextDocument::TextDocument(QObject *parent) : QObject(parent) { }

void TextDocument::setText(const QString &text)
{
    m_text.clear();
    m_origins.clear();
    m_history.clear();
    m_text.insert(0, text);
    m_origins.insert(0, m_history.originsFor(text, InsertStyle::Typed));
    emit reset();
}

void TextDocument::applyInsert(qsizetype pos, QStringView text,
                               const std::vector<OriginRun> &origins)
{
    m_text.insert(pos, text);
    m_origins.insert(pos, origins);
    emit contentsChange(pos, 0, text.size());
}

void TextDocument::applyRemove(qsizetype pos, qsizetype length)
{
    emit aboutToRemove(pos, length);
    m_text.remove(pos, length);
    emit contentsChange(pos, length, 0);
}

qsizetype TextDocument::replace(const std::vector<Replacement> &replacements, bool block,
                                InsertStyle style)
{
    EditStep step;
    step.block = block;
    qsizetype cursor = -1;
    for (const Replacement &change : replacements) {
        if (change.removeLength > 0) {
            EditCommand command{ false, change.pos, change.removeLength,
                                 m_text.mid(change.pos, change.removeLength),
                                 m_origins.remove(change.pos, change.removeLength) };
            applyRemove(change.pos, change.removeLength);
            step.commands.push_back(std::move(command));
            cursor = change.pos;
        }
        if (!change.insert.isEmpty()) {
            EditCommand command{ true,
                                 change.pos,
                                 change.insert.size(),
                                 {},
                                 m_history.originsFor(change.insert, style) };
            applyInsert(change.pos, change.insert, command.origins);
            step.commands.push_back(std::move(command));
            cursor = change.pos + change.insert.size();
        }
    }
    record(std::move(step), block);
    return cursor;
}

qsizetype TextDocument::writeRun(qsizetype pos, qsizetype removeLength, qsizetype length,
                                 const std::function<void(QChar *)> &write)
{
    EditStep step;
    step.block = true;
    qsizetype cursor = -1;
    if (removeLength > 0) {
        EditCommand command{ false, pos, removeLength, m_text.mid(pos, removeLength),
                             m_origins.remove(pos, removeLength) };
        applyRemove(pos, removeLength);
        step.commands.push_back(std::move(command));
        cursor = pos;
    }
    if (length > 0) {
        QChar *room = m_text.insertionRoom(pos, length);
        write(room);
        const QStringView run(room, length);
        EditCommand command{ true, pos, length, {}, m_history.originsFor(run, InsertStyle::Typed) };
        applyInsert(pos, run, command.origins);
        step.commands.push_back(std::move(command));
        cursor = pos + length;
    }
    record(std::move(step), true);
    return cursor;
}

void TextDocument::record(EditStep step, bool block)
{
    if (step.commands.empty())
        return;
    if (!block && step.commands.size() == 1 && !step.commands.front().insertion) {
        // A deletion records a command for each stretch of one origin, as a text document's
        // undo stack does, each merging on its own.
        const EditCommand whole = std::move(step.commands.front());
        qsizetype offset = 0;
        for (const OriginRun &run : whole.origins) {
            EditStep part;
            part.commands.push_back(
                    { false, whole.pos, run.length, whole.text.mid(offset, run.length), { run } });
            m_history.record(std::move(part));
            offset += run.length;
        }
    } else {
        m_history.record(std::move(step));
    }
}

qsizetype TextDocument::applyStep(EditStep &step, bool undo)
{
    qsizetype cursor = -1;
    const auto apply = [&](EditCommand &command, bool insert) {
        if (insert) {
            applyInsert(command.pos, command.text, command.origins);
            command.text = QString();
            cursor = command.pos + command.length;
        } else {
            command.text = m_text.mid(command.pos, command.length);
            (void)m_origins.remove(command.pos, command.length);
            applyRemove(command.pos, command.length);
            cursor = command.pos;
        }
    };
    if (undo) {
        // Undone, a deletion merged from several leaves the insertion point behind them all.
        qsizetype groupStart = -1;
        qsizetype groupLength = 0;
        for (auto it = step.commands.rbegin(); it != step.commands.rend(); ++it) {
            apply(*it, !it->insertion);
            groupStart = groupStart < 0 ? it->pos : std::min(groupStart, it->pos);
            groupLength += it->length;
            if (!it->merged) {
                cursor = it->insertion ? it->pos : groupStart + groupLength;
                groupStart = -1;
                groupLength = 0;
            }
        }
    } else {
        for (EditCommand &command : step.commands)
            apply(command, command.insertion);
    }
    return cursor;
}

qsizetype TextDocument::undo()
{
    return m_history.canUndo() ? applyStep(m_history.takeUndo(), true) : -1;
}

qsizetype TextDocument::redo()
{
    return m_history.canRedo() ? applyStep(m_history.takeRedo(), false) : -1;
}

} // namespace tagwell::ui
