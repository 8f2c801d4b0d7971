// SPDX-License-Identifier: MIT
#include "filename.h"
#include "taggenerator.h"
#include "tagstream.h"

#include <QTest>

#include <algorithm>

using namespace tagwell;

namespace {

// Checks the forms in which image tags are generated: UTF-16 text, Latin-1 bytes, one-byte text
// for a single block of 128 characters, and UTF-8 handed out in pieces. The first tests compare
// the UTF-16 text with tags spelled out or built here. Most later ones take that text as their
// reference, so a mistake in it should be looked for in the first tests. The row functions vary
// names, location, break number and piece size, with names chosen to need escaping or to fall at
// the edge of a character range.
QString tag(const QString &source, bool withBreak)
{
    return QStringLiteral("<IMG SRC=\"") + source + (withBreak ? "\" > <BR> " : "\" > ");
}

// Names that hold characters not seen as themselves, in the BMP and outside it, and a leading
// blank.
QStringList hiddenNames()
{
    // The characters outside the BMP take two UTF-16 units each, so code that escapes unit by unit
    // would get them wrong.
    return { " a.gif",
             "b\u2028\u2029.gif",
             "fig\u202Eexe.gif",
             "\u00A0\u00AD\u0085.gif",
             QString::fromUcs4(U"flag\U000E0067\U000E007F.gif"),
             "z\u200D\u3000.gif" };
}

// Gives p1.gif, p2.gif and so on, which need no escaping; a count of 0 gives an empty list.
QStringList numberedNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QStringLiteral("p%1.gif").arg(i));
    return names;
}

} // namespace

class TestTagGenerator : public QObject
{
    Q_OBJECT

private slots:
    void workedExample();
    void breakPlacement_data();
    void breakPlacement();
    void locationIsVerbatim_data();
    void locationIsVerbatim();
    void emptyListWritesNothing();
    void namesAreEncoded();
    void lengthIsExact_data();
    void lengthIsExact();
    void latin1FormIsTheSame_data();
    void latin1FormIsTheSame();
    void blockFormIsTheSame_data();
    void blockFormIsTheSame();
    void streamGivesTheSameBytes_data();
    void streamGivesTheSameBytes();
    void streamKeepsTheLocationsBytes();
    void streamStopsAtTheRefusedBlock();
};

void TestTagGenerator::workedExample()
{
    const QString code = generateTags({ "a.gif", "b.gif", "c.gif" }, u"img/", 2);
    QCOMPARE(code,
             QStringLiteral("<IMG SRC=\"img/a.gif\" > <IMG SRC=\"img/b.gif\" > <BR> "
                            "<IMG SRC=\"img/c.gif\" > "));
    // A tag without a break adds 14 characters to its source and one with a break adds 19. The
    // sources have 9 each, so the sum is 23 + 28 + 23 = 74.
    QCOMPARE(code.size(), 74);
}

void TestTagGenerator::breakPlacement_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("breakNumber");
    QTest::addColumn<QList<int>>("breakImages"); // counted from 1

    QTest::newRow("0: no breaks") << 5 << 0 << QList<int>();
    QTest::newRow("1: every image") << 4 << 1 << QList<int>{ 1, 2, 3, 4 };
    QTest::newRow("3 with 7 images") << 7 << 3 << QList<int>{ 3, 6 };
    // A break follows every multiple of the number, even when no image comes after it.
    QTest::newRow("3 with 6 images: the last one too") << 6 << 3 << QList<int>{ 3, 6 };
    QTest::newRow("more than the images") << 4 << 5 << QList<int>();
    QTest::newRow("negative: every image") << 3 << -2 << QList<int>{ 1, 2, 3 };
    // The largest qint16, to show that counting up to it neither wraps nor breaks early.
    QTest::newRow("largest") << 3 << 32767 << QList<int>();
}

void TestTagGenerator::breakPlacement()
{
    QFETCH(int, count);
    QFETCH(int, breakNumber);
    QFETCH(QList<int>, breakImages);

    const QStringList names = numberedNames(count);
    QString expected;
    // The rows count images from 1 and the loop from 0. For 7 images and a break number of 3, i =
    // 2 and i = 5 get the break and the seventh image gets none.
    for (int i = 0; i < count; ++i)
        expected += tag(names[i], breakImages.contains(i + 1));
    QCOMPARE(generateTags(NameList(names), u"", qint16(breakNumber)), expected);
}

