// SPDX-License-Identifier: MIT
#include "fixtures.h"
#include "tagwell.h"

#include "listingreader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#ifdef Q_OS_WIN
# include <qt_windows.h>
#endif
#include <vector>

#ifdef Q_OS_UNIX
# include <cerrno>
# include <fcntl.h>
# include <sys/stat.h>
# include <unistd.h>
#endif

using namespace tagwell;

namespace {

// Checks which names listImages() returns for a folder, in what order, and which failure it
// reports for a folder it cannot read. The tests make real files in temporary folders, by text
// with touch() or by raw bytes with the shared fixtures when a name may not be UTF-8. Names travel
// as text in the listing and are turned back to bytes with fileNameBytes() where bytes matter.
// FailingReader makes a directory read fail at a chosen point, and DeepFolder builds a folder
// whose path is too long for one call. Some expectations depend on the platform and on which
// listing is built.
void touch(const QString &path)
{
    QFile file(path);
    // A failure here is recorded but returns from this helper alone. The file is closed when it
    // goes out of scope.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

// An entry of a fixture folder that is not to be listed.
struct Extra
{
    // Pipes, links and folders are made only where Q_OS_UNIX is defined; elsewhere make() answers
    // false for them.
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
        // The target is stored as written and need not exist, which is what makes dangling links
        // and loops possible. A relative one is looked up from the link's own folder.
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
    void keepsEveryByteOfNames();
    void opensFolderByItsBytes_data();
    void opensFolderByItsBytes();
    void failedReadGivesNoList_data();
    void failedReadGivesNoList();
    void pathTooLong_data();
    void pathTooLong();
#ifdef Q_OS_WIN
    void windowsNames_data();
    void windowsNames();
    void windowsPaths_data();
    void windowsPaths();
#endif
};

void TestImageListing::listsGifFilesInNameOrder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("case of the extension ignored, other types left out")
            << QStringList{ "c.jpg", "b.gif", "A.GIF" } << QStringList{ "A.GIF", "b.gif" };
    // Compared without case, "b.gif" comes before "B2.gif" because '.' (0x2E) is less than '2'
    // (0x32).
    QTest::newRow("name order ignores letter case")
            << QStringList{ "b.gif", "C.gif", "a.gif", "B2.gif" }
            << QStringList{ "a.gif", "b.gif", "B2.gif", "C.gif" };
    QTest::newRow("names differing only in case: upper case first")
            << QStringList{ "a.gif", "A.gif" } << QStringList{ "A.gif", "a.gif" };
    // The folded first letter is U+00E9, above the ASCII letters, so the name sorts after "f.gif"
    // and not beside "e.gif".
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
#ifdef Q_OS_WIN
    if (const QByteArray why = fixtures::impossibleOnWindows(fixtures::namesAsBytes(files));
        !why.isEmpty())
        QSKIP(why.constData());
#endif
    QTemporaryDir dir;
    for (const QString &name : files)
        touch(dir.filePath(name));

    const ImageListing listing = listImages(dir.path());
    QVERIFY2(listing.ok(), qPrintable(listing.folder));
    QCOMPARE(fixtures::texts(listing.names), expected);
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
#ifdef Q_OS_WIN
    // Names that differ only in case are one name there: the first one made is kept.
    expected = QDir(dir.path()).entryList(QDir::Files);
    QVERIFY(expected.size() < names.size());
#endif
    std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        // Names equal apart from case are settled by plain code unit order, so "Z.gif" (0x5A) goes
        // before "z.gif" (0x7A). The three forms of sigma compare equal, which leaves the letters
        // a, b and c after them to decide.
        if (const int c = a.compare(b, Qt::CaseInsensitive))
            return c < 0;
        return a < b;
    });
    QCOMPARE(fixtures::texts(listImages(dir.path()).names), expected);
}

void TestImageListing::leavesOutWhatIsNotAGifFile()
{
#ifndef Q_OS_UNIX
    QSKIP("QFile::link() makes shortcuts, not links, on this system");
#endif
    QTemporaryDir dir;
    touch(dir.filePath("kept.gif"));
    // A leading dot leaves the file out although its extension fits.
    touch(dir.filePath(".hidden.gif"));
    touch(dir.filePath("target.png"));
    // A folder is left out whatever its name. Links are judged by what they point to: the one to a
    // file is listed, the ones to a folder or to nothing are not.
    QVERIFY(QDir(dir.path()).mkdir("x.gif"));
    QVERIFY(QFile::link(dir.filePath("kept.gif"), dir.filePath("link.gif")));
    QVERIFY(QFile::link(dir.filePath("x.gif"), dir.filePath("folderlink.gif")));
    QVERIFY(QFile::link(dir.filePath("missing"), dir.filePath("dangling.gif")));

    QCOMPARE(fixtures::texts(listImages(dir.path()).names),
             (QStringList{ "kept.gif", "link.gif" }));
}

