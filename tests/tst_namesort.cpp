// SPDX-License-Identifier: MIT
#include "filename.h"
#include "namesort.h"

// The documented order as a plain comparison sort, shared with the fuzz target.
#include "../fuzz/nameorder.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace tagwell;

namespace {

QString firstDifference(const QStringList &actual, const QStringList &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("%1 names in place of %2").arg(actual.size()).arg(expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (actual[i] != expected[i])
            return QStringLiteral("at %1: %2 in place of %3")
                    .arg(i)
                    .arg(printableFileName(actual[i]).left(80),
                         printableFileName(expected[i]).left(80));
    }
    return {};
}

} // namespace

class TestNameSort : public QObject
{
    Q_OBJECT

private slots:
    void tiesBrokenByCaseInEveryStartingOrder_data();
    void tiesBrokenByCaseInEveryStartingOrder();
    void sameOrderAsPlainComparisonSort_data();
    void sameOrderAsPlainComparisonSort();
};

void TestNameSort::tiesBrokenByCaseInEveryStartingOrder_data()
{
    QTest::addColumn<QStringList>("sorted");

    // Each list in the order the image list shows it. Names equal but for case come in the order
    // of their code units, whatever order the folder gives them in: a sort that left ties in the
    // order it found them would fail for most of the starting orders below.
    QTest::newRow("one name in four cases")
            << QStringList{ "AB.gif", "Ab.gif", "aB.gif", "ab.gif" };
    QTest::newRow("ties among other names")
            << QStringList{ "A.gif", "a.GIF", "a.gif", "B.gif", "b.gif", "c.gif" };
    QTest::newRow("sigma, final sigma and capital sigma")
            << QStringList{ "\u03A3.gif", "\u03C2.gif", "\u03C3.gif" };
    QTest::newRow("letters outside the BMP") << QStringList{ "X\U00010428.gif", "x\U00010400.gif",
                                                             "\U00010400.gif", "\U00010428.gif" };
    QTest::newRow("Latin-1 letters beside ASCII ones")
            << QStringList{ "E.gif", "e.gif", "\u00C9.gif", "\u00E9.gif" };
    QTest::newRow("names holding bytes that are not UTF-8")
            << QStringList{ decodeFileName("A\xFF.gif"), decodeFileName("a\xFF.gif"),
                            decodeFileName("a\xFF\xFE.gif") };
}

void TestNameSort::tiesBrokenByCaseInEveryStartingOrder()
{
    QFETCH(QStringList, sorted);
    QStringList start = sorted;
    std::sort(start.begin(), start.end()); // the first of all orders, for next_permutation
    int orders = 0;
    do {
        QStringList names = start;
        sortByName(names);
        QVERIFY2(names == sorted, qPrintable("starting from " + start.join(u' ')));
        ++orders;
    } while (std::next_permutation(start.begin(), start.end()));
    QVERIFY(orders > 1);
}

