// SPDX-License-Identifier: MIT
#pragma once

// The command line of tagwell: Qt's own options, which Qt reads itself, --help, --version and
// at most one FOLDER, read from argv as bytes so that no byte of the folder's path is lost. It is
// read before anything opens the display, so that --help needs none.

#include <QByteArray>
#include <QString>

namespace tagwell::ui {

struct CommandLine
{
    enum class Action { Open, Help, Version, UsageError };
    enum class Problem { None, UnknownOption, MissingValue, SecondFolder };

    Action action = Action::Open;
    QByteArray folder; // the FOLDER argument's bytes; empty when none was given
    // How many arguments, the program's name included, are for Qt: those before "--", after
    // which everything is the folder, whatever it looks like.
    int qtArgumentCount = 0;
    Problem problem = Problem::None;
    QByteArray subject; // the argument that the problem is about
};

// Reads argv[1] to argv[argc - 1].
[[nodiscard]] CommandLine readCommandLine(int argc, const char *const *argv);
// The same for the program's own command line, from main()'s argc and argv; on Windows, where
// argv is in the ANSI code page, from the wide command line.
[[nodiscard]] CommandLine readProgramCommandLine(int argc, const char *const *argv);

// What --help and --version write, and the message for a usage error, ended by a line break.
[[nodiscard]] QString commandLineHelp();
[[nodiscard]] QString commandLineVersion();
[[nodiscard]] QString usageErrorMessage(const CommandLine &commandLine);

// Answers --help and --version on the standard output and a usage error on the standard error;
// gives the exit status: 0, or 2 for a usage error.
[[nodiscard]] int answerCommandLine(const CommandLine &commandLine);

} // namespace tagwell::ui