void TestImageListing::folderTexts_data()
{
    QTest::addColumn<QString>("folder"); // DIR stands for the fixture folder
    QTest::addColumn<ListingFailure>("failure");
    QTest::addColumn<QStringList>("names");

    const QStringList both{ "a.gif", "b.gif" };
    QTest::newRow("empty") << "" << ListingFailure::NoFolder << QStringList();
    // Blanks count as no folder when no folder of that name exists; the next row's single blank
    // does name one, made by folderTexts().
    QTest::newRow("blanks only") << "  \t" << ListingFailure::NoFolder << QStringList();
    QTest::newRow("a blank that names a folder")
            << " " << ListingFailure::None << QStringList{ "s.gif" };
    QTest::newRow("does not exist") << "DIR/missing" << ListingFailure::Missing << QStringList();
    // A path that goes on below a regular file is Missing; a path that ends at the file is
    // NotAFolder.
    QTest::newRow("through a regular file")
            << "DIR/pics/a.gif/x" << ListingFailure::Missing << QStringList();
    QTest::newRow("a regular file")
            << "DIR/pics/a.gif" << ListingFailure::NotAFolder << QStringList();
#ifdef Q_OS_UNIX
    QTest::newRow("a pipe") << "DIR/pipe" << ListingFailure::NotAFolder << QStringList();
#endif
    // The NUL is added as a QChar because a C string would end at it. Were the path cut there,
    // DIR/pics would open and two names would be listed.
    QTest::newRow("a NUL inside") << QStringLiteral("DIR/pics") + QChar(0) + "x"
                                  << ListingFailure::Missing << QStringList();
    // Resolved against the current folder, which folderTexts() sets to the fixture folder.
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
#ifdef Q_OS_WIN
    if (names == QStringList{ "s.gif" } || names == QStringList{ "l.gif" })
        QSKIP("Windows has no folder named by a blank, nor one whose name is not UTF-16");
#else
    QVERIFY(fixtures::makeFolder(dir.filePath(" "), { "s.gif" }));
#endif
    const QString latin1 = dir.filePath(decodeFileName("caf\xE9"));
#ifndef Q_OS_WIN
    QVERIFY(fixtures::makeFolder(latin1, { "l.gif" }));
#endif
    // Declared after dir, so it runs before the temporary folder is removed. It takes away what
    // was made under the Latin-1 name, also when a check fails and the test returns early.
    const auto removeLatin1 =
            qScopeGuard([&] { fixtures::removeFiles(latin1, { "l.gif" }, true); });
#ifdef Q_OS_UNIX
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0644), 0);
#endif
    QVERIFY(QDir::setCurrent(dir.path()));
    // Replaces the marker wherever it stands; a relative row has none and passes through
    // unchanged.
    folder.replace("DIR", dir.path());

    const ImageListing listing = listImages(folder);
    QCOMPARE(listing.failure, failure);
    QCOMPARE(fixtures::texts(listing.names), names);
    // The text comes back as it was given, dot segments and trailing separator included.
    QCOMPARE(listing.folder, folder);
    // The current folder is moved away before dir is removed, since Windows does not delete a
    // folder that is in use as one.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

