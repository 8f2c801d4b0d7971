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
};

void TestCharTraits::agreesWithQt()
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const CharTraits traits = CharTraits::of(c);
        const QChar::Category category = QChar::category(c);
        const QChar::Direction direction = QChar::direction(c);
        const bool rightToLeft =
                direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN;
        const bool sets = direction == QChar::DirLRE || direction == QChar::DirRLE
                || direction == QChar::DirLRO || direction == QChar::DirRLO
                || direction == QChar::DirPDF || direction == QChar::DirLRI
                || direction == QChar::DirRLI || direction == QChar::DirFSI
                || direction == QChar::DirPDI;
        const bool mark = category == QChar::Mark_NonSpacing
                || category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing;
        const bool control = category == QChar::Other_Control || category == QChar::Other_Surrogate;
        if (traits.script() != QChar::script(c) || traits.isMark() != mark
            || traits.changesDirection() != (rightToLeft || sets) || traits.setsDirection() != sets
            || traits.isSpace() != QChar::isSpace(c) || traits.isControl() != control
            || tagwell::ui::changesDirection(c) != (rightToLeft || sets))
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(quint32(c), 4, 16, QChar(u'0'))));
    }
}

QTEST_GUILESS_MAIN(TestCharTraits)
#include "tst_chartraits.moc"
