// SPDX-License-Identifier: MIT
#include "messages.h"

#include "filename.h"

#include <QCoreApplication>

#include <cstring>
#include <limits>

namespace tagwellprint {

namespace {

// Looks the sentence up in the "tagwell-print" context at run time. A literal passed through a
// variable cannot be found by the extraction tool, so each caller marks its own with
// QT_TRANSLATE_NOOP, in this same context; under another one the lookup would miss it.
QString translated(const char *text)
{
    return QCoreApplication::translate("tagwell-print", text);
}

} // namespace

QString usageHint()
{
    return translated(
            QT_TRANSLATE_NOOP("tagwell-print", "Try 'tagwell-print --help' for more information."));
}

QString folderCountMessage()
{
    return translated(QT_TRANSLATE_NOOP("tagwell-print", "give exactly one FOLDER"));
}

QString breakNumberMessage(tagwell::BreakNumberVerdict verdict, QStringView text)
{
    // Each case sets the sentence or returns. A verdict added without a case here would leave the
    // pointer null at the lookup below.
    const char *message = nullptr;
    switch (verdict) {
    case tagwell::BreakNumberVerdict::Negative:
        message = QT_TRANSLATE_NOOP("tagwell-print",
                                    "the break number '%1' is negative; it must be from 0 to %2");
        break;
    case tagwell::BreakNumberVerdict::NotANumber:
        message = QT_TRANSLATE_NOOP(
                "tagwell-print", "the break number '%1' is not a number; it must be from 0 to %2");
        break;
    case tagwell::BreakNumberVerdict::OutOfRange:
        message = QT_TRANSLATE_NOOP(
                "tagwell-print", "the break number '%1' is out of range; it must be from 0 to %2");
        break;
    // An accepted number has no sentence; main() asks for one only after another verdict.
    case tagwell::BreakNumberVerdict::Accepted:
        return QString();
    }
    // One arg() call fills both places, %2 with 32767. With two chained calls, a "%2" typed in the
    // break number itself would be taken for a place to fill.
    return translated(message).arg(tagwell::printableFileName(text),
                                   QString::number(std::numeric_limits<qint16>::max()));
}

// NoFolder has no path to quote and returns at once, and None gives an empty string. The other
// failures share the single %1 filled at the end.
QString folderFailureMessage(tagwell::ListingFailure failure, QStringView folder)
{
    const char *message = nullptr;
    switch (failure) {
    case tagwell::ListingFailure::NoFolder:
        return translated(QT_TRANSLATE_NOOP(
                "tagwell-print", "the FOLDER argument is empty: give the path of a folder"));
    case tagwell::ListingFailure::Missing:
        message = QT_TRANSLATE_NOOP("tagwell-print", "the folder \"%1\" does not exist");
        break;
    case tagwell::ListingFailure::NotAFolder:
        message = QT_TRANSLATE_NOOP("tagwell-print", "the path \"%1\" is not a folder");
        break;
    case tagwell::ListingFailure::Unreadable:
        message = QT_TRANSLATE_NOOP("tagwell-print", "the folder \"%1\" cannot be read");
        break;
    case tagwell::ListingFailure::PathTooLong:
        message = QT_TRANSLATE_NOOP("tagwell-print", "the folder path \"%1\" is too long");
        break;
    case tagwell::ListingFailure::None:
        return QString();
    }
    return translated(message).arg(tagwell::printableFileName(folder));
}

// Takes the error as a number saved by the caller and does not read errno, which calls made since
// the failure may have changed.
QString writeFailureMessage(Written what, int error)
{
    const char *message = nullptr;
    switch (what) {
    case Written::Help:
        message = QT_TRANSLATE_NOOP("tagwell-print", "cannot write the help: %1");
        break;
    case Written::Version:
        message = QT_TRANSLATE_NOOP("tagwell-print", "cannot write the version: %1");
        break;
    case Written::Code:
        message = QT_TRANSLATE_NOOP("tagwell-print", "cannot write the code: %1");
        break;
    }
    // The system's own words, in the locale's language already.
    return translated(message).arg(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace tagwellprint
