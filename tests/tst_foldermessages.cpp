// SPDX-License-Identifier: MIT
// The main window's words for a folder it cannot list; other tests compare against
// folderFailureMessage() rather than write these out again.

#include "filename.h"
#include "foldermessages.h"

#include <QTest>

using namespace tagwell;
using tagwell::ui::folderFailureMessage;

// Each row pairs a listing failure and a folder text with the full message, and wording() compares
// the two directly. Since the other tests build their expectations with the same function, a wrong
// word would go unseen there and has to be caught by the literals here.
class TestFolderMessages : public QObject
{
    Q_OBJECT

private slots:
    void wording_data();
    void wording();
};

void TestFolderMessages::wording_data()
{
    QTest::addColumn<ListingFailure>("failure");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message");

    // Shared by two rows, because a folder text of blanks counts as no folder at all.
    const QString chooseFirst =
            QStringLiteral("Choose a folder first: type its path or press Browse...");
    QTest::newRow("no folder: empty") << ListingFailure::NoFolder << "" << chooseFirst;
    QTest::newRow("no folder: blanks only") << ListingFailure::NoFolder << "  \t" << chooseFirst;
    QTest::newRow("missing") << ListingFailure::Missing << "/srv/gone"
                             << "The folder \"/srv/gone\" does not exist.";
    QTest::newRow("not a folder") << ListingFailure::NotAFolder << "/srv/a.gif"
                                  << "\"/srv/a.gif\" is not a folder.";
    QTest::newRow("unreadable") << ListingFailure::Unreadable << "/srv/locked"
                                << "The folder \"/srv/locked\" cannot be read.";
    QTest::newRow("path too long") << ListingFailure::PathTooLong << "/srv/long"
                                   << "The folder path \"/srv/long\" is too long.";
    // The tags and the ready-made "&amp;" must come through unchanged; the message is neither
    // interpreted nor escaped as HTML.
    QTest::newRow("markup is kept as it is") << ListingFailure::Missing << "<b>x</b> &amp;"
                                             << "The folder \"<b>x</b> &amp;\" does not exist.";
    // The line feed comes out as a backslash and an "n", and the byte E9 kept by decodeFileName()
    // as the four characters \xE9.
    QTest::newRow("control characters and escaped bytes are written as escapes")
            << ListingFailure::Missing << "a\nb\t" + decodeFileName("caf\xE9")
            << "The folder \"a\\nb\\tcaf\\xE9\" does not exist.";
    // QString compares null and empty as equal, so this row accepts either.
    QTest::newRow("listed: nothing to say") << ListingFailure::None << "/srv" << QString();
}

void TestFolderMessages::wording()
{
    QFETCH(ListingFailure, failure);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    QCOMPARE(folderFailureMessage(failure, folder), message);
}

// The function only builds text, so no window system is needed.
QTEST_GUILESS_MAIN(TestFolderMessages)
#include "tst_foldermessages.moc"
