// SPDX-License-Identifier: MIT
#include "arguments.h"

#include "filename.h"
#include "prefixmatch.h"

#include <QByteArrayView>
#include <QCoreApplication>

namespace tagwellprint {

namespace {

// Turns the command line into the arguments the front end runs with, and builds its help text. One
// table of options drives the reading, the error messages, the list of spellings and the help, so
// they stay in step. The reader walks the arguments once: it sets folders aside, looks up each
// option by long name or letter and stores its value, and the first mistake ends the walk with a
// translated message. Nothing here prints or exits; callers get values back.
enum class Option { Help, Version, NoNewline, Location, Break };

// One row of the option table; the name is kept without its dashes, which longSpelling() adds.
struct OptionSpec
{
    char letter; // 0 for none
    QByteArrayView name;
    // Decides two things: readArguments() demands a value where this is set and refuses one where
    // it is null, and the help shows it in angle brackets.
    const char *valueName; // null for an option that takes no value
    const char *description;
    Option option;
};

// The order here is the order of the help and of optionSpellings(). QT_TRANSLATE_NOOP only marks a
// description for translation; the lookup waits until helpText() runs, since a constant table
// cannot call the translator.
constexpr OptionSpec options[] = {
    { 'h', "help", nullptr, QT_TRANSLATE_NOOP("tagwell-print", "Show this help and exit."),
      Option::Help },
    { 0, "version", nullptr,
      QT_TRANSLATE_NOOP("tagwell-print", "Show the version number and exit."), Option::Version },
    { 0, "location", "TEXT",
      QT_TRANSLATE_NOOP("tagwell-print",
                        "Text written in front of every file name, byte for byte."),
      Option::Location },
    { 0, "break", "NUMBER",
      QT_TRANSLATE_NOOP("tagwell-print",
                        "Put <BR> after every NUMBER images (0: never; default 0)."),
      Option::Break },
    { 'n', "no-newline", nullptr,
      QT_TRANSLATE_NOOP("tagwell-print", "Write the run alone, with no newline at the end."),
      Option::NoNewline },
};

// The context must be the same "tagwell-print" that the QT_TRANSLATE_NOOP marks use, or the lookup
// finds nothing and returns the English text.
QString translated(const char *text)
{
    return QCoreApplication::translate("tagwell-print", text);
}

// An argument's text fit for a message.
QString shown(QByteArrayView bytes)
{
    return tagwell::printableFileName(tagwell::decodeFileName(bytes));
}

QString longSpelling(const OptionSpec &spec)
{
    return QLatin1StringView("--") + QLatin1StringView(spec.name);
}

// Returns a row of the static table, or null with `error` filled in; a successful lookup leaves
// `error` alone.
const OptionSpec *findLongOption(QByteArrayView given, QString &error)
{
    // Gathered in table order, so that an index from matchPrefix() is also an index into
    // `options`: 2 is "location" in both.
    QList<QByteArrayView> names;
    for (const OptionSpec &spec : options)
        names.append(spec.name);
    const PrefixMatch match = matchPrefix(given, names);
    if (match.index >= 0)
        return &options[match.index];
    if (match.candidates.isEmpty()) {
        error = QCoreApplication::translate("tagwell-print", "unknown option '--%1'")
                        .arg(shown(given));
    } else {
        QStringList candidates;
        for (const qsizetype i : match.candidates)
            candidates.append(u'\'' + longSpelling(options[i]) + u'\'');
        //: %2 lists the options it may stand for, each in quotes, separated by commas.
        error = QCoreApplication::translate("tagwell-print",
                                            "the option '--%1' is ambiguous; possibilities: %2")
                        .arg(shown(given), candidates.join(QLatin1StringView(", ")));
    }
    return nullptr;
}

// The test for 0 keeps rows without a short form, such as "version", from matching a null
// character.
const OptionSpec *findShortOption(QChar letter)
{
    for (const OptionSpec &spec : options) {
        if (spec.letter != 0 && letter == QLatin1Char(spec.letter))
            return &spec;
    }
    return nullptr;
}

// An option given twice keeps its last value, as each case overwrites. The location stays raw
// bytes, while the break number is decoded to text and not checked as a number here.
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

// On a mistake the result holds the error together with whatever was read before it. Help and
// version only set flags, so a later bad option is still reported.
ArgumentReading readArguments(int argc, const char *const argv[])
{
    ArgumentReading reading;
    Arguments &arguments = reading.arguments;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        // A lone "-" and an empty argument count as folders, as does everything after "--".
        if (optionsEnded || argument == "-" || !argument.startsWith('-')) {
            arguments.folders.append(tagwell::decodeFileName(argument));
            continue;
        }
        // Must come before the test for a "--" prefix, which would take this as an option with an
        // empty name.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument.startsWith("--")) {
            const QByteArrayView body = argument.sliced(2);
            // Only the first '=' splits, so "--location=a=b" gives the value "a=b".
            const qsizetype equals = body.indexOf('=');
            const QByteArrayView name = equals < 0 ? body : body.first(equals);
            const OptionSpec *found = findLongOption(name, reading.error);
            if (!found)
                return reading;
            QByteArrayView value;
            if (!found->valueName) {
                if (equals >= 0) {
                    reading.error = QCoreApplication::translate("tagwell-print",
                                                                "the option '%1' takes no value")
                                            .arg(longSpelling(*found));
                    return reading;
                }
            } else if (equals >= 0) {
                // May be empty: "--location=" sets an empty location and does not count as a
                // missing value.
                value = body.sliced(equals + 1);
            } else if (i + 1 < argc) {
                // Takes the next argument whatever it looks like, so "--location --help" makes
                // "--help" the location. Advancing `i` keeps it from being read again.
                value = QByteArrayView(argv[++i]);
            } else {
                reading.error = QCoreApplication::translate("tagwell-print",
                                                            "the option '%1' needs a value")
                                        .arg(longSpelling(*found));
                return reading;
            }
            set(arguments, found->option, value);
            continue;
        }
        // Short options, which take no value, alone or joined.
        const QString letters = tagwell::decodeFileName(argument.sliced(1));
        // "-hn" sets help and then no-newline. Letters before an unknown one have already taken
        // effect.
        for (qsizetype k = 0; k < letters.size(); ++k) {
            if (const OptionSpec *found = findShortOption(letters[k])) {
                set(arguments, found->option, {});
                continue;
            }
            // A character outside the BMP takes two UTF-16 units; both go into the message, as
            // half a pair is not a character.
            const bool pair = letters[k].isHighSurrogate() && k + 1 < letters.size();
            reading.error = QCoreApplication::translate("tagwell-print", "unknown option '-%1'")
                                    .arg(tagwell::printableFileName(
                                            QStringView(letters).sliced(k, pair ? 2 : 1)));
            return reading;
        }
    }
    return reading;
}

