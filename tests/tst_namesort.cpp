// SPDX-License-Identifier: MIT
#include "filename.h"
#include "namesort.h"

#include <QTest>

#include <algorithm>

using namespace tagwell;

class TestNameSort : public QObject
{
    Q_OBJECT

private slots:
    void tiesBrokenByCaseInEveryStartingOrder_data();
    void tiesBrokenByCaseInEveryStartingOrder();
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

QTEST_GUILESS_MAIN(TestNameSort)
#include "tst_namesort.moc"
