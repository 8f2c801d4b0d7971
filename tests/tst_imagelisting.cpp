// SPDX-License-Identifier: MIT
#include "imagelisting.h"

#include "filename.h"
#include "listingreader.h"
#include "rawentries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    void keepsEveryByteOfNames();
    void opensFolderByItsBytes_data();
    void opensFolderByItsBytes();
    void failedReadGivesNoList_data();
    void failedReadGivesNoList();
    void pathTooLong_data();
    void pathTooLong();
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

namespace {

// Reads through readdir() until its turn to fail comes, then fails with `error`; a turn of -1
// fails at the end of the folder instead.
struct FailingReader
{
    static inline int readsBeforeFailure = 0;
    static inline int error = 0;

    static dirent *read(DIR *dir)
    {
        if (readsBeforeFailure != 0) {
            dirent *entry = readdir(dir);
            if (entry || readsBeforeFailure > 0) {
                --readsBeforeFailure;
                return entry;
            }
        }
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
        m_levels.push_back(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        while (m_levels.back() >= 0 && path.size() < length) {
            const qsizetype left = length - path.size() - 1; // after the separator
            // Leave no last level too short to be named, and keep each name in NAME_MAX.
            const qsizetype size = left > 400 ? 200 : left > 250 ? left / 2 : left;
            const QByteArray name(size, 'd');
            if (::mkdirat(m_levels.back(), name.constData(), 0700) != 0)
                return;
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
    std::vector<QByteArray> m_names;
    QString m_path;
    bool m_ok = false;
};

} // namespace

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
    QTemporaryDir dir;
    RawEntries made;
    const QByteArray base = QFile::encodeName(dir.path()) + '/';
    for (const QByteArray &name : names)
        QVERIFY2(made.touch(base + name), name.constData());

    const ImageListing listing = listImages(dir.path());
    QVERIFY(listing.ok());
    QList<QByteArray> listed;
    for (const QString &name : listing.names)
        listed.append(fileNameBytes(name));
    std::sort(listed.begin(), listed.end());
    QList<QByteArray> expected = names;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(listed, expected);
}

void TestImageListing::opensFolderByItsBytes_data()
{
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArray>("lookalike"); // a folder the text must not be taken for

    QTest::newRow("starts with U+FEFF") << QByteArray("\xEF\xBB\xBFpics") << QByteArray("pics");
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xE9") << QByteArray("caf\xEF\xBF\xBD");
    QTest::newRow("two bytes that are not UTF-8")
            << QByteArray("\xFF\xFE") << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD");
}

void TestImageListing::opensFolderByItsBytes()
{
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, lookalike);
    QTemporaryDir dir;
    RawEntries made;
    const QByteArray base = QFile::encodeName(dir.path()) + '/';
    QVERIFY(made.mkdir(base + folder));
    QVERIFY(made.mkdir(base + lookalike));
    QVERIFY(made.touch(base + folder + "/right.gif"));
    QVERIFY(made.touch(base + lookalike + "/wrong.gif"));

    const ImageListing listing = listImages(decodeFileName(base + folder));
    QVERIFY(listing.ok());
    QCOMPARE(listing.names, QStringList{ "right.gif" });
}

void TestImageListing::failedReadGivesNoList_data()
{
    QTest::addColumn<int>("readsBeforeFailure"); // -1: every entry, then a failure at the end
    QTest::addColumn<int>("error");

    QTest::newRow("at the first read") << 0 << EIO;
    QTest::newRow("part way") << 5 << EIO;
    QTest::newRow("part way, entry too large") << 6 << EOVERFLOW;
    QTest::newRow("after the last entry") << -1 << EIO;
}

void TestImageListing::failedReadGivesNoList()
{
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
    QCOMPARE(listing.failure, ListingFailure::Unreadable);
    QCOMPARE(listing.names, QStringList());
    QCOMPARE(listing.folder, dir.path());

    // Read to its end, the same folder lists whole through the same reader.
    FailingReader::readsBeforeFailure = 1000;
    QCOMPARE(detail::listImages(dir.path(), &FailingReader::read).names.size(), 8);
}

void TestImageListing::pathTooLong_data()
{
    QTest::addColumn<int>("length"); // of the whole path, in bytes

    QTest::newRow("existing folder, 5,038-byte path") << 5038;
    QTest::newRow("existing folder, just past PATH_MAX") << 4097;
}

void TestImageListing::pathTooLong()
{
    QFETCH(int, length);
    const DeepFolder deep(length);
    QVERIFY(deep.isValid());
    QVERIFY(deep.holdsGif());

    const ImageListing listing = listImages(deep.path());
    QCOMPARE(listing.failure, ListingFailure::PathTooLong);
    QCOMPARE(listing.folder, deep.path());
    QVERIFY(listing.names.isEmpty());
}

QTEST_GUILESS_MAIN(TestImageListing)
#include "tst_imagelisting.moc"
