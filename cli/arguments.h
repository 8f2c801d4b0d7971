// SPDX-License-Identifier: MIT
#pragma once

// The command line of tagwell-print, read from the bytes of argv: a folder and a Break number
// are taken through the file-name codec, so that no byte is lost, and the File location is kept
// as the bytes given, which the run holds as they are.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tagwellprint {

struct Arguments
{
    bool help = false;
    bool version = false;
    bool noNewline = false;
    QByteArray fileLocation;
    QString breakNumber = QStringLiteral("0");
    QStringList folders;
};

struct ArgumentReading
{
    Arguments arguments;
    QString error; // empty when the command line is sound; else a usage error's sentence
};

// Reads argv[1] to argv[argc - 1]. Long options may be shortened to any prefix that names one
// of them alone, and take their value after "=" or as the next argument; short ones may be
// joined ("-hn"), and "--" ends the options.
[[nodiscard]] ArgumentReading readArguments(int argc, const char *const argv[]);

// Every spelling of every option, short ones as "-h" and long ones as "--help", in the order
// --help shows them: the one list that the help, the manual page and the completion follow.
[[nodiscard]] QStringList optionSpellings();

// What --help writes.
[[nodiscard]] QString helpText();

} // namespace tagwellprint
