// SPDX-License-Identifier: MIT
#include "textscan.h"

#include <QTest>

using namespace tagwell::textscan;

class TestTextScan : public QObject
{
    Q_OBJECT
private slots:
    void findsTheOneUnitAbove_data();
    void findsTheOneUnitAbove();
};

// One unit above the bound, at every place of texts around the 32 units folded at a time: a
// fold that skips its last unit, or a tail that starts in the wrong place, misses it.
void TestTextScan::findsTheOneUnitAbove_data()
{
    QTest::addColumn<char16_t>("unit");
    QTest::addColumn<bool>("ascii");
    QTest::addColumn<bool>("latin1");
    QTest::newRow("U+007F") << char16_t(0x7F) << true << true;
    QTest::newRow("U+0080") << char16_t(0x80) << false << true;
    QTest::newRow("U+00FF") << char16_t(0xFF) << false << true;
    QTest::newRow("U+0100") << char16_t(0x100) << false << false;
    QTest::newRow("U+0410") << char16_t(0x410) << false << false;
    QTest::newRow("U+FFFF") << char16_t(0xFFFF) << false << false;
}

void TestTextScan::findsTheOneUnitAbove()
{
    QFETCH(const char16_t, unit);
    QFETCH(const bool, ascii);
    QFETCH(const bool, latin1);
    for (const qsizetype size : { 1, 31, 32, 33, 64, 70 }) {
        for (qsizetype at = 0; at < size; ++at) {
            QString text(size, u'a');
            text[at] = QChar(unit);
            const QByteArray bytes = unit < 0x100 ? text.toLatin1() : QByteArray();
            const auto where = QByteArray::number(at) + " of " + QByteArray::number(size);
            QVERIFY2(isAscii(text) == ascii, where);
            QVERIFY2(isLatin1(text) == latin1, where);
            if (unit < 0x100)
                QVERIFY2(isAscii(QLatin1StringView(bytes)) == ascii, where);
        }
    }
    QVERIFY(isAscii(QStringView()));
    QVERIFY(isLatin1(QStringView()));
}

QTEST_GUILESS_MAIN(TestTextScan)
#include "tst_textscan.moc"