void TestImageListing::folderContents_data()
{
    QTest::addColumn<QList<QByteArray>>("gifFiles"); // regular files to be listed
    QTest::addColumn<Extras>("extras"); // what else the folder holds

    // 251 letters and the four characters of ".gif" make 255 bytes, the longest name that common
    // file systems take.
    const QByteArray longName = QByteArray(251, 'n') + ".gif";
    QByteArray longLetters;
    // Adds two-byte letters while one more and the extension still fit. It stops at 250 bytes,
    // since 250 + 2 + 4 is 256; with ".gif" the name has 254 bytes and 129 characters.
    while (longLetters.size() + 2 + 4 <= 255)
        longLetters += "\xC3\xA9";
    longLetters += ".gif";
    QList<QByteArray> printable;
    // 0x20 to 0x7E without the slash, 94 names. The leading "c" keeps the one for '.' from
    // becoming a hidden file.
    for (char c = 0x20; c < 0x7F; ++c) {
        if (c != '/')
            printable.append(QByteArray("c") + c + ".gif");
    }

#ifdef Q_OS_UNIX
    QTest::newRow("a pipe named x.gif")
            << QList<QByteArray>{ "a.gif" } << Extras{ { Extra::Pipe, "x.gif" } };
    QTest::newRow("a dangling link named y.gif")
            << QList<QByteArray>{ "a.gif" } << Extras{ { Extra::Link, "y.gif", "nowhere.gif" } };
    // Following these links has no end, so the system gives up with an error, and the listing must
    // go on without them.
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
    // The byte E9 and the literal text "%E9" belong to two different files. A tag that left '%' as
    // it is would decode to the wrong one.
    QTest::newRow("names that are not UTF-8")
            << QList<QByteArray>{ "caf\xE9.gif",  "caf\xC3\xA9.gif",   "caf%E9.gif",
                                  "\xFF\xFE.gif", "x\xED\xA0\x80.gif", "\xC0\xAE.gif" }
            << Extras();
#endif
    // The literals are split because \x takes as many hex digits as follow, and "\xBFa" would be
    // read as one number.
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
#ifdef Q_OS_WIN
    if (const QByteArray why = fixtures::impossibleOnWindows(gifFiles); !why.isEmpty())
        QSKIP(why.constData());
#endif

    QTemporaryDir dir;
    // Runs before dir is removed and takes the files away by their bytes, as a name that is not
    // UTF-8 has no Qt text to delete it with. Links, pipes and folders are left to QTemporaryDir.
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

    // Kept in listing order for the tag check below. The comparison with the fixture uses sorted
    // copies, as order is covered by other tests.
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
    // The capture stops at the first quote, so a quote left unescaped in a name would break the
    // rest of the pattern.
    static const QRegularExpression tag(QStringLiteral("<IMG SRC=\"([^\"]*)\" > "));
    qsizetype position = 0;
    for (const QByteArray &bytes : listedBytes) {
        // Anchoring at position means that each tag must start exactly where the last one ended,
        // with nothing between them.
        const QRegularExpressionMatch match =
                tag.match(code, position, QRegularExpression::NormalMatch,
                          QRegularExpression::AnchorAtOffsetMatchOption);
        QVERIFY2(match.hasMatch(), qPrintable(code.mid(position, 80)));
        // Decoding gives an optional, so an address that cannot be decoded fails the comparison
        // too.
        QCOMPARE(decodeTagSource(match.captured(1)), std::optional<QByteArray>(bytes));
        position = match.capturedEnd();
    }
    QCOMPARE(position, code.size());
}

#ifdef TAGWELL_LISTING_READER
namespace {

// Reads through readdir() until its turn to fail comes, then fails with `error`; a turn of -1
// fails at the end of the folder instead.
struct FailingReader
{
    // Static, because the reader is passed as a plain function with no object to hold its state.
    // The count changes as entries are read, so it has to be set again before each listing.
    static inline int readsBeforeFailure = 0;
    static inline int error = 0;