void TestTagGenerator::locationIsVerbatim_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("source");

    QTest::newRow("empty: the bare name") << ""
                                          << "a.gif";
    QTest::newRow("no trailing slash: joined directly") << "images"
                                                        << "imagesa.gif";
    QTest::newRow("folder") << "images/animals/"
                            << "images/animals/a.gif";
    // A quote here would end the attribute, yet it is kept: only file names are encoded, not the
    // location.
    QTest::newRow("quotes, blanks and backslashes unchanged") << "C:\\my \"pics\"/ & #"
                                                              << "C:\\my \"pics\"/ & #a.gif";
    QTest::newRow("leading blank and hidden characters unchanged: the user's own text")
            << " \u2028\u202E\u00A0/"
            << " \u2028\u202E\u00A0/a.gif";
}

void TestTagGenerator::locationIsVerbatim()
{
    QFETCH(QString, location);
    QFETCH(QString, source);
    QCOMPARE(generateTags({ "a.gif" }, location, 0), tag(source, false));
}

void TestTagGenerator::emptyListWritesNothing()
{
    // The break number of 1 would put a break after each image, so this also shows that no break
    // is written without one.
    QCOMPARE(generateTags({}, u"img/", 1), QString());
}

void TestTagGenerator::namesAreEncoded()
{
    // A name with a quote that would close the attribute, one with a byte that is not valid UTF-8,
    // and one with a blank and a hidden character.
    const QStringList names{ "x\" onerror=\"y.gif", decodeFileName("a\xE9.gif"), " \u2028.gif" };
    // The first two expectations rely on encodeFileName(), while the third is spelled out: the
    // blank becomes %20 and U+2028 its three UTF-8 bytes, E2 80 A8.
    QCOMPARE(generateTags(NameList(names), u"x/", 1),
             tag("x/" + encodeFileName(names[0]), true) + tag("x/" + encodeFileName(names[1]), true)
                     + tag("x/%20%E2%80%A8.gif", true));
}

void TestTagGenerator::lengthIsExact_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("breakNumber");

    QTest::newRow("no names") << QStringList() << "img/" << 2;
    QTest::newRow("plain, no breaks") << numberedNames(7) << "img/" << 0;
    QTest::newRow("breaks every third") << numberedNames(7) << "" << 3;
    QTest::newRow("breaks everywhere") << numberedNames(5) << "L/" << -4;
    QTest::newRow("encoded names")
            << QStringList{ "a&b.gif", "c%#.gif", decodeFileName("\xFF.gif") } << "\u00E9/" << 1;
    QTest::newRow("names with hidden characters") << hiddenNames() << "" << 2;
}

void TestTagGenerator::lengthIsExact()
{
    QFETCH(QStringList, names);
    QFETCH(QString, location);
    QFETCH(int, breakNumber);
    // The length is in UTF-16 units, as QString counts them, and has to be exact after escaping,
    // not just an upper bound.
    QCOMPARE(generatedLength(NameList(names), location, qint16(breakNumber)),
             generateTags(NameList(names), location, qint16(breakNumber)).size());
}

void TestTagGenerator::latin1FormIsTheSame_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("location");

    QTest::newRow("ASCII") << numberedNames(5) << "img/";
    QTest::newRow("Latin-1 names and location")
            << QStringList{ "caf\u00E9.gif", "\u00FF\u00C0 \u0080.gif", "a&b.gif" }
            << "\u00E9t\u00E9/";
    // Written as %XX, which is ASCII, though they are no Latin-1 characters themselves.
    QTest::newRow("escaped bytes") << QStringList{ decodeFileName("\xFF\xFE.gif"), "x.gif" } << "";
    QTest::newRow("hidden characters, every one escaped")
            << QStringList{ "b\u2028\u2029.gif", "fig\u202Eexe.gif", "z\u200D\u3000.gif" } << "";
    QTest::newRow("a Cyrillic name among Latin ones")
            << QStringList{ "a.gif", "\u043A\u0430\u0440.gif", "b.gif" } << "";
    QTest::newRow("a name outside the BMP") << QStringList{ "\U0001F600.gif" } << "";
    // U+0100 is the first character past Latin-1, and here it stands in the location, so looking
    // at the names alone would not be enough.
    QTest::newRow("U+0100 in the location") << numberedNames(2) << "\u0100/";
}

