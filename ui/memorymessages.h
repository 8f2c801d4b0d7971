// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <new>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace tagwell::ui {

// What the user asked for when memory ran short.
enum class MemoryAction {
    PrintCode,
    CopyCode,
    ClearCode,
    EditCode, // typing, pasting, undo, redo, deleting or dropping text in the code box
    ChooseFolder,
    OpenOptions,
    OpenHowTo,
    OpenAbout,
};

// The message that says there was not enough memory for `action`.
[[nodiscard]] QString memoryShortMessage(MemoryAction action);

// Tells the user, in a message box over `parent`, that `action` did not run for want of memory.
// Should even the message box find no memory, the text goes to the standard error instead.
void reportMemoryShort(QWidget *parent, MemoryAction action);

// Runs `work`, an action that leaves everything as it was when an allocation in it fails; such a
// failure is then reported instead of ending the program. False when it was.
template<typename Work>
bool runReportingMemoryShort(QWidget *parent, MemoryAction action, Work &&work)
{
    try {
        work();
        return true;
    } catch (const std::bad_alloc &) {
        reportMemoryShort(parent, action);
        return false;
    }
}

} // namespace tagwell::ui
