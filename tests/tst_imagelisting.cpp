// SPDX-License-Identifier: MIT
#include "imagelisting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace tagwell;

namespace {

void touch(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

} // namespace

class TestImageListing : public QObject
{
    Q_OBJECT

private slots:
    void listsGifFilesInNameOrder_data();
    void listsGifFilesInNameOrder();
    void orderIsCaseInsensitiveCompare();
    void leavesOutWhatIsNotAGifFile();
    void failures_data();
    void failures();
};

void TestImageListing::listsGifFilesInNameOrder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("case of the extension ignored, other types left out")
            << QStringList{ "c.jpg", "b.gif", "A.GIF" } << QStringList{ "A.GIF", "b.gif" };
    QTest::newRow("name order ignores letter case")
            << QStringList{ "b.gif", "C.gif", "a.gif", "B2.gif" }
            << QStringList{ "a.gif", "b.gif", "B2.gif", "C.gif" };
    QTest::newRow("names differing only in case: upper case first")
            << QStringList{ "a.gif", "A.gif" } << QStringList{ "A.gif", "a.gif" };
    QTest::newRow("non-ASCII letters fold too")
            << QStringList{ "f.gif", "\u00C9t\u00E9.gif", "e.gif" }
            << QStringList{ "e.gif", "f.gif", "\u00C9t\u00E9.gif" };
    QTest::newRow("no GIF files") << QStringList{ "a.png", "gif", "a.gif.txt" } << QStringList();
    QTest::newRow("empty folder") << QStringList() << QStringList();
    QTest::newRow("blanks and quotes kept") << QStringList{ "my \"pic\".gif", " lead.gif" }
                                            << QStringList{ " lead.gif", "my \"pic\".gif" };
}

void TestImageListing::listsGifFilesInNameOrder()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    for (const QString &name : files)
        touch(dir.filePath(name));

    const ImageListing listing = listImages(dir.path());
    QVERIFY2(listing.ok(), qPrintable(listing.folder));
    QCOMPARE(listing.names, expected);
}

void TestImageListing::orderIsCaseInsensitiveCompare()
{
    // Letters whose folding is not plain lower-casing, and letters outside the BMP.
    const QStringList names{ "\u00DF.gif",  "SS.gif",          "ss.gif",          "\u03A3a.gif",
                             "\u03C3b.gif", "\u03C2c.gif",     "\u01C4.gif",      "\u01C5.gif",
                             "\u01C6.gif",  "\U00010400x.gif", "\U00010428y.gif", "\uFF21.gif",
                             "\uFF41.gif",  "z.gif",           "Z.gif",           "_.gif",
                             "[.gif",       "\u0130.gif",      "i.gif",           "I.gif" };
    QTemporaryDir dir;
    for (const QString &name : names)
        touch(dir.filePath(name));

    QStringList expected = names;
    std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        if (const int c = a.compare(b, Qt::CaseInsensitive))
            return c < 0;
        return a < b;
    });
    QCOMPARE(listImages(dir.path()).names, expected);
}

void TestImageListing::leavesOutWhatIsNotAGifFile()
{
    QTemporaryDir dir;
    touch(dir.filePath("kept.gif"));
    touch(dir.filePath(".hidden.gif"));
    touch(dir.filePath("target.png"));
    QVERIFY(QDir(dir.path()).mkdir("x.gif"));
    QVERIFY(QFile::link(dir.filePath("kept.gif"), dir.filePath("link.gif")));
    QVERIFY(QFile::link(dir.filePath("x.gif"), dir.filePath("folderlink.gif")));
    QVERIFY(QFile::link(dir.filePath("missing"), dir.filePath("dangling.gif")));

    QCOMPARE(listImages(dir.path()).names, (QStringList{ "kept.gif", "link.gif" }));
}

void TestImageListing::failures_data()
{
    QTest::addColumn<QString>("relative"); // to the fixture folder; "" for the empty text
    QTest::addColumn<ListingFailure>("failure");

    QTest::newRow("empty text") << QString() << ListingFailure::NoFolder;
    QTest::newRow("no such path") << "nothing/here" << ListingFailure::Missing;
    QTest::newRow("path through a file") << "file.gif/x" << ListingFailure::Missing;
    QTest::newRow("a file") << "file.gif" << ListingFailure::NotAFolder;
}

void TestImageListing::failures()
{
    QFETCH(QString, relative);
    QFETCH(ListingFailure, failure);
    QTemporaryDir dir;
    touch(dir.filePath("file.gif"));
    const QString folder = relative.isEmpty() ? QString() : dir.filePath(relative);

    const ImageListing listing = listImages(folder);
    QVERIFY(!listing.ok());
    QCOMPARE(listing.failure, failure);
    QCOMPARE(listing.folder, folder);
    QVERIFY(listing.names.isEmpty());
}

QTEST_GUILESS_MAIN(TestImageListing)
#include "tst_imagelisting.moc"