// Where every character of the tags is at most U+00FF they are said to be, and the Latin-1
// writer writes them byte for byte as the UTF-16 one does.
void TestTagGenerator::latin1FormIsTheSame()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, location);
    const NameList names(texts);
    const QString tags = generateTags(names, location, 2);
    // Worked out from the finished text, independently of the function under test, which gets only
    // the names and the location.
    const bool latin1 =
            std::all_of(tags.cbegin(), tags.cend(), [](QChar c) { return c.unicode() < 0x100; });
    QCOMPARE(generatedIsLatin1(names, location), latin1);
    if (!latin1)
        return;
    // One byte for each UTF-16 unit is exact here, since each character is below U+0100. The
    // writer is given no size, so the buffer must have its full length beforehand.
    QByteArray bytes(tags.size(), Qt::Uninitialized);
    const char *end = writeTagsLatin1(bytes.data(), names, location, 2);
    // The returned end shows that the whole buffer was filled, with no uninitialised bytes left
    // over.
    QCOMPARE(end, bytes.constData() + bytes.size());
    QCOMPARE(QString::fromLatin1(bytes), tags);
}

void TestTagGenerator::blockFormIsTheSame_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("block");

    // Pure ASCII needs no block and is reported as 0x80, because 0 is kept for text that no single
    // block can hold.
    QTest::newRow("ASCII") << numberedNames(3) << "img/" << 0x80;
    QTest::newRow("Latin-1") << QStringList{ "caf\u00E9.gif", "\u00FF.gif" } << "" << 0x80;
    QTest::newRow("Cyrillic names, both ends of the block")
            << QStringList{ "\u043A\u0430\u0440.gif", "\u0400\u047F.gif", "a.gif" } << "img/"
            << 0x400;
    QTest::newRow("Cyrillic location, ASCII names")
            << numberedNames(2) << "\u0444\u043E\u0442\u043E/" << 0x400;
    QTest::newRow("Devanagari") << QStringList{ "\u091A\u093F\u0924\u094D\u0930.gif" } << ""
                                << 0x900;
    // Escaped as ASCII, so they need no block.
    QTest::newRow("Greek names, hidden characters escaped")
            << QStringList{ "\u03B1\u03B2.gif", "b\u2028\u2029.gif", decodeFileName("\xFF.gif") }
            << "" << 0x380;
    // A soft hyphen, two bytes of another block, is written as ASCII.
    QTest::newRow("Cyrillic names, a soft hyphen escaped")
            << QStringList{ "\u043A\u00AD\u0430.gif", "\u0440.gif" } << "" << 0x400;
    // This row and the next hold the same two blocks in either order, so the answer must not
    // depend on which is met first.
    QTest::newRow("Cyrillic and Latin-1") << QStringList{ "\u043A.gif", "\u00E9.gif" } << "" << 0;
    QTest::newRow("Latin-1, then Cyrillic") << QStringList{ "\u00E9.gif", "\u043A.gif" } << "" << 0;
    QTest::newRow("Cyrillic names, Greek location")
            << QStringList{ "\u043A.gif" } << "\u03B1/" << 0;
    // U+0480 is the first character of the next block.
    QTest::newRow("two blocks of Cyrillic") << QStringList{ "\u047F\u0480.gif" } << "" << 0;
    QTest::newRow("outside the BMP") << QStringList{ "\U0001F600.gif" } << "" << 0;
}

// The one block that holds the tags' characters beyond ASCII is found, and the one-byte writer
// writes, byte for byte, what the UTF-16 one writes.
void TestTagGenerator::blockFormIsTheSame()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, location);
    QFETCH(int, block);
    const NameList names(texts);
    const QString tags = generateTags(names, location, 1);
    QCOMPARE(int(generatedBlock(names, location)), block);
    if (block == 0)
        return;
    QByteArray bytes(tags.size(), Qt::Uninitialized);
    const char *end = writeTagsInBlock(bytes.data(), names, location, 1, char16_t(block));
    QCOMPARE(end, bytes.constData() + bytes.size());
    QString read;
    // Bytes below 0x80 are ASCII and the rest are offsets into the block. With block 0x400, byte
    // 0xBA gives 0xBA - 0x80 + 0x400 = 0x43A.
    for (const char b : bytes)
        read.append(QChar(uchar(b) < 0x80 ? uchar(b) : uchar(b) - 0x80 + block));
    QCOMPARE(read, tags);
}

