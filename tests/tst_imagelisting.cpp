// SPDX-License-Identifier: MIT
#include "fixtures.h"
#include "tagwell.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#ifdef Q_OS_UNIX
# include <sys/stat.h>
# include <unistd.h>
#endif

using namespace tagwell;

namespace {

void touch(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

// An entry of a fixture folder that is not to be listed.
struct Extra
{
    enum Kind { File, Pipe, Link, Folder };
    Kind kind = File;
    QByteArray name;
    QByteArray target = {}; // what a link points to
};
using Extras = QList<Extra>;

// Makes `extra` in `folder`; false when it cannot be made.
bool make(const QString &folder, const Extra &extra)
{
    const QByteArray path = fixtures::pathBytes(folder, extra.name);
    switch (extra.kind) {
    case Extra::File:
        return fixtures::makeFiles(folder, { extra.name });
#ifdef Q_OS_UNIX
    case Extra::Pipe:
        return ::mkfifo(path.constData(), 0644) == 0;
    case Extra::Link:
        return ::symlink(extra.target.constData(), path.constData()) == 0;
    case Extra::Folder:
        return ::mkdir(path.constData(), 0755) == 0;
#else
    default:
        break;
#endif
    }
    return false;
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
    void folderTexts_data();
    void folderTexts();
    void folderContents_data();
    void folderContents();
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
#ifndef Q_OS_UNIX
    QSKIP("QFile::link() makes shortcuts, not links, on this system");
#endif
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

void TestImageListing::folderTexts_data()
{
    QTest::addColumn<QString>("folder"); // DIR stands for the fixture folder
    QTest::addColumn<ListingFailure>("failure");
    QTest::addColumn<QStringList>("names");

    const QStringList both{ "a.gif", "b.gif" };
    QTest::newRow("empty") << "" << ListingFailure::NoFolder << QStringList();
    QTest::newRow("blanks only") << "  \t" << ListingFailure::NoFolder << QStringList();
    QTest::newRow("does not exist") << "DIR/missing" << ListingFailure::Missing << QStringList();
    QTest::newRow("through a regular file")
            << "DIR/pics/a.gif/x" << ListingFailure::Missing << QStringList();
    QTest::newRow("a regular file")
            << "DIR/pics/a.gif" << ListingFailure::NotAFolder << QStringList();
#ifdef Q_OS_UNIX
    QTest::newRow("a pipe") << "DIR/pipe" << ListingFailure::NotAFolder << QStringList();
#endif
    QTest::newRow("a NUL inside") << QStringLiteral("DIR/pics") + QChar(0) + "x"
                                  << ListingFailure::Missing << QStringList();
    QTest::newRow("relative") << "pics" << ListingFailure::None << both;
    QTest::newRow("trailing separator") << "DIR/pics/" << ListingFailure::None << both;
    QTest::newRow("dot segments") << "DIR/pics/../pics/." << ListingFailure::None << both;
    QTest::newRow("markup in the path")
            << "DIR/<b>x</b>" << ListingFailure::Missing << QStringList();
    // The codec's text of "café" written as two escaped bytes opens the folder those bytes name.
    QTest::newRow("escaped bytes that are UTF-8")
            << "DIR/caf" + decodeFileName("\xC3").append(decodeFileName("\xA9"))
            << ListingFailure::None << QStringList{ "c.gif" };
#ifdef TAGWELL_PORTABLE_LISTING
    // Qt takes paths as text: this listing cannot name a folder whose bytes are not UTF-8.
    QTest::newRow("a folder name that is not UTF-8: not seen by this listing")
            << "DIR/" + decodeFileName("caf\xE9") << ListingFailure::Unreadable << QStringList();
#else
    QTest::newRow("a folder name that is not UTF-8")
            << "DIR/" + decodeFileName("caf\xE9") << ListingFailure::None << QStringList{ "l.gif" };
#endif
}

void TestImageListing::folderTexts()
{
    QFETCH(QString, folder);
    QFETCH(ListingFailure, failure);
    QFETCH(QStringList, names);

    QTemporaryDir dir;
    QVERIFY(fixtures::makeFolder(dir.filePath("pics"), { "a.gif", "b.gif" }));
    QVERIFY(fixtures::makeFolder(dir.filePath("caf\u00E9"), { "c.gif" }));
    const QString latin1 = dir.filePath(decodeFileName("caf\xE9"));
    QVERIFY(fixtures::makeFolder(latin1, { "l.gif" }));
    const auto removeLatin1 =
            qScopeGuard([&] { fixtures::removeFiles(latin1, { "l.gif" }, true); });
#ifdef Q_OS_UNIX
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0644), 0);
#endif
    QVERIFY(QDir::setCurrent(dir.path()));
    folder.replace("DIR", dir.path());

    const ImageListing listing = listImages(folder);
    QCOMPARE(listing.failure, failure);
    QCOMPARE(listing.names, names);
    QCOMPARE(listing.folder, folder);
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

void TestImageListing::folderContents_data()
{
    QTest::addColumn<QList<QByteArray>>("gifFiles"); // regular files to be listed
    QTest::addColumn<Extras>("extras"); // what else the folder holds

    const QByteArray longName = QByteArray(251, 'n') + ".gif";
    QByteArray longLetters;
    while (longLetters.size() + 2 + 4 <= 255)
        longLetters += "\xC3\xA9";
    longLetters += ".gif";
    QList<QByteArray> printable;
    for (char c = 0x20; c < 0x7F; ++c) {
        if (c != '/')
            printable.append(QByteArray("c") + c + ".gif");
    }

#ifdef Q_OS_UNIX
    QTest::newRow("a pipe named x.gif")
            << QList<QByteArray>{ "a.gif" } << Extras{ { Extra::Pipe, "x.gif" } };
    QTest::newRow("a dangling link named y.gif")
            << QList<QByteArray>{ "a.gif" } << Extras{ { Extra::Link, "y.gif", "nowhere.gif" } };
    QTest::newRow("a link loop") << QList<QByteArray>{ "a.gif" }
                                 << Extras{ { Extra::Link, "loop1.gif", "loop2.gif" },
                                            { Extra::Link, "loop2.gif", "loop1.gif" },
                                            { Extra::Link, "self.gif", "self.gif" } };
    QTest::newRow("a folder and a link to it named z.gif")
            << QList<QByteArray>{ "a.gif" }
            << Extras{ { Extra::Folder, "sub.gif" }, { Extra::Link, "z.gif", "sub.gif" } };
#endif
    QTest::newRow("names of 255 bytes") << QList<QByteArray>{ longName, longLetters } << Extras();
    QTest::newRow("every printable ASCII character") << printable << Extras();
    QTest::newRow("control characters")
            << QList<QByteArray>{ "tab\t.gif", "line\nfeed.gif", "bell\x07.gif", "del\x7F.gif" }
            << Extras();
    QTest::newRow("non-ASCII scripts") << QList<QByteArray>{ "\xD0\x9A\xD0\xBE\xD1\x82.gif",
                                                             "\xE7\x8C\xAB.gif",
                                                             "\xD9\x82\xD8\xB7.gif",
                                                             "\xCE\xB3\xCE\xAC\xCF\x84\xCE\xB1.gif",
                                                             "\xE0\xA4\xAC\xE0\xA4\xBF.gif",
                                                             "\xF0\x9F\x90\x88.gif",
                                                             "e\xCC\x81.gif",
                                                             "\xF1\xB2\xB2\xB2.gif" }
                                       << Extras();
#ifdef TAGWELL_PORTABLE_LISTING
    // Qt has no text for a name that is not UTF-8: this listing cannot see those names, and
    // lists the others, a name with a real U+FFFD among them.
    QTest::newRow("names that are not UTF-8: not seen by this listing")
            << QList<QByteArray>{ "caf\xC3\xA9.gif", "caf%E9.gif", "caf\xEF\xBF\xBD.gif" }
            << Extras{ { Extra::File, "caf\xE9.gif" },
                       { Extra::File, "\xFF\xFE.gif" },
                       { Extra::File, "x\xED\xA0\x80.gif" },
                       { Extra::File, "\xC0\xAE.gif" } };
#else
    QTest::newRow("names that are not UTF-8")
            << QList<QByteArray>{ "caf\xE9.gif",  "caf\xC3\xA9.gif",   "caf%E9.gif",
                                  "\xFF\xFE.gif", "x\xED\xA0\x80.gif", "\xC0\xAE.gif" }
            << Extras();
#endif
    QTest::newRow("names that start with U+FEFF") << QList<QByteArray>{ "a.gif",
                                                                        "\xEF\xBB\xBF"
                                                                        "a.gif",
                                                                        "\xEF\xBB\xBF"
                                                                        "b.gif" }
                                                  << Extras();
}

void TestImageListing::folderContents()
{
    QFETCH(QList<QByteArray>, gifFiles);
    QFETCH(Extras, extras);

    QTemporaryDir dir;
    const auto removeFiles = qScopeGuard([&] {
        fixtures::removeFiles(dir.path(), gifFiles);
        for (const Extra &extra : extras) {
            if (extra.kind == Extra::File)
                fixtures::removeFiles(dir.path(), { extra.name });
        }
    });
    QVERIFY(fixtures::makeFiles(dir.path(), gifFiles));
    for (const Extra &extra : extras)
        QVERIFY2(make(dir.path(), extra), extra.name.constData());

    // A pipe must not be opened: opening one would block here for good.
    const ImageListing listing = listImages(dir.path());
    QVERIFY2(listing.ok(), qPrintable(listing.folder));

    QList<QByteArray> listedBytes;
    for (const QString &name : listing.names)
        listedBytes.append(fileNameBytes(name));
    QList<QByteArray> sortedListed = listedBytes;
    QList<QByteArray> expected = gifFiles;
    std::sort(sortedListed.begin(), sortedListed.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(sortedListed, expected);

    // Every tag links to exactly the file listed, and none can end its attribute early.
    const QString code = generateTags(listing.names, u"", 0);
    static const QRegularExpression tag(QStringLiteral("<IMG SRC=\"([^\"]*)\" > "));
    qsizetype position = 0;
    for (const QByteArray &bytes : listedBytes) {
        const QRegularExpressionMatch match =
                tag.match(code, position, QRegularExpression::NormalMatch,
                          QRegularExpression::AnchorAtOffsetMatchOption);
        QVERIFY2(match.hasMatch(), qPrintable(code.mid(position, 80)));
        QCOMPARE(decodeTagSource(match.captured(1)), std::optional<QByteArray>(bytes));
        position = match.capturedEnd();
    }
    QCOMPARE(position, code.size());
}

QTEST_GUILESS_MAIN(TestImageListing)
#include "tst_imagelisting.moc"
