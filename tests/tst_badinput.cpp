// SPDX-License-Identifier: MIT
// Bad input for the core and tagwell-print: folder texts, awkward folder contents and every
// Break number text the Options field can hold.

#include "lockedfolder.h"
#include "tagwell.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tagwell;

namespace {

// Makes an empty file whose name is exactly these bytes.
bool touchBytes(const QString &folder, const QByteArray &name)
{
    // Only the folder goes through encodeName; the name is appended as raw bytes, so one that is
    // not valid UTF-8 reaches the file system unchanged.
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    // O_EXCL makes a name that already exists a failure, so two test names that fall on one file
    // are noticed instead of merged.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    return fd >= 0 && ::close(fd) == 0;
}

// Undoes the encoding of a name in a tag's source: %XX and &amp;. Gives the name's bytes, or
// nothing when the source holds what no encoded name may hold.
std::optional<QByteArray> decodeSource(QStringView source)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < source.size(); ++i) {
        // One pass over UTF-16 units. Each branch moves i to the last unit it used, and the loop's
        // own step goes on to the next.
        const QChar c = source[i];
        if (c == u'%') {
            bool ok = false;
            // Of "%E9", the two digits give the single byte 0xE9. Bytes are collected rather than
            // characters, since an encoded name need not be UTF-8.
            const int byte = source.sliced(i + 1, 2).toInt(&ok, 16);
            if (!ok)
                return std::nullopt;
            bytes.append(char(byte));
            i += 2;
        } else if (c == u'&') {
            // An ampersand may only stand as the start of "&amp;"; alone, or starting some other
            // entity, it makes the whole source invalid.
            if (!source.sliced(i).startsWith(u"&amp;"))
                return std::nullopt;
            bytes.append('&');
            i += 4;
        } else if (c == u'"' || c == u'#' || c == u'?' || c == u':' || c == u'\\' || c < u' '
                   || c == QChar(0x7F)) {
            return std::nullopt;
        } else {
            // Both halves of a surrogate pair are converted in one step, because a half alone has
            // no UTF-8 form.
            qsizetype end = i + 1;
            if (c.isHighSurrogate() && end < source.size())
                ++end;
            bytes.append(source.sliced(i, end - i).toUtf8());
            i = end - 1;
        }
    }
    return bytes;
}

// The bytes of a listed name: its text as UTF-8, each escaped byte as itself.
QByteArray bytesOf(const QString &name)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A negative result means that the character at i is ordinary text; otherwise it is the
        // value of the byte that the character stands for.
        const int escaped = escapedByte(name, i);
        if (escaped >= 0) {
            bytes.append(char(escaped));
        } else {
            // A character beyond U+FFFF takes two units and has to be converted whole; the extra
            // unit is then skipped.
            const qsizetype length = name[i].isHighSurrogate() ? 2 : 1;
            bytes.append(name.sliced(i, length).toUtf8());
            i += length - 1;
        }
    }
    return bytes;
}

// The Break number as read by hand: a decimal of the given form, rounded half to even.
std::optional<qint16> referenceConversion(const QString &text)
{
    // Digits are optional on both sides of the point, so the pattern also matches "", "+" and ".";
    // the count of digits below turns those away. "5." and ".5" hold one digit and pass, while
    // "1e5" does not match at all.
    static const QRegularExpression form(
            QStringLiteral("^[ \t]*([+-]?)([0-9]*)(?:\\.([0-9]*))?[ \t]*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch() || match.captured(2).size() + match.captured(3).size() == 0)
        return std::nullopt;
    // Whole numbers keep the rounding exact, with no binary fraction involved. "1.5" becomes 15
    // over 10.
    qint64 denominator = 1;
    for (qsizetype i = 0; i < match.captured(3).size(); ++i)
        denominator *= 10;
    const qint64 numerator = (match.captured(2) + match.captured(3)).toLongLong();
    qint64 value = numerator / denominator;
    // Comparing twice the remainder with the denominator finds the half without dividing. For
    // "1.5" the value is 1 and twice the rest is 10, equal to the denominator; 1 is odd, so it
    // goes up to 2. For "0.5" the value 0 is even and stays.
    const qint64 twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && value % 2 == 1))
        ++value;
    // The sign comes last, so that rounding works on the magnitude. "-.9" gives -1, but "-.5"
    // rounds to 0 first and so is not negative.
    if (match.captured(1) == "-")
        value = -value;
    // The range is checked after rounding and sign, because -32768 fits in a qint16 and 32768 does
    // not.
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return qint16(value);
}

} // namespace

// Qt Test runs each slot once for every row that the slot of the same name with _data adds; slots
// without one run once.
class TestBadInput : public QObject
{
    Q_OBJECT

private slots:
    void folderTexts_data();
    void folderTexts();
    void unreadableFolder();
    void folderContents_data();
    void folderContents();
    void everyBreakNumberText();
};

