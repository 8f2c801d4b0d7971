// SPDX-License-Identifier: MIT
// tagwell-print: writes to standard output the tags that "Print Code" puts into an empty code box.

#include "arguments.h"
#include "messages.h"
#include "output.h"
#include "tagwell.h"
#include "translators.h"
#include "version.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

enum ExitCode { Success = 0, Failed = 1, BadArguments = 2 };

int fail(const QString &message, ExitCode code)
{
    std::fprintf(stderr, "tagwell-print: %s\n", qUtf8Printable(message));
    return code;
}

int usageError(const QString &message)
{
    std::fprintf(stderr, "tagwell-print: %s\n%s\n", qUtf8Printable(message),
                 qUtf8Printable(tagwellprint::usageHint()));
    return BadArguments;
}

int writeFailed(tagwellprint::Written what, int error)
{
    return fail(tagwellprint::writeFailureMessage(what, error), Failed);
}

// Writes a whole text (the help, the version) and closes standard output.
int writeText(const QString &text, tagwellprint::Written what)
{
    int error = tagwellprint::writeAll(STDOUT_FILENO, text.toUtf8());
    if (error == 0)
        error = tagwellprint::closeOutput(STDOUT_FILENO);
    return error == 0 ? Success : writeFailed(what, error);
}

} // namespace

#ifdef Q_OS_WIN
// Called by wmain() (winmain.cpp) with the UTF-16 command line as WTF-8 bytes.
int tagwellPrintMain(int argc, char *argv[])
#else
int main(int argc, char *argv[])
#endif
{
    // The messages in the user's language. Qt sees only the program's name: the arguments are
    // read below, as bytes, and none of them is Qt's.
    int qtArgc = 1;
    char *qtArgv[] = { argv[0], nullptr };
    std::optional<tagwellprint::ClosedStandardDescriptors> held(std::in_place);
    const QCoreApplication application(qtArgc, qtArgv);
    tagwell::installTranslators();
    held.reset();

    // Arguments are bytes: they are read from argv through the file-name codec, never through a
    // locale's decoder, which would replace or drop some of them.
    const tagwellprint::ArgumentReading reading = tagwellprint::readArguments(argc, argv);
    if (!reading.error.isEmpty())
        return usageError(reading.error);
    const tagwellprint::Arguments &arguments = reading.arguments;
    if (arguments.help)
        return writeText(tagwellprint::helpText(), tagwellprint::Written::Help);
    if (arguments.version)
        return writeText(QStringLiteral("tagwell-print " TAGWELL_VERSION "\n"),
                         tagwellprint::Written::Version);
    if (arguments.folders.size() != 1)
        return usageError(tagwellprint::folderCountMessage());

    const tagwell::BreakNumberReading breakNumber =
            tagwell::acceptBreakNumber(arguments.breakNumber);
    if (breakNumber.verdict != tagwell::BreakNumberVerdict::Accepted)
        return usageError(
                tagwellprint::breakNumberMessage(breakNumber.verdict, arguments.breakNumber));

    const tagwell::ImageListing listing = tagwell::listImages(arguments.folders.front());
    if (!listing.ok())
        return fail(tagwellprint::folderFailureMessage(listing.failure, listing.folder), Failed);

    // Streamed in blocks: the run may be far larger than memory.
    int error = 0;
    tagwell::BlockWriter out([&error](QByteArrayView block) {
        error = tagwellprint::writeAll(STDOUT_FILENO, block);
        return error == 0;
    });
    tagwell::writeTags(out, listing.names, arguments.fileLocation, breakNumber.value);
    if (!arguments.noNewline && !listing.names.isEmpty())
        out.write("\n");
    if (out.finish())
        error = tagwellprint::closeOutput(STDOUT_FILENO);
    return error == 0 ? Success : writeFailed(tagwellprint::Written::Code, error);
}