void TestNameSort::sameOrderAsPlainComparisonSort_data()
{
    // Each name is the stem, then `shortest` to `longest` pieces drawn at random, then one of the
    // endings; the names come in a random order (the same at every run).
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");
    QTest::addColumn<QStringList>("endings");
    QTest::addColumn<int>("count");

    const QStringList digits{ "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" };
    const QStringList gif{ ".gif", ".GIF", ".Gif" };
    QTest::newRow("a stem of eight bytes, numbered")
            << QStringLiteral("picture ") << digits << 1 << 7 << gif << 5000;
    QTest::newRow("a stem of many words")
            << QString("a long stem ").repeated(20) + "Picture " << digits << 1 << 4 << gif << 3000;
    QTest::newRow("a Cyrillic stem")
            << QStringLiteral("\u041A\u0430\u0440\u0442\u0438\u043D\u043A\u0430 ") << digits << 1
            << 5 << gif << 3000;
    // Lengths around the eight bytes a key is read by, most of them duplicates or alike but for
    // their last letters.
    QTest::newRow("short names ending near eight bytes")
            << QString() << QStringList{ "a", "A", "b" } << 0 << 20 << QStringList{ "" } << 5000;
    // '_' sorts between the capitals and the small letters, so a letter that is not folded moves.
    QTest::newRow("ASCII letters and the characters beside them")
            << QString() << QStringList{ "@", "A", "Z", "[", "_", "`", "a", "z", "{" } << 1 << 4
            << gif << 3000;
    QTest::newRow("all equal but for case")
            << QString() << QStringList{ "x", "X" } << 12 << 12 << gif << 3000;
    QTest::newRow("letters that fold in other ways")
            << QString()
            << QStringList{ "s",          "S",          "\u00DF",     "\u1E9E",     "\u03C3",
                            "\u03C2",     "\u03A3",     "\u00E9",     "\u00C9",     "i",
                            "I",          "\u0130",     "\u0131",     "k",          "\u212A",
                            "\u01C4",     "\u01C5",     "\u01C6",     "\U00010400", "\U00010428",
                            "\U0001E900", "\U0001E922", "\uFF21",     "\uFF41",     "\u043A",
                            "\u041A",     "\u6F22",     "\U0001F600", "\u0345",     "~" }
            << 1 << 6 << gif << 5000;
    QTest::newRow("bytes that are not UTF-8") << QString()
                                              << QStringList{ decodeFileName("\xFF"),
                                                              decodeFileName("\xFE"),
                                                              decodeFileName("\xC3"),
                                                              decodeFileName("\x80"),
                                                              decodeFileName("\xE0\x80\xAF"),
                                                              decodeFileName("\xED\xA0\x80"),
                                                              "\u0905",
                                                              "\uD7FF",
                                                              "a",
                                                              "A",
                                                              "\u00E9",
                                                              "\u00C9" }
                                              << 1 << 8 << gif << 5000;
    QTest::newRow("empty names, one character, NUL")
            << QString() << QStringList{ "", QString(QChar(0)), "a", "A", " ", "." } << 0 << 3
            << QStringList{ "" } << 500;
    QTest::newRow("very long names alike for thousands of bytes")
            << QString(5000, u'Q') << QStringList{ "q", "Q", "\u00E9", "\U00010400" } << 0 << 6
            << gif << 300;
    QTest::newRow("very long names apart early")
            << QString() << QStringList{ "a", "A", "\u00E9", "\U00010400" } << 500 << 600
            << QStringList{ "" } << 300;
    QTest::newRow("many duplicates")
            << QString() << QStringList{ "a", "b" } << 1 << 3 << QStringList{ ".gif" } << 2000;
    QTest::newRow("one name") << QStringLiteral("picture ") << digits << 7 << 7 << gif << 1;
    QTest::newRow("no names") << QString() << digits << 1 << 1 << gif << 0;
}

void TestNameSort::sameOrderAsPlainComparisonSort()
{
    QFETCH(QString, stem);
    QFETCH(QStringList, pieces);
    QFETCH(int, shortest);
    QFETCH(int, longest);
    QFETCH(QStringList, endings);
    QFETCH(int, count);

    QRandomGenerator random(18);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QString name = stem;
        for (int n = shortest + int(random.bounded(longest - shortest + 1)); n > 0; --n)
            name += pieces[random.bounded(int(pieces.size()))];
        names.append(name + endings[random.bounded(int(endings.size()))]);
    }
    // Both ways in: the names' texts, sorted in place, and their bytes, as the listing reads them.
    QByteArray bytes;
    std::vector<qsizetype> starts{ 0 };
    QStringList decoded;
    for (const QString &name : std::as_const(names)) {
        const QByteArray nameBytes = fileNameBytes(name);
        bytes += nameBytes;
        starts.push_back(bytes.size());
        // Escaped bytes side by side may decode to a character.
        decoded.append(decodeFileName(nameBytes));
    }
    const NameList sorted = sortedNames(bytes, starts);
    const QStringList fromBytes(sorted.begin(), sorted.end());
    QVERIFY2(fromBytes == referenceNameOrder(decoded),
             qPrintable("from bytes: " + firstDifference(fromBytes, referenceNameOrder(decoded))));
    const QStringList expected = referenceNameOrder(names);
    sortByName(names);
    QVERIFY2(names == expected, qPrintable("from texts: " + firstDifference(names, expected)));
}

QTEST_GUILESS_MAIN(TestNameSort)
#include "tst_namesort.moc"
