// SPDX-License-Identifier: MIT
#include "arguments.h"

#include "filename.h"

#include <QByteArrayView>

namespace tagwellprint {

namespace {

enum class Option { Help, Version, NoNewline, Location, Break };

struct LongOption
{
    QByteArrayView name;
    Option option;
    bool takesValue;
};

constexpr LongOption longOptions[] = {
    { "help", Option::Help, false },
    { "version", Option::Version, false },
    { "no-newline", Option::NoNewline, false },
    { "location", Option::Location, true },
    { "break", Option::Break, true },
};

// An argument's text fit for a message.
QString shown(QByteArrayView bytes)
{
    return tagwell::printableFileName(tagwell::decodeFileName(bytes));
}

void set(Arguments &arguments, Option option, QByteArrayView value)
{
    switch (option) {
    case Option::Help:
        arguments.help = true;
        break;
    case Option::Version:
        arguments.version = true;
        break;
    case Option::NoNewline:
        arguments.noNewline = true;
        break;
    case Option::Location:
        arguments.fileLocation = value.toByteArray();
        break;
    case Option::Break:
        arguments.breakNumber = tagwell::decodeFileName(value);
        break;
    }
}

} // namespace

ArgumentReading readArguments(int argc, const char *const argv[])
{
    ArgumentReading reading;
    Arguments &arguments = reading.arguments;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (optionsEnded || argument == "-" || !argument.startsWith('-')) {
            arguments.folders.append(tagwell::decodeFileName(argument));
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument.startsWith("--")) {
            const QByteArrayView body = argument.sliced(2);
            const qsizetype equals = body.indexOf('=');
            const QByteArrayView name = equals < 0 ? body : body.first(equals);
            const LongOption *found = nullptr;
            for (const LongOption &option : longOptions) {
                if (option.name == name)
                    found = &option;
            }
            if (!found) {
                reading.error = QStringLiteral("Unknown option '%1'.").arg(shown(name));
                return reading;
            }
            QByteArrayView value;
            if (!found->takesValue) {
                if (equals >= 0) {
                    reading.error =
                            QStringLiteral("Unexpected value after '--%1'.").arg(shown(name));
                    return reading;
                }
            } else if (equals >= 0) {
                value = body.sliced(equals + 1);
            } else if (i + 1 < argc) {
                value = QByteArrayView(argv[++i]);
            } else {
                reading.error = QStringLiteral("Missing value after '--%1'.").arg(shown(name));
                return reading;
            }
            set(arguments, found->option, value);
            continue;
        }
        // Short options, which take no value, alone or joined.
        const QString letters = tagwell::decodeFileName(argument.sliced(1));
        for (qsizetype k = 0; k < letters.size(); ++k) {
            if (letters[k] == u'h') {
                arguments.help = true;
            } else if (letters[k] == u'n') {
                arguments.noNewline = true;
            } else {
                const bool pair = letters[k].isHighSurrogate() && k + 1 < letters.size();
                reading.error = QStringLiteral("Unknown option '%1'.")
                                        .arg(tagwell::printableFileName(
                                                QStringView(letters).sliced(k, pair ? 2 : 1)));
                return reading;
            }
        }
    }
    return reading;
}

QString helpText()
{
    return QStringLiteral(
            "Usage: tagwell-print [options] FOLDER\n"
            "Writes one HTML image tag for every GIF picture of FOLDER, in name order, the run\n"
            "that \"Print Code\" puts into an empty code box, and a newline after it (none\n"
            "when there is no GIF picture).\n"
            "\n"
            "Options:\n"
            "  -h, --help         Show this help and exit.\n"
            "  --version          Show the version number and exit.\n"
            "  --location <TEXT>  Text written in front of every file name, byte for byte.\n"
            "  --break <NUMBER>   Put <BR> after every NUMBER images (0: never; default 0).\n"
            "  -n, --no-newline   Write the run alone, with no newline at the end.\n"
            "\n"
            "Arguments:\n"
            "  FOLDER             The folder whose GIF files are listed.\n"
            "\n"
            "In each tag the file name is written as UTF-8, with the characters & % \" # ? : \\\n"
            "and control characters percent-encoded (& as &amp;) and every byte that is not\n"
            "UTF-8 as %XX.\n"
            "\n"
            "Exit status: 0 on success, 1 when the folder cannot be listed or the code cannot\n"
            "be written, 2 for a bad command line.\n");
}

} // namespace tagwellprint
