// SPDX-License-Identifier: MIT
// tagwell-print: writes to standard output the tags that "Print Code" puts into an empty code box.

#include "tagwell.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

enum ExitCode { Success = 0, FolderFailed = 1, BadArguments = 2 };

int fail(const QString &message, ExitCode code)
{
    std::fprintf(stderr, "tagwell-print: %s\n", qUtf8Printable(message));
    return code;
}

QString folderFailureMessage(tagwell::ListingFailure failure, const QString &folder)
{
    using tagwell::ListingFailure;
    const QString path = tagwell::printableFileName(folder);
    switch (failure) {
    case ListingFailure::NoFolder:
        return QStringLiteral("the FOLDER argument is empty: give the path of a folder");
    case ListingFailure::Missing:
        return QStringLiteral("The folder \"%1\" does not exist.").arg(path);
    case ListingFailure::NotAFolder:
        return QStringLiteral("\"%1\" is not a folder.").arg(path);
    case ListingFailure::Unreadable:
        return QStringLiteral("The folder \"%1\" cannot be read.").arg(path);
    case ListingFailure::PathTooLong:
        return QStringLiteral("The folder path \"%1\" is too long.").arg(path);
    case ListingFailure::None:
        break;
    }
    return QString();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tagwell-print"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("Writes one HTML image tag for every GIF picture of FOLDER."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption location(QStringLiteral("location"),
                                      QStringLiteral("Text written in front of every file name."),
                                      QStringLiteral("TEXT"));
    const QCommandLineOption breakAfter(
            QStringLiteral("break"),
            QStringLiteral("Put <BR> after every NUMBER images (0: never)."),
            QStringLiteral("NUMBER"), QStringLiteral("0"));
    parser.addOption(location);
    parser.addOption(breakAfter);
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 QStringLiteral("The folder whose GIF files are listed."));

    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText(), BadArguments);
    if (parser.isSet(helpOption)) {
        std::fputs(qUtf8Printable(parser.helpText()), stdout);
        return Success;
    }
    const QStringList folders = parser.positionalArguments();
    if (folders.size() != 1)
        return fail(QStringLiteral("give exactly one FOLDER (see --help)"), BadArguments);

    const QString breakText = parser.value(breakAfter);
    const tagwell::BreakNumberReading reading = tagwell::acceptBreakNumber(breakText);
    if (reading.verdict != tagwell::BreakNumberVerdict::Accepted)
        return fail(tagwell::refusalMessage(reading.verdict), BadArguments);

    const tagwell::PrintedCode printed =
            tagwell::printCode(folders.front(), parser.value(location), reading.value);
    if (!printed.listing.ok())
        return fail(folderFailureMessage(printed.listing.failure, printed.listing.folder),
                    FolderFailed);

    const QByteArray bytes = printed.code.toUtf8();
    if (std::fwrite(bytes.constData(), 1, bytes.size(), stdout) != size_t(bytes.size())
        || std::fflush(stdout) != 0) {
        return fail(QStringLiteral("cannot write the code"), FolderFailed);
    }
    return Success;
}