    static dirent *read(DIR *dir)
    {
        // With 5, five calls return entries and count down to 0, and the sixth fails. With -1 the
        // count moves further from 0 with each entry, so reading goes on until readdir() has none
        // left, and then fails. A positive count that outlasts the folder returns readdir()'s own
        // null, a normal end.
        if (readsBeforeFailure != 0) {
            dirent *entry = readdir(dir);
            if (entry || readsBeforeFailure > 0) {
                --readsBeforeFailure;
                return entry;
            }
        }
        // readdir() reports an error and the end of the folder both as null; errno is what tells
        // them apart.
        errno = error;
        return nullptr;
    }
};

// A folder holding "a.gif" whose path is exactly `length` bytes, made and removed one level at a
// time, since no call takes the whole path.
class DeepFolder
{
public:
    explicit DeepFolder(qsizetype length)
    {
        QByteArray path = QFile::encodeName(m_base.path());
        // The base is opened by its path, and the levels below it by name from the level above, so
        // the paths handed to the system stay short.
        m_levels.push_back(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        while (m_levels.back() >= 0 && path.size() < length) {
            // With 300 bytes left, a name of 150 and the next separator leave 149 for the last
            // level. With 401 left it is 200 and then 200.
            const qsizetype left = length - path.size() - 1; // after the separator
            // Leave no last level too short to be named, and keep each name in NAME_MAX.
            const qsizetype size = left > 400 ? 200 : left > 250 ? left / 2 : left;
            const QByteArray name(size, 'd');
            if (::mkdirat(m_levels.back(), name.constData(), 0700) != 0)
                return;
            // Recorded as soon as the folder exists, so that the destructor removes it even if
            // opening it fails. m_levels stays one longer than m_names.
            m_names.push_back(name);
            m_levels.push_back(::openat(m_levels.back(), name.constData(),
                                        O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            path += '/' + name;
        }
        const int gif = ::openat(m_levels.back(), "a.gif", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        m_ok = m_levels.back() >= 0 && gif >= 0 && ::close(gif) == 0 && path.size() == length;
        m_path = decodeFileName(path);
    }
    ~DeepFolder()
    {
        if (m_levels.back() >= 0)
            ::unlinkat(m_levels.back(), "a.gif", 0);
        // Goes from the deepest level up, since a folder must be empty to be removed. Level i is
        // closed, then its name is removed through level i - 1, which is still open. The base
        // itself is left to m_base.
        for (std::size_t i = m_names.size(); i > 0; --i) {
            ::close(m_levels[i]);
            ::unlinkat(m_levels[i - 1], m_names[i - 1].constData(), AT_REMOVEDIR);
        }
        ::close(m_levels.front());
    }
    DeepFolder(const DeepFolder &) = delete;
    DeepFolder &operator=(const DeepFolder &) = delete;

    [[nodiscard]] bool isValid() const { return m_ok; }
    [[nodiscard]] QString path() const { return m_path; }
    // Whether "a.gif" is there, reached level by level: the folder exists, whatever its path.
    [[nodiscard]] bool holdsGif() const
    {
        return ::faccessat(m_levels.back(), "a.gif", F_OK, 0) == 0;
    }

private:
    QTemporaryDir m_base;
    std::vector<int> m_levels; // an open descriptor for the base and each level below it
    // m_names[i] is the folder inside m_levels[i], and m_levels[i + 1] is that folder opened.
    std::vector<QByteArray> m_names;
    QString m_path;
    bool m_ok = false;
};

} // namespace
#endif

void TestImageListing::keepsEveryByteOfNames()
{
    // A byte-order mark is part of a name wherever it stands; bytes that are not UTF-8 are kept.
    const QList<QByteArray> names{ "\xEF\xBB\xBF"
                                   "a.gif",
                                   "a.gif",
                                   "b\xEF\xBB\xBF.gif",
                                   "c\xFF\xEF\xBB\xBF.gif",
                                   "caf\xE9.gif",
                                   "\xC3\xA9t\xC3\xA9.gif" };
    QList<QByteArray> expected = names;
    // What is made and what is expected can differ: for the portable listing the names it cannot
    // see are still put on disk, while on Windows they are not made at all.
    QList<QByteArray> made = names;
#ifdef TAGWELL_PORTABLE_LISTING
    // Qt has no text for a name that is not UTF-8, so this listing cannot see it.
    expected.removeIf([](const QByteArray &name) { return !QByteArrayView(name).isValidUtf8(); });
#elif defined(Q_OS_WIN)
    // Names are UTF-16 there: bytes that are not a name's WTF-8 form cannot be made.
    expected.removeIf([](const QByteArray &name) { return !tagwell::utf16FromWtf8(name); });
    made = expected;
#endif
    const fixtures::ByteNamedFolder dir;
    QVERIFY(fixtures::makeFiles(dir.path(), made));

    const ImageListing listing = listImages(dir.path());
    QVERIFY(listing.ok());
    QList<QByteArray> listed;
    for (const QString &name : listing.names)
        listed.append(fileNameBytes(name));
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(listed, expected);
}

void TestImageListing::opensFolderByItsBytes_data()
{
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArray>("lookalike"); // a folder the text must not be taken for

    // The rows pair a name with what a lossy conversion would make of it: the mark dropped, or a
    // byte that is not UTF-8 replaced by U+FFFD, which is EF BF BD in UTF-8.
    QTest::newRow("starts with U+FEFF") << QByteArray("\xEF\xBB\xBFpics") << QByteArray("pics");
    QTest::newRow("Latin-1 byte, not UTF-8")
            << QByteArray("caf\xE9") << QByteArray("caf\xEF\xBF\xBD");
    QTest::newRow("two bytes that are not UTF-8")
            << QByteArray("\xFF\xFE") << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD");
}

void TestImageListing::opensFolderByItsBytes()
{
    if (fixtures::rowNeedsBytesTheListingCannotSee())
        QSKIP("this listing cannot see names that are not UTF-8");
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, lookalike);
    const fixtures::ByteNamedFolder dir;
    // Both folders exist, and the file found tells which one was opened.
    QVERIFY(fixtures::makeFolder(dir.filePath(folder), { "right.gif" }));
    QVERIFY(fixtures::makeFolder(dir.filePath(lookalike), { "wrong.gif" }));

    const ImageListing listing = listImages(dir.filePath(folder));
    QVERIFY(listing.ok());
    QCOMPARE(fixtures::texts(listing.names), QStringList{ "right.gif" });
}

void TestImageListing::failedReadGivesNoList_data()
{
    QTest::addColumn<int>("readsBeforeFailure"); // -1: every entry, then a failure at the end
    QTest::addColumn<int>("error");

    // Reads count "." and ".." too, so of ten entries the second row gets five and the third six
    // before the error.
    QTest::newRow("at the first read") << 0 << EIO;
    QTest::newRow("part way") << 5 << EIO;
    QTest::newRow("part way, entry too large") << 6 << EOVERFLOW;
    QTest::newRow("after the last entry") << -1 << EIO;
}

void TestImageListing::failedReadGivesNoList()
{
#ifndef TAGWELL_LISTING_READER
    QSKIP("only the POSIX listing reads through a reader that a test can fail");
#else
    QFETCH(int, readsBeforeFailure);
    QFETCH(int, error);
    QTemporaryDir dir;
    // Ten entries with "." and "..", so that a read five or six in has listed some and not all.
    for (const char *name :
         { "a.gif", "b.gif", "c.gif", "d.gif", "e.gif", "f.gif", "g.gif", "h.gif" })
        touch(dir.filePath(QLatin1String(name)));

    FailingReader::readsBeforeFailure = readsBeforeFailure;
    FailingReader::error = error;
    const ImageListing listing = detail::listImages(dir.path(), &FailingReader::read);
    // The names read before the error are thrown away, so that a partial list is not taken for a
    // whole one.
    QCOMPARE(listing.failure, ListingFailure::Unreadable);
    QCOMPARE(fixtures::texts(listing.names), QStringList());
    QCOMPARE(listing.folder, dir.path());

    // Read to its end, the same folder lists whole through the same reader.
    FailingReader::readsBeforeFailure = 1000;
    // Eight names take ten entry reads, so the count of 1000 is not used up and the folder ends
    // normally.
    QCOMPARE(detail::listImages(dir.path(), &FailingReader::read).names.size(), 8);
#endif
}

void TestImageListing::pathTooLong_data()
{
    QTest::addColumn<int>("length"); // of the whole path, in bytes

    QTest::newRow("existing folder, 5,038-byte path") << 5038;
    // PATH_MAX is 4096 on Linux and counts the closing NUL, so a path of 4097 bytes is just past
    // it.
    QTest::newRow("existing folder, just past PATH_MAX") << 4097;
}

void TestImageListing::pathTooLong()
{
#ifndef TAGWELL_LISTING_READER
    QSKIP("these paths are past POSIX's PATH_MAX, which only the POSIX listing checks");
#else
    QFETCH(int, length);
    const DeepFolder deep(length);
    // The folder and its file must be there, or the failure below could be put down to a missing
    // folder.
    QVERIFY(deep.isValid());
    QVERIFY(deep.holdsGif());

    const ImageListing listing = listImages(deep.path());
    QCOMPARE(listing.failure, ListingFailure::PathTooLong);
    QCOMPARE(listing.folder, deep.path());
    QVERIFY(listing.names.isEmpty());
#endif
}

#ifdef Q_OS_WIN
// A file of this UTF-16 name, made through the system's own call, so that no conversion of Qt's
// stands between.
bool makeWideFile(const QString &path)
{
    // The prefix lifts the 260-character limit and turns off path clean-up, so slashes have to be
    // backslashes already.
    const QString full = QStringLiteral("\\\\?\\") + QDir::toNativeSeparators(path);
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(full.utf16()), GENERIC_WRITE,
                                    0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A failed CreateFileW() gives INVALID_HANDLE_VALUE, which is not null. Closing at once leaves
    // an empty file that nothing holds open.
    return file != INVALID_HANDLE_VALUE && CloseHandle(file);
}

// Wine keeps a name on the Linux file system beneath as UTF-8 bytes, at most 255 of them.
bool underWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

void TestImageListing::windowsNames_data()
{
    QTest::addColumn<QString>("name"); // the file's UTF-16 name
    QTest::addColumn<QByteArray>("bytes"); // its bytes in the program: the WTF-8 form
    QTest::addColumn<QString>("url"); // as it stands in a tag

    // WTF-8 encodes a lone surrogate like another code point of its size: 0xD800 gives ED A0 80.
    QTest::newRow("a lone surrogate")
            << QString(QStringLiteral("a") + QString(QChar(0xD800)) + QStringLiteral("b.gif"))
            << QByteArray("a\xED\xA0\x80"
                          "b.gif")
            << QStringLiteral("a%ED%A0%80b.gif");
    QTest::newRow("a lone low surrogate in the escape range")
            << QString(QString(QChar(0xDCFF)) + QStringLiteral(".gif"))
            << QByteArray("\xED\xB3\xBF.gif") << QStringLiteral("%ED%B3%BF.gif");
    QTest::newRow("a leading U+FEFF") << QStringLiteral("\uFEFFa.gif")
                                      << QByteArray("\xEF\xBB\xBF"
                                                    "a.gif")
                                      << QStringLiteral("%EF%BB%BFa.gif");
    QTest::newRow("255 UTF-16 units of ASCII")
            << QString(251, u'a') + QStringLiteral(".gif") << QByteArray(251, 'a') + ".gif"
            << QString(251, u'a') + QStringLiteral(".gif");
    // This character takes two UTF-16 units and four UTF-8 bytes: 125 of them and "a.gif" make 255
    // units but 505 bytes.
    const QString emoji = QStringLiteral("\U0001F3A8");
    QTest::newRow("255 UTF-16 units") << emoji.repeated(125) + QStringLiteral("a.gif")
                                      << QByteArray("\xF0\x9F\x8E\xA8").repeated(125) + "a.gif"
                                      << emoji.repeated(125) + QStringLiteral("a.gif");
}

void TestImageListing::windowsNames()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, url);
    if (underWine() && (!QByteArrayView(bytes).isValidUtf8() || bytes.size() > 255))
        QSKIP("Wine stores names as UTF-8 of at most 255 bytes: it cannot hold this one");
    QTemporaryDir dir;
    QVERIFY(makeWideFile(dir.filePath(name)));

