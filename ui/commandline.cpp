// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "filename.h"
#include "version.h"

#include <QByteArrayView>
#include <QCoreApplication>

#include <cstdio>

#ifdef Q_OS_WIN
# include "wtf8.h"

# include <QList>
# include <qt_windows.h>
# include <shellapi.h>

# include <cwchar>
#endif

namespace tagwell::ui {

namespace {

// Turns the program's arguments into a CommandLine value and, when that asks for an answer instead
// of a window, prints it. readProgramCommandLine() gets the arguments in the platform's way and
// passes them to readCommandLine(), which looks up options through findQtOption() and stops at the
// first argument it cannot accept. refused() records the problem and the argument at fault;
// usageErrorMessage() later words them, and answerCommandLine() writes the text and gives the exit
// code. Nothing is printed while parsing.
struct QtOption
{
    QByteArrayView name;
    bool takesValue;
    bool valueAfterEquals; // "-style=NAME" as well as "-style NAME"
};

// The options that Qt Core, Gui, Widgets and the X11 platform take out of argv themselves.
constexpr QtOption qtOptions[] = {
    { "platform", true, false },
    { "platformpluginpath", true, false },
    { "platformtheme", true, false },
    { "plugin", true, false },
    { "qwindowgeometry", true, false },
    { "geometry", true, false },
    { "qwindowtitle", true, false },
    { "title", true, false },
    { "qwindowicon", true, false },
    { "icon", true, false },
    { "session", true, false },
    { "style", true, true },
    { "stylesheet", true, true },
    { "display", true, false },
    { "name", true, false },
    { "visual", true, false },
    { "qmljsdebugger", false, true },
    { "reverse", false, false },
    { "testability", false, false },
    { "widgetcount", false, false },
    { "nograb", false, false },
    { "dograb", false, false },
};

// The Qt option that `argument` (which starts with '-') is, if any; Qt reads "--name" as
// "-name". Sets `joined` when the value came after "=".
const QtOption *findQtOption(QByteArrayView argument, bool &joined)
{
    // Needs at least one leading dash, which readCommandLine() has checked. "--style=fusion" is
    // cut to "style" with `joined` set.
    QByteArrayView name = argument.sliced(argument.startsWith("--") ? 2 : 1);
    const qsizetype equals = name.indexOf('=');
    joined = equals >= 0;
    if (joined)
        name = name.first(equals);
    for (const QtOption &option : qtOptions) {
        if (option.name != name)
            continue;
        // "-qmljsdebugger" is only ever "-qmljsdebugger=VALUE".
        const bool alone = option.takesValue || !option.valueAfterEquals;
        // The way the value is given must fit the option, or the lookup ends in nullptr:
        // "-style=NAME" matches, while "-platform=NAME" and a bare "-qmljsdebugger" do not and are
        // reported as unknown options.
        if (joined ? option.valueAfterEquals : alone)
            return &option;
    }
    return nullptr;
}

QString translated(const char *text)
{
    // QT_TRANSLATE_NOOP only marks a literal for extraction; the lookup happens here, so both must
    // use the context "tagwell".
    return QCoreApplication::translate("tagwell", text);
}

#ifdef Q_OS_WIN
// A program of the Windows subsystem starts with no console: its answer goes to the console of
// the prompt it was started from, unless its output was redirected.
void attachParentConsole()
{
    const auto missing = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    const bool noOut = missing(STD_OUTPUT_HANDLE);
    const bool noErr = missing(STD_ERROR_HANDLE);
    if ((!noOut && !noErr) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // Only a missing stream is reopened: with stdout redirected to a file and no stderr, the file
    // still gets the output and errors go to the console.
    if (noOut)
        std::freopen("CONOUT$", "w", stdout);
    if (noErr)
        std::freopen("CONOUT$", "w", stderr);
}
#endif

CommandLine refused(CommandLine line, CommandLine::Problem problem, QByteArrayView subject)
{
    line.action = CommandLine::Action::UsageError;
    line.problem = problem;
    // Copies the bytes, because on Windows the view points into a list that is gone once
    // readProgramCommandLine() returns.
    line.subject = subject.toByteArray();
    return line;
}

} // namespace

#ifdef Q_OS_WIN
CommandLine readProgramCommandLine(int argc, const char *const *)
{
    // argv is in the ANSI code page there, which loses what it cannot hold; the wide command
    // line, as WTF-8, has every character of the folder's path.
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    QList<QByteArray> arguments;
    // A failed split gives a null `wide`; the loop is then skipped and the parser sees no
    // arguments.
    for (int i = 0; wide && i < count; ++i) {
        const auto *units = reinterpret_cast<const QChar *>(wide[i]);
        arguments.append(tagwell::wtf8FromUtf16(QStringView(units, qsizetype(wcslen(wide[i])))));
    }
    LocalFree(wide);
    // These pointers borrow from `arguments`, which must stay alive and unchanged until
    // readCommandLine() returns.
    QList<const char *> pointers;
    for (const QByteArray &argument : arguments)
        pointers.append(argument.constData());
    CommandLine line = readCommandLine(int(pointers.size()), pointers.constData());
    // The count was made on the wide list, so it is capped to stay within the caller's argv.
    line.qtArgumentCount = qMin(line.qtArgumentCount, argc);
    return line;
}
#else
CommandLine readProgramCommandLine(int argc, const char *const *argv)
{
    return readCommandLine(argc, argv);
}
#endif

CommandLine readCommandLine(int argc, const char *const *argv)
{
    CommandLine line;
    // Covers all arguments unless "--" cuts it: for "tagwell -style x -- -dir" argc is 5, the
    // count becomes 3, and "-dir" is the folder.
    line.qtArgumentCount = argc;
    bool haveFolder = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        // A lone "-" counts as a folder, and so does anything after the first "--", even a second
        // "--".
        if (optionsEnded || argument == "-" || !argument.startsWith('-')) {
            if (haveFolder)
                return refused(line, CommandLine::Problem::SecondFolder, argument);
            haveFolder = true;
            line.folder = argument.toByteArray();
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            line.qtArgumentCount = i;
            continue;
        }
        // Arguments are judged from left to right, so "a --help b" gives the help, but "a b
        // --help" is refused at "b".
        if (argument == "-h" || argument == "--help") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (argument == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
        bool joined = false;
        const QtOption *option = findQtOption(argument, joined);
        if (!option)
            return refused(line, CommandLine::Problem::UnknownOption, argument);
        // The increment runs only for a separate value and steps over it, so the value is not
        // taken for a folder. Whatever follows is the value, even "--help". With "-style" as the
        // last of 2 arguments, i becomes 2 and the value is missing.
        if (option->takesValue && !joined && ++i >= argc)
            return refused(line, CommandLine::Problem::MissingValue, argument);
    }
    return line;
}

QString commandLineHelp()
{
    // The whole text is one translation key: after a change to any character, existing
    // translations no longer match it.
    return translated(QT_TRANSLATE_NOOP(
            "tagwell",
            "Usage: tagwell [options] [FOLDER]\n"
            "Opens the Tagwell window, which writes HTML image tags for the GIF pictures "
            "of a\n"
            "folder. With FOLDER, or a GIF picture in it, the window opens with that "
            "folder\n"
            "listed, as if its path had been typed into the folder box.\n"
            "\n"
            "Options:\n"
            "  -h, --help         Show this help and exit.\n"
            "  --version          Show the version number and exit.\n"
            "\n"
            "Qt's own options are taken too, among them -platform NAME, -display DISPLAY,\n"
            "-style NAME and -reverse. tagwell-print FOLDER writes the code without a "
            "window.\n"));
}

QString commandLineVersion()
{
    // The literals are joined at compile time, so TAGWELL_VERSION has to be a string literal.
    return QStringLiteral("tagwell " TAGWELL_VERSION "\n");
}

QString usageErrorMessage(const CommandLine &commandLine)
{
    const QString subject =
            tagwell::printableFileName(tagwell::decodeFileName(commandLine.subject));
    // Each message gets a single arg() call, so a "%1" within the subject is shown as it stands.
    QString message;
    switch (commandLine.problem) {
    case CommandLine::Problem::UnknownOption:
        message = translated(QT_TRANSLATE_NOOP("tagwell", "unknown option '%1'")).arg(subject);
        break;
    case CommandLine::Problem::MissingValue:
        message = translated(QT_TRANSLATE_NOOP("tagwell", "the option '%1' needs a value"))
                          .arg(subject);
        break;
    case CommandLine::Problem::SecondFolder:
        message = translated(
                          QT_TRANSLATE_NOOP("tagwell", "give at most one FOLDER; '%1' is a second"))
                          .arg(subject);
        break;
    case CommandLine::Problem::None:
        return QString();
    }
    return QLatin1StringView("tagwell: ") + message + u'\n'
            + translated(QT_TRANSLATE_NOOP("tagwell", "Try 'tagwell --help' for more information."))
            + u'\n';
}

int answerCommandLine(const CommandLine &commandLine)
{
#ifdef Q_OS_WIN
    // Has to come before the first write, or the text would have no console to go to.
    attachParentConsole();
#endif
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        std::fputs(qUtf8Printable(commandLineHelp()), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(qUtf8Printable(commandLineVersion()), stdout);
        return 0;
    case CommandLine::Action::UsageError:
        // Errors go to stderr, apart from output that may be piped. The UTF-8 bytes live only
        // until this statement ends, so their pointer must not be kept.
        std::fputs(qUtf8Printable(usageErrorMessage(commandLine)), stderr);
        return 2;
    case CommandLine::Action::Open:
        break;
    }
    return 0;
}

} // namespace tagwell::ui