void TestBadInput::folderTexts_data()
{
    QTest::addColumn<QString>("folder"); // DIR stands for the fixture folder
    QTest::addColumn<ListingFailure>("failure");
    QTest::addColumn<QStringList>("names");

    // The names are compared as a list, so their order counts as well as their presence.
    const QStringList both{ "a.gif", "b.gif" };
    QTest::newRow("empty") << "" << ListingFailure::NoFolder << QStringList();
    QTest::newRow("blanks only") << "  \t" << ListingFailure::NoFolder << QStringList();
    QTest::newRow("does not exist") << "DIR/missing" << ListingFailure::Missing << QStringList();
    QTest::newRow("through a regular file")
            << "DIR/pics/a.gif/x" << ListingFailure::Missing << QStringList();
    QTest::newRow("a regular file")
            << "DIR/pics/a.gif" << ListingFailure::NotAFolder << QStringList();
    QTest::newRow("a pipe") << "DIR/pipe" << ListingFailure::NotAFolder << QStringList();
    // The NUL is added as a QChar because a plain C string would end at it. Missing is the answer
    // only if the path is not cut there: "DIR/pics" alone would list both files.
    QTest::newRow("a NUL inside") << QStringLiteral("DIR/pics") + QChar(0) + "x"
                                  << ListingFailure::Missing << QStringList();
    // This row depends on the test making the fixture folder the current one before listing.
    QTest::newRow("relative") << "pics" << ListingFailure::None << both;
    QTest::newRow("trailing separator") << "DIR/pics/" << ListingFailure::None << both;
    QTest::newRow("dot segments") << "DIR/pics/../pics/." << ListingFailure::None << both;
    QTest::newRow("markup in the path")
            << "DIR/<b>x</b>" << ListingFailure::Missing << QStringList();
}

void TestBadInput::folderTexts()
{
    QFETCH(QString, folder);
    QFETCH(ListingFailure, failure);
    QFETCH(QStringList, names);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("pics"));
    QVERIFY(touchBytes(dir.filePath("pics"), "a.gif"));
    QVERIFY(touchBytes(dir.filePath("pics"), "b.gif"));
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0644), 0);
    // The relative row is resolved against the current folder, which the last line of the test
    // changes again before the fixture folder is deleted.
    QVERIFY(QDir::setCurrent(dir.path()));
    folder.replace("DIR", dir.path());

    const ImageListing listing = listImages(folder);
    QCOMPARE(listing.failure, failure);
    QCOMPARE(listing.names, names);
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

void TestBadInput::unreadableFolder()
{
    const LockedFolder locked;
    QVERIFY(locked.isValid());
    QProcess process;
    // The macro has to expand to a string literal, or QStringLiteral will not compile.
    locked.start(process, QStringLiteral(TAGWELL_PRINT_PATH), { locked.path() });
    QVERIFY(process.waitForFinished(30000));
    // The whole of the error output is compared, line end included, so an additional warning fails
    // the test too.
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             "tagwell-print: The folder \"" + locked.path() + "\" cannot be read.\n");
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

void TestBadInput::folderContents_data()
{
    // Names are byte arrays, not QStrings, because some rows hold bytes that are not valid UTF-8.
    QTest::addColumn<QList<QByteArray>>("gifFiles"); // regular files to be listed
    QTest::addColumn<QString>("special"); // what else the folder holds

    // 251 letters and the four bytes of ".gif" make 255, the longest name that common Linux file
    // systems take.
    const QByteArray longName = QByteArray(251, 'n') + ".gif";
    QByteArray longLetters;
    // Each letter takes two bytes, and four are kept for ".gif". The loop stops at 250 bytes,
    // since 250 + 2 + 4 is over 255, and the name ends up 254 bytes long.
    while (longLetters.size() + 2 + 4 <= 255)
        longLetters += "\xC3\xA9";
    longLetters += ".gif";
    QList<QByteArray> printable;
    for (char c = 0x20; c < 0x7F; ++c) {
        // A slash separates folders and cannot be in a name. The "c" in front keeps a dot or a
        // blank from being the first character.
        if (c != '/')
            printable.append(QByteArray("c") + c + ".gif");
    }

    QTest::newRow("a pipe named x.gif") << QList<QByteArray>{ "a.gif" } << "fifo";
    QTest::newRow("a dangling link named y.gif") << QList<QByteArray>{ "a.gif" } << "dangling";
    QTest::newRow("a link loop") << QList<QByteArray>{ "a.gif" } << "loop";
    QTest::newRow("a folder and a link to it named z.gif")
            << QList<QByteArray>{ "a.gif" } << "folders";
    QTest::newRow("names of 255 bytes") << QList<QByteArray>{ longName, longLetters } << "";
    QTest::newRow("every printable ASCII character") << printable << "";
    QTest::newRow("control characters")
            << QList<QByteArray>{ "tab\t.gif", "line\nfeed.gif", "bell\x07.gif", "del\x7F.gif" }
            << "";
    QTest::newRow("non-ASCII scripts") << QList<QByteArray>{ "\xD0\x9A\xD0\xBE\xD1\x82.gif",
                                                             "\xE7\x8C\xAB.gif",
                                                             "\xD9\x82\xD8\xB7.gif",
                                                             "\xCE\xB3\xCE\xAC\xCF\x84\xCE\xB1.gif",
                                                             "\xE0\xA4\xAC\xE0\xA4\xBF.gif",
                                                             "\xF0\x9F\x90\x88.gif",
                                                             "e\xCC\x81.gif",
                                                             "\xF1\xB2\xB2\xB2.gif" }
                                       << "";
    // The first three names differ only in how the accented letter is written. The third holds a
    // real percent sign, which has to be encoded itself, or its tag would decode to the first
    // name.
    QTest::newRow("names that are not UTF-8")
            << QList<QByteArray>{ "caf\xE9.gif",  "caf\xC3\xA9.gif",   "caf%E9.gif",
                                  "\xFF\xFE.gif", "x\xED\xA0\x80.gif", "\xC0\xAE.gif" }
            << "";
}

