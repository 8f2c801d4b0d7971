// SPDX-License-Identifier: MIT
#include "textdocument.h"

#include "textfollower.h"

#include <algorithm>
#include <type_traits>
#include <new>

namespace tagwell::ui {

namespace {

// The stretch that a run of changes replaced, and how much longer they made the text: the
// follower hears of it all once, when the text has changed, as the last step that can fail.
class ChangedStretch
{
public:
    void add(qsizetype pos, qsizetype removed, qsizetype inserted)
    {
        m_to = m_from < 0 ? pos + removed : std::max(m_to, pos + removed);
        m_from = m_from < 0 ? pos : std::min(m_from, pos);
        m_to += inserted - removed;
        m_delta += inserted - removed;
    }
    [[nodiscard]] bool isEmpty() const { return m_from < 0; }
    [[nodiscard]] qsizetype from() const { return m_from; }
    [[nodiscard]] qsizetype removed() const { return m_to - m_delta - m_from; }
    [[nodiscard]] qsizetype inserted() const { return m_to - m_from; }

private:
    qsizetype m_from = -1;
    qsizetype m_to = 0; // in the changed text
    qsizetype m_delta = 0;
};

// An edit's insertion, which is never given as UTF-8.
void insertInto(TextStore &store, qsizetype pos, QAnyStringView text)
{
    text.visit([&](auto view) {
        if constexpr (std::is_same_v<
                              decltype(view),
                              QStringView> || std::is_same_v<decltype(view), QLatin1StringView>)
            store.insert(pos, view);
        else
            Q_UNREACHABLE();
    });
}

} // namespace

TextDocument::TextDocument(QObject *parent) : QObject(parent) { }

void TextDocument::follow(qsizetype from, qsizetype removed, qsizetype inserted)
{
    if (m_follower)
        m_follower->update(m_text, from, removed, inserted);
}

void TextDocument::setText(const QString &text)
{
    if (m_follower)
        m_follower->beforeChange();
    // Made aside and followed, then swapped in: should memory run short, all is as it was.
    TextStore fresh;
    fresh.insert(0, text);
    OriginMap freshOrigins;
    freshOrigins.insert(0, m_history.originsFor(text, InsertStyle::Typed));
    if (m_follower)
        m_follower->wrapAll(fresh);
    std::swap(m_text, fresh);
    std::swap(m_origins, freshOrigins);
    m_history.clear();
    emit reset();
}

qsizetype TextDocument::replace(const std::vector<Replacement> &replacements, bool block,
                                InsertStyle style)
{
    if (m_follower)
        m_follower->beforeChange();
    qsizetype added = 0;
    char16_t needs = m_text.block();
    for (const Replacement &change : replacements) {
        added += change.insert.size();
        needs = TextStore::blockFor(change.insert, needs);
    }
    m_text.reserve(added, needs != TextStore::needsUtf16);
    return edit(replacements, block, style);
}

qsizetype TextDocument::writeRun(qsizetype pos, qsizetype removeLength, qsizetype length,
                                 const std::function<void(QChar *)> &write)
{
    if (m_follower)
        m_follower->beforeChange();
    // Written in the room at its place, which a removal at that place leaves alone; the edit
    // then inserts that room without a copy.
    QChar *room = m_text.insertionRoom(pos, length);
    write(room);
    return edit({ { pos, removeLength, QStringView(room, length) } }, true, InsertStyle::Typed);
}

qsizetype TextDocument::writeLatin1Run(qsizetype pos, qsizetype removeLength, qsizetype length,
                                       const std::function<void(char *)> &write, char16_t block)
{
    if (m_follower)
        m_follower->beforeChange();
    char *room = m_text.latin1InsertionRoom(pos, length, block);
    write(room);
    return edit({ { pos, removeLength, QLatin1StringView(room, length) } }, true,
                InsertStyle::Typed);
}

qsizetype TextDocument::edit(const std::vector<Replacement> &changes, bool block, InsertStyle style)
{
    // What the edit adds is made, and room for it taken, before the text changes; what can
    // still fail after is taken back. The text's own room was taken by the caller.
    std::vector<std::vector<OriginRun>> origins(changes.size());
    qsizetype runs = 4 * qsizetype(changes.size()) + 4;
    for (size_t i = 0; i < changes.size(); ++i) {
        if (!changes[i].insert.isEmpty()) {
            origins[i] = m_history.originsFor(changes[i].insert, style);
            runs += qsizetype(origins[i].size());
        }
    }
    m_origins.reserve(runs);
    EditStep step;
    step.block = block;
    step.commands.reserve(changes.size());

    qsizetype cursor = -1;
    ChangedStretch changed;
    const bool splitDeletion = !block && changes.size() == 1 && changes.front().removeLength > 0
            && changes.front().insert.isEmpty();
    try {
        for (size_t i = 0; i < changes.size(); ++i) {
            const Replacement &change = changes[i];
            if (change.removeLength > 0) {
                QString removed = m_text.mid(change.pos, change.removeLength);
                std::vector<OriginRun> removedOrigins =
                        m_origins.remove(change.pos, change.removeLength);
                m_text.remove(change.pos, change.removeLength);
                step.commands.push_back({ false, change.pos, change.removeLength,
                                          std::move(removed), std::move(removedOrigins), false });
                changed.add(change.pos, change.removeLength, 0);
                cursor = change.pos;
            }
            if (!change.insert.isEmpty()) {
                m_origins.insert(change.pos, origins[i]);
                insertInto(m_text, change.pos, change.insert);
                step.commands.push_back({ true,
                                          change.pos,
                                          change.insert.size(),
                                          {},
                                          std::move(origins[i]),
                                          false });
                changed.add(change.pos, 0, change.insert.size());
                cursor = change.pos + change.insert.size();
            }
        }
        if (step.commands.empty())
            return -1;
        m_history.reserve(splitDeletion ? qsizetype(step.commands.front().origins.size()) : 1);
        follow(changed.from(), changed.removed(), changed.inserted());
    } catch (const std::bad_alloc &) {
        // Back as it was, in room that is there already.
        for (auto it = step.commands.rbegin(); it != step.commands.rend(); ++it) {
            if (it->insertion) {
                m_text.remove(it->pos, it->length);
                m_origins.erase(it->pos, it->length);
            } else {
                m_text.insert(it->pos, it->text);
                m_origins.insert(it->pos, it->origins);
            }
        }
        throw;
    }

    for (const EditCommand &command : step.commands)
        emit contentsChange(command.pos, command.insertion ? QString() : command.text,
                            command.insertion ? command.length : 0);
    if (splitDeletion) {
        // A deletion records a command for each stretch of one origin, as a text document's
        // undo stack does, each merging on its own.
        const EditCommand whole = std::move(step.commands.front());
        qsizetype offset = 0;
        for (const OriginRun &run : whole.origins) {
            EditStep part;
            part.commands.push_back({ false,
                                      whole.pos,
                                      run.length,
                                      whole.text.mid(offset, run.length),
                                      { run },
                                      false });
            m_history.record(std::move(part));
            offset += run.length;
        }
    } else {
        m_history.record(std::move(step));
    }
    return cursor;
}

qsizetype TextDocument::applyStep(EditStep &step, bool undo)
{
    if (m_follower)
        m_follower->beforeChange();
    // As an edit: room first, and what was changed taken back should memory still run short.
    std::vector<std::pair<EditCommand *, bool>> order;
    order.reserve(step.commands.size());
    if (undo) {
        for (auto it = step.commands.rbegin(); it != step.commands.rend(); ++it)
            order.emplace_back(&*it, !it->insertion);
    } else {
        for (EditCommand &command : step.commands)
            order.emplace_back(&command, command.insertion);
    }
    qsizetype added = 0;
    char16_t needs = m_text.block();
    qsizetype runs = 4 * qsizetype(order.size()) + 4;
    for (const EditCommand &command : step.commands) {
        added += command.text.size();
        needs = TextStore::blockFor(command.text, needs);
        runs += qsizetype(command.origins.size());
    }
    m_text.reserve(added, needs != TextStore::needsUtf16);
    m_origins.reserve(runs);
    ChangedStretch changed;
    size_t done = 0;
    try {
        for (; done < order.size(); ++done) {
            EditCommand &command = *order[done].first;
            if (order[done].second) {
                m_origins.insert(command.pos, command.origins);
                m_text.insert(command.pos, command.text);
                changed.add(command.pos, 0, command.length);
            } else {
                command.text = m_text.mid(command.pos, command.length);
                m_origins.erase(command.pos, command.length);
                m_text.remove(command.pos, command.length);
                changed.add(command.pos, command.length, 0);
            }
        }
        follow(changed.from(), changed.removed(), changed.inserted());
    } catch (const std::bad_alloc &) {
        while (done-- > 0) {
            EditCommand &command = *order[done].first;
            if (order[done].second) {
                m_text.remove(command.pos, command.length);
                m_origins.erase(command.pos, command.length);
            } else {
                m_text.insert(command.pos, command.text);
                m_origins.insert(command.pos, command.origins);
                command.text = QString();
            }
        }
        throw;
    }

    qsizetype cursor = -1;
    // As a text document's undo does it: the insertion point goes where the last edit is undone,
    // and moves with the text that undoing the earlier ones puts back before it or takes away.
    // So undoing a move by drag and drop leaves it at the drop point.
    qsizetype at = -1;
    for (const auto &[command, insert] : order) {
        if (insert) {
            emit contentsChange(command->pos, QString(), command->length);
            // What the text holds is kept only by the text.
            command->text = QString();
        } else {
            emit contentsChange(command->pos, command->text, 0);
        }
        cursor = insert ? command->pos + command->length : command->pos;
        if (undo) {
            if (command->insertion)
                at = at < 0                 ? command->pos
                        : at > command->pos ? std::max(command->pos, at - command->length)
                                            : at;
            else
                at = at < 0                  ? command->pos + command->length
                        : command->pos <= at ? at + command->length
                                             : at;
        }
    }
    return undo ? at : cursor;
}

qsizetype TextDocument::undo()
{
    if (!m_history.canUndo())
        return -1;
    try {
        return applyStep(m_history.takeUndo(), true);
    } catch (const std::bad_alloc &) {
        (void)m_history.takeRedo(); // the step is still to be undone
        throw;
    }
}

qsizetype TextDocument::redo()
{
    if (!m_history.canRedo())
        return -1;
    try {
        return applyStep(m_history.takeRedo(), false);
    } catch (const std::bad_alloc &) {
        (void)m_history.takeUndo();
        throw;
    }
}

} // namespace tagwell::ui