void TestTagGenerator::streamGivesTheSameBytes_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("breakNumber");
    QTest::addColumn<int>("blockSize");

    const QStringList awkward{ "a&b.gif", "\u00E9\u4E2D\U0001F600.gif",
                               decodeFileName("\xFF\xEF\xBB\xBF.gif"), "%#?:\\.gif", "\t.gif" };
    QTest::newRow("no names") << QStringList() << "img/" << 2 << 64 * 1024;
    QTest::newRow("all in one block") << numberedNames(7) << "img/" << 3 << 64 * 1024;
    // With one byte to a block, each multi-byte letter, escape and entity is split at every
    // possible place.
    QTest::newRow("blocks of one byte") << awkward << "\u00E9/" << 1 << 1;
    QTest::newRow("blocks that cut names, letters and entities")
            << awkward + awkward + awkward << "L/" << -1 << 7;
    // The location has 101 bytes and a block 16, so a single piece of text has to run through
    // several blocks.
    QTest::newRow("location longer than a block")
            << numberedNames(3) << QString(100, u'x') + "/" << 0 << 16;
    // The escape of U+2028 alone is nine bytes long, so it cannot fit in a block of five.
    QTest::newRow("blocks that cut the escapes of hidden characters")
            << hiddenNames() + hiddenNames() << "" << 3 << 5;
    QTest::newRow("name longer than a block")
            << QStringList{ "&&&&&&&&&&.gif", "b.gif" } << "" << 2 << 8;
}

void TestTagGenerator::streamGivesTheSameBytes()
{
    QFETCH(QStringList, names);
    QFETCH(QString, location);
    QFETCH(int, breakNumber);
    QFETCH(int, blockSize);

    QList<QByteArray> blocks;
    BlockWriter out(
            [&](QByteArrayView block) {
                // The view does not own its bytes, so they are copied to outlast the call.
                blocks.append(block.toByteArray());
                return true;
            },
            blockSize);
    writeTags(out, NameList(names), location.toUtf8(), qint16(breakNumber));
    // Must come before the comparison, as the last block may be only partly filled until then.
    QVERIFY(out.finish());

    QCOMPARE(blocks.join(), generateTags(NameList(names), location, qint16(breakNumber)).toUtf8());
    // Each block but the last must be full. The last may be shorter but not empty, so an empty
    // list of names has to give no block at all.
    for (qsizetype i = 0; i + 1 < blocks.size(); ++i)
        QCOMPARE(blocks[i].size(), blockSize);
    if (!blocks.isEmpty()) {
        QVERIFY(!blocks.last().isEmpty());
        QVERIFY(blocks.last().size() <= blockSize);
    }
}

void TestTagGenerator::streamKeepsTheLocationsBytes()
{
    QByteArray written;
    BlockWriter out([&](QByteArrayView block) {
        written += block;
        return true;
    });
    // These location bytes are not valid UTF-8 and a QString could not carry them unchanged, so
    // the result is compared with raw bytes instead of the UTF-16 form.
    writeTags(out, { "a.gif" }, "\xFF\xEF\xBB\xBF/", 0);
    QVERIFY(out.finish());
    QCOMPARE(written, QByteArray("<IMG SRC=\"\xFF\xEF\xBB\xBF/a.gif\" > "));
}

void TestTagGenerator::streamStopsAtTheRefusedBlock()
{
    int offered = 0;
    BlockWriter out(
            [&](QByteArrayView) {
                ++offered;
                // Accepts two blocks and refuses the third. The tags come to 2492 bytes, which
                // would otherwise make 156 blocks of 16.
                return offered < 3;
            },
            16);
    writeTags(out, NameList(numberedNames(100)), "img/", 0);
    QCOMPARE(offered, 3);
    QVERIFY(out.failed());
    // After a refusal, further text and finish() must not reach the callback again, so the count
    // stays at 3 and finish() reports the failure.
    out.write("more");
    QVERIFY(!out.finish());
    QCOMPARE(offered, 3);
}

// Nothing here uses a widget or the clipboard, so the test runs without a display.
QTEST_GUILESS_MAIN(TestTagGenerator)
#include "tst_taggenerator.moc"