// For the table as it stands: -h, --help, --version, --location, --break, -n, --no-newline.
QStringList optionSpellings()
{
    QStringList spellings;
    for (const OptionSpec &spec : options) {
        if (spec.letter != 0)
            spellings.append(QLatin1StringView("-") + QLatin1Char(spec.letter));
        spellings.append(longSpelling(spec));
    }
    return spellings;
}

QString helpText()
{
    // The descriptions start in one column, after the widest option.
    constexpr qsizetype column = 21;
    // Pads the left part to 20 characters and adds a blank. The widest, "  --location <TEXT>", has
    // 19; one over 20 would not be cut but would push its description out of the column.
    const auto line = [](const QString &left, const QString &description) {
        return left.leftJustified(column - 1) + u' ' + description + u'\n';
    };
    QString text =
            translated(QT_TRANSLATE_NOOP(
                    "tagwell-print",
                    "Usage: tagwell-print [options] FOLDER\n"
                    "Writes one HTML image tag for every GIF picture of FOLDER, in name order, "
                    "the run\n"
                    "that \"Print Code\" puts into an empty code box, and a newline after it "
                    "(none\n"
                    "when there is no GIF picture).\n"))
            + u'\n' + translated(QT_TRANSLATE_NOOP("tagwell-print", "Options:")) + u'\n';
    for (const OptionSpec &spec : options) {
        QString left = QStringLiteral("  ");
        if (spec.letter != 0)
            left += QLatin1StringView("-") + QLatin1Char(spec.letter) + QLatin1StringView(", ");
        left += longSpelling(spec);
        if (spec.valueName)
            left += QLatin1StringView(" <") + QLatin1StringView(spec.valueName) + u'>';
        text += line(left, translated(spec.description));
    }
    text += u'\n' + translated(QT_TRANSLATE_NOOP("tagwell-print", "Arguments:")) + u'\n'
            + line(QStringLiteral("  FOLDER"),
                   translated(QT_TRANSLATE_NOOP("tagwell-print",
                                                "The folder whose GIF files are listed.")))
            + u'\n'
            + translated(QT_TRANSLATE_NOOP(
                    "tagwell-print",
                    "In each tag the file name is written as UTF-8, with the characters & % \" "
                    "# ? : \\\n"
                    "and control characters percent-encoded (& as &amp;) and every byte that is "
                    "not\n"
                    "UTF-8 as %XX.\n"))
            + u'\n'
            + translated(QT_TRANSLATE_NOOP(
                    "tagwell-print",
                    "Exit status: 0 on success, 1 when the folder cannot be listed or the code "
                    "cannot\n"
                    "be written, 2 for a bad command line.\n"));
    return text;
}

} // namespace tagwellprint
