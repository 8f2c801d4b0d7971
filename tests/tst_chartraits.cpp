// SPDX-License-Identifier: MIT
// The wrap's table of character traits against Qt's own Unicode tables, for every code point.
#include "wrap/chartraits.h"
#include "wrap/scriptitems.h"

#include <QTest>

using tagwell::ui::CharTraits;

class TestCharTraits : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithQt();
    void itemsStartWhereTheScriptChanges_data();
    void itemsStartWhereTheScriptChanges();
};

void TestCharTraits::agreesWithQt()
{
    // The end is included, as U+10FFFF is the last code point. Surrogates are looked up too, as
    // values of their own.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const CharTraits traits = CharTraits::of(c);
        const QChar::Category category = QChar::category(c);
        const QChar::Direction direction = QChar::direction(c);
        const bool rightToLeft =
                direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN;
        // The characters that open or close an embedding, an override or an isolate; they have no
        // direction of a letter themselves.
        const bool sets = direction == QChar::DirLRE || direction == QChar::DirRLE
                || direction == QChar::DirLRO || direction == QChar::DirRLO
                || direction == QChar::DirPDF || direction == QChar::DirLRI
                || direction == QChar::DirRLI || direction == QChar::DirFSI
                || direction == QChar::DirPDI;
        const bool mark = category == QChar::Mark_NonSpacing
                || category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing;
        // A surrogate half on its own counts as a control here.
        const bool control = category == QChar::Other_Control || category == QChar::Other_Surrogate;
        // A Hebrew letter changes the direction without setting it, while U+202A does both. The
        // free function has to give the same answer as the table. The first code point that
        // differs ends the test and is named in the failure.
        if (traits.script() != QChar::script(c) || traits.isMark() != mark
            || traits.changesDirection() != (rightToLeft || sets) || traits.setsDirection() != sets
            || traits.isSpace() != QChar::isSpace(c) || traits.isControl() != control
            || tagwell::ui::changesDirection(c) != (rightToLeft || sets))
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(quint32(c), 4, 16, QChar(u'0'))));
    }
}

QTEST_GUILESS_MAIN(TestCharTraits)
#include "tst_chartraits.moc"

void TestCharTraits::itemsStartWhereTheScriptChanges_data()
{
    // The starts are offsets in UTF-16 units, one for each item expected.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("starts");

    // The blank at 2 stays with the Latin letters, so the second item starts at 3.
    QTest::newRow("Latin, then Cyrillic")
            << QStringLiteral("ab \u0431\u0432") << QList<qsizetype>{ 0, 3 };
    QTest::newRow("blanks and digits take the script before them")
            << QStringLiteral("\u0431 1 \u0432") << QList<qsizetype>{ 0 };
    // Letters of two scripts that share their low byte, again and again: each is its own
    // script however often the other came before.
    QTest::newRow("Cyrillic and Armenian, U+0431 and U+0531")
            << QStringLiteral("\u0431\u0531\u0431\u0531") << QList<qsizetype>{ 0, 1, 2, 3 };
    // The blank at 2 belongs to the Cyrillic letter before it, and Greek starts again at 3.
    QTest::newRow("Greek and Cyrillic, U+03B1 and U+04B1")
            << QStringLiteral("\u03B1\u04B1 \u03B1") << QList<qsizetype>{ 0, 1, 3 };
}

void TestCharTraits::itemsStartWhereTheScriptChanges()
{
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, starts);
    tagwell::ui::ScriptItems items(0);
    items.scan(text, 0);
    QList<qsizetype> found;
    // Only where the items start is compared, in the order they are given.
    for (const tagwell::ui::ScriptItems::Item &item : items.itemsBetween(0, text.size()))
        found.append(item.start);
    QCOMPARE(found, starts);
}
