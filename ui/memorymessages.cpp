// SPDX-License-Identifier: MIT
#include "memorymessages.h"

#include "application.h"
#include "messagebox.h"

#include <cstdio>

namespace tagwell::ui {

namespace {

const char *whatFailed(MemoryAction action)
{
    switch (action) {
    case MemoryAction::PrintCode:
        return "print the code";
    case MemoryAction::CopyCode:
        return "copy the code to the clipboard";
    case MemoryAction::ClearCode:
        return "clear the code";
    case MemoryAction::EditCode:
        return "change the code";
    case MemoryAction::ChooseFolder:
        return "choose a folder";
    case MemoryAction::OpenOptions:
        return "open the Options window";
    case MemoryAction::OpenHowTo:
        return "open the How To window";
    case MemoryAction::OpenAbout:
        return "open the About window";
    }
    return "do this";
}

} // namespace

QString memoryShortMessage(MemoryAction action)
{
    return QStringLiteral("There is not enough memory to %1. For very large folders, use "
                          "tagwell-print.")
            .arg(QLatin1String(whatFailed(action)));
}

void reportMemoryShort(QWidget *parent, MemoryAction action)
{
    try {
        showMessage(parent, applicationTitle(), memoryShortMessage(action));
    } catch (const std::bad_alloc &) {
        // Nothing here allocates: the user still learns why nothing happened.
        std::fputs("tagwell: there is not enough memory to ", stderr);
        std::fputs(whatFailed(action), stderr);
        std::fputs(". For very large folders, use tagwell-print.\n", stderr);
    }
}

} // namespace tagwell::ui