void TestBadInput::folderContents()
{
    QFETCH(QList<QByteArray>, gifFiles);
    QFETCH(QString, special);

    QTemporaryDir dir;
    // QTemporaryDir cannot remove names that are not UTF-8; remove them by their bytes.
    const auto removeFiles = qScopeGuard([&] {
        // The guard is declared after dir, so it runs before dir is destroyed, also when a failed
        // check returns early.
        for (const QByteArray &name : gifFiles)
            ::unlink((QFile::encodeName(dir.path()) + '/' + name).constData());
    });
    for (const QByteArray &name : gifFiles)
        QVERIFY2(touchBytes(dir.path(), name), name.constData());
    const auto at = [&](const char *name) { return QFile::encodeName(dir.filePath(name)); };
    if (special == "fifo") {
        QCOMPARE(::mkfifo(at("x.gif").constData(), 0644), 0);
    } else if (special == "dangling") {
        QCOMPARE(::symlink("nowhere.gif", at("y.gif").constData()), 0);
    } else if (special == "loop") {
        // Following any of these three links never arrives at a file: two point at each other and
        // one at itself.
        QCOMPARE(::symlink("loop2.gif", at("loop1.gif").constData()), 0);
        QCOMPARE(::symlink("loop1.gif", at("loop2.gif").constData()), 0);
        QCOMPARE(::symlink("self.gif", at("self.gif").constData()), 0);
    } else if (special == "folders") {
        // Both the folder and the link have names ending in .gif, so the name alone cannot keep
        // them out of the listing.
        QCOMPARE(::mkdir(at("sub.gif").constData(), 0755), 0);
        QCOMPARE(::symlink("sub.gif", at("z.gif").constData()), 0);
    }

    // A pipe must not be opened: opening one would block here for good.
    const ImageListing listing = listImages(dir.path());
    QVERIFY2(listing.ok(), qPrintable(listing.folder));

    // This list keeps the order of the listing, which the tags are matched against further down;
    // only copies are sorted for the comparison.
    QList<QByteArray> listedBytes;
    for (const QString &name : listing.names)
        listedBytes.append(bytesOf(name));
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
        // The match has to begin exactly at position. Without the anchor the search would skip
        // stray text between two tags and still succeed.
        const QRegularExpressionMatch match =
                tag.match(code, position, QRegularExpression::NormalMatch,
                          QRegularExpression::AnchorAtOffsetMatchOption);
        QVERIFY2(match.hasMatch(), qPrintable(code.mid(position, 80)));
        QCOMPARE(decodeSource(match.captured(1)), std::optional<QByteArray>(bytes));
        position = match.capturedEnd();
    }
    // Nothing may follow the last tag.
    QCOMPARE(position, code.size());
}

void TestBadInput::everyBreakNumberText()
{
    // All texts of up to three characters that the field can hold, from these characters.
    const QString alphabet = QStringLiteral("0159+-. \tae,x");
    // The empty text is the one of length 0, and the seed from which the longer ones grow.
    QStringList texts{ QString() };
    QStringList previous{ QString() };
    for (int length = 1; length <= 3; ++length) {
        QStringList next;
        // Each round adds every one of the 13 characters to every text of the round before: 1 + 13
        // + 169 + 2197 = 2380 texts in all.
        for (const QString &start : previous) {
            for (const QChar c : alphabet)
                next.append(start + c);
        }
        texts += next;
        previous = next;
    }

    int accepted = 0;
    for (const QString &text : texts) {
        const std::optional<qint16> value = convertBreakNumber(text);
        QVERIFY2(value == referenceConversion(text), qPrintable('"' + text + '"'));
        const BreakNumberReading reading = acceptBreakNumber(text);
        // A text that is no number reads as 0, while a negative number keeps its value and is told
        // apart by the verdict alone.
        QCOMPARE(reading.value, value.value_or(0));
        const BreakNumberVerdict verdict = reading.verdict;
        QCOMPARE(verdict,
                 !value               ? BreakNumberVerdict::NotANumber
                         : *value < 0 ? BreakNumberVerdict::Negative
                                      : BreakNumberVerdict::Accepted);
        accepted += verdict == BreakNumberVerdict::Accepted;
    }
    // Shows that the loop met both kinds of text, so that the agreement above is not about
    // rejections only.
    QVERIFY(accepted > 0 && accepted < texts.size());
}

QTEST_GUILESS_MAIN(TestBadInput)
#include "tst_badinput.moc"