    const ImageListing listing = listImages(dir.path());
    QVERIFY(listing.ok());
    QCOMPARE(listing.names.size(), 1);
    QCOMPARE(fileNameBytes(listing.names.text(0)), bytes);
    QCOMPARE(encodeFileName(listing.names.text(0)), url);
}

void TestImageListing::windowsPaths_data()
{
    QTest::addColumn<QString>("form"); // DIR stands for the fixture folder, with backslashes
    QTest::addColumn<int>("depth"); // folders of 50 characters below it

    QTest::newRow("drive letter and backslashes") << "DIR" << 0;
    QTest::newRow("mixed separators") << "DIR/" << 0;
    QTest::newRow("the long form") << R"(\\?\DIR)" << 0;
    // Six folders add 6 x 51 = 306 characters with their separators, which passes 260 whatever the
    // base.
    QTest::newRow("longer than 260 characters") << "DIR" << 6;
    QTest::newRow("longer than 260 characters, the long form") << R"(\\?\DIR)" << 6;
}

void TestImageListing::windowsPaths()
{
    QFETCH(QString, form);
    QFETCH(int, depth);
    QTemporaryDir dir;
    QString folder = QDir::toNativeSeparators(dir.path());
    QVERIFY(folder.at(1) == u':');
    for (int i = 0; i < depth; ++i) {
        folder += u'\\' + QString(50, QChar(u'a' + i));
        const QString full = QStringLiteral("\\\\?\\") + folder;
        // CreateDirectoryW() makes one level at a time, so the loop goes from the top down.
        QVERIFY(CreateDirectoryW(reinterpret_cast<const wchar_t *>(full.utf16()), nullptr));
    }
    QVERIFY(depth == 0 || folder.size() > 260);
    // makeWideFile() adds the long prefix itself, so the plain folder is passed.
    QVERIFY(makeWideFile(folder + QStringLiteral("\\p.gif")));

    // The rows without a prefix hand the listing the plain path, so at a depth of 6 it has to cope
    // with the length itself.
    const ImageListing listing = listImages(form.replace(QStringLiteral("DIR"), folder));
    QVERIFY2(listing.ok(), qPrintable(listing.folder));
    QCOMPARE(fixtures::texts(listing.names), QStringList{ "p.gif" });
}
#endif

QTEST_GUILESS_MAIN(TestImageListing)
#include "tst_imagelisting.moc"
