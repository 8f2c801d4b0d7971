// SPDX-License-Identifier: MIT
#include "memorymessages.h"

#include "application.h"
#include "messagebox.h"

#include <QCoreApplication>

#include <cstdio>

namespace tagwell::ui {

namespace {

// Words a failed allocation for the user, by two routes. The usual one picks a complete sentence
// for the action, translates it and shows it in a modal message box. If building or showing that
// box runs out of memory as well, the report is written to the standard error from fixed English
// fragments, with the action's phrase taken from a table of string literals. That table also fills
// in the general sentence for an action that has none of its own, so a new action needs an entry
// in both switches.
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
    // Reached only for a value that no case names; the phrase still completes "not enough memory
    // to ...".
    return "do this";
}

} // namespace

QString memoryShortMessage(MemoryAction action)
{
    // Whole sentences, as the words around the action change with it in other languages.
    const char *sentence = nullptr;
    switch (action) {
    case MemoryAction::PrintCode:
        // The macro only marks the literal for the translation tools and yields it unchanged; the
        // lookup happens at the end, under the same "Messages" context.
        sentence = QT_TRANSLATE_NOOP("Messages",
                                     "There is not enough memory to print the code. For very "
                                     "large folders, use tagwell-print.");
        break;
    case MemoryAction::CopyCode:
        sentence = QT_TRANSLATE_NOOP("Messages",
                                     "There is not enough memory to copy the code to the "
                                     "clipboard. For very large folders, use tagwell-print.");
        break;
    case MemoryAction::ClearCode:
        sentence = QT_TRANSLATE_NOOP("Messages",
                                     "There is not enough memory to clear the code. For very "
                                     "large folders, use tagwell-print.");
        break;
    case MemoryAction::EditCode:
        sentence = QT_TRANSLATE_NOOP("Messages",
                                     "There is not enough memory to change the code. For very "
                                     "large folders, use tagwell-print.");
        break;
    case MemoryAction::ChooseFolder:
        sentence = QT_TRANSLATE_NOOP("Messages",
                                     "There is not enough memory to choose a folder. For very "
                                     "large folders, use tagwell-print.");
        break;
    case MemoryAction::OpenOptions:
        sentence = QT_TRANSLATE_NOOP("Messages",
                                     "There is not enough memory to open the Options window. For "
                                     "very large folders, use tagwell-print.");
        break;
    case MemoryAction::OpenHowTo:
        sentence = QT_TRANSLATE_NOOP("Messages",
                                     "There is not enough memory to open the How To window. For "
                                     "very large folders, use tagwell-print.");
        break;
    case MemoryAction::OpenAbout:
        sentence = QT_TRANSLATE_NOOP("Messages",
                                     "There is not enough memory to open the About window. For "
                                     "very large folders, use tagwell-print.");
        break;
    }
    // Still null only when no case matched. The result is then English whatever the language, for
    // example "There is not enough memory to do this." when the phrase table has no entry either.
    if (!sentence)
        return QStringLiteral("There is not enough memory to %1. For very large folders, use "
                              "tagwell-print.")
                .arg(QLatin1String(whatFailed(action)));
    return QCoreApplication::translate("Messages", sentence);
}

void reportMemoryShort(QWidget *parent, MemoryAction action)
{
    // The title and the sentence are built inside the try too, as making those strings can itself
    // throw.
    try {
        showMessage(parent, applicationTitle(), memoryShortMessage(action));
    } catch (const std::bad_alloc &) {
        // Nothing here allocates: the user still learns why nothing happened.
        std::fputs("tagwell: there is not enough memory to ", stderr);
        // Written in three pieces, since joining them into one string would need memory. EditCode
        // gives "tagwell: there is not enough memory to change the code." and then the hint.
        std::fputs(whatFailed(action), stderr);
        std::fputs(". For very large folders, use tagwell-print.\n", stderr);
    }
}

} // namespace tagwell::ui
