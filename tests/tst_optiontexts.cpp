// SPDX-License-Identifier: MIT
#include "optiontexts.h"

#include <QRegularExpression>
#include <QTest>

using namespace tagwell;

namespace {

// The Break number as read by hand: a decimal of the given form, rounded half to even.
std::optional<qint16> referenceConversion(const QString &text)
{
    // Built once, because the exhaustive test calls this for more than two thousand texts. Digits,
    // blank and tab are spelled out, so digits of other scripts and the non-breaking space do not
    // match.
    static const QRegularExpression form(
            QStringLiteral("^[ \t]*([+-]?)([0-9]*)(?:\\.([0-9]*))?[ \t]*$"));
    const QRegularExpressionMatch match = form.match(text);
    // The form lets both digit groups be empty, so "", "-" and "." match it; without a single
    // digit there is no number to read.
    if (!match.hasMatch() || match.captured(2).size() + match.captured(3).size() == 0)
        return std::nullopt;
    // The text is read as a whole fraction, never as a double, so that a half is recognized
    // exactly: "1.5" is 15 over 10. This holds while the digits together fit in a qint64, and the
    // one caller passes at most three characters.
    qint64 denominator = 1;
    for (qsizetype i = 0; i < match.captured(3).size(); ++i)
        denominator *= 10;
    const qint64 numerator = (match.captured(2) + match.captured(3)).toLongLong();
    qint64 value = numerator / denominator;
    const qint64 twiceRest = 2 * (numerator % denominator);
    // The value has no sign yet, so an odd one leaves a remainder of 1. For "1.5" twice the rest
    // is 10, equal to the denominator, and 1 is odd, giving 2; for ".5" the value 0 is even and
    // stays.
    if (twiceRest > denominator || (twiceRest == denominator && value % 2 == 1))
        ++value;
    // The sign comes after the rounding, so negative halves go to even as well: "-0.5" gives 0 and
    // "-1.5" gives -2.
    if (match.captured(1) == "-")
        value = -value;
    // The range is judged on the rounded value, as the table of the conversion test expects for
    // "32767.49" and "32767.5".
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return qint16(value);
}

} // namespace

// The data tables store their cells by meta type, so both types used as columns have to be known
// to it.
Q_DECLARE_METATYPE(std::optional<qint16>)
Q_DECLARE_METATYPE(tagwell::BreakNumberVerdict)

class TestOptionTexts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first, then the slot of the same name once for each row
    // it added.
    void conversion_data();
    void conversion();
    void acceptTest_data();
    void acceptTest();
    void clearedTexts();
    void everyBreakNumberText();
};

void TestOptionTexts::conversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint16>>("expected");
    // A cell must have exactly its column's type, which a bare std::nullopt would not.
    const std::optional<qint16> none;

    QTest::newRow("zero") << "0" << std::optional<qint16>(0);
    QTest::newRow("minus zero") << "-0" << std::optional<qint16>(0);
    QTest::newRow("largest of three characters") << "999" << std::optional<qint16>(999);
    QTest::newRow("plus sign") << "+5" << std::optional<qint16>(5);
    QTest::newRow("leading zeros") << "007" << std::optional<qint16>(7);
    QTest::newRow("blank in front") << " 7" << std::optional<qint16>(7);
    QTest::newRow("tabs and blanks around") << "\t 7 \t" << std::optional<qint16>(7);
    QTest::newRow("1.5 rounds up") << "1.5" << std::optional<qint16>(2);
    QTest::newRow("2.5 rounds to even") << "2.5" << std::optional<qint16>(2);
    QTest::newRow("3.5 rounds to even") << "3.5" << std::optional<qint16>(4);
    QTest::newRow("-0.5 rounds to zero") << "-0.5" << std::optional<qint16>(0);
    QTest::newRow("-1.5 rounds to -2") << "-1.5" << std::optional<qint16>(-2);
    QTest::newRow("below half") << "2.49999999999999999" << std::optional<qint16>(2);
    // As a double this text is exactly 2.5, which would round to 2. Expecting 3 demands that the
    // decimal digits themselves are compared with the half.
    QTest::newRow("just past half, beyond double precision")
            << "2.50000000000000001" << std::optional<qint16>(3);
    // Zeros after the 5 add nothing, so this is still an exact half and goes to the even 2.
    QTest::newRow("half with trailing zeros") << "2.5000" << std::optional<qint16>(2);
    QTest::newRow("trailing point") << "5." << std::optional<qint16>(5);
    QTest::newRow("no whole part") << ".5" << std::optional<qint16>(0);
    QTest::newRow("no whole part, past half") << ".51" << std::optional<qint16>(1);
    QTest::newRow("two decimals") << "5.25" << std::optional<qint16>(5);
    QTest::newRow("largest") << "32767" << std::optional<qint16>(32767);
    QTest::newRow("largest after rounding") << "32767.49" << std::optional<qint16>(32767);
    QTest::newRow("smallest") << "-32768" << std::optional<qint16>(-32768);
    // Halfway between -32768 and -32769, the even neighbour is the one that still fits in 16 bits.
    QTest::newRow("smallest after rounding to even") << "-32768.5" << std::optional<qint16>(-32768);

    QTest::newRow("empty") << "" << none;
    QTest::newRow("blanks only") << "   " << none;
    QTest::newRow("sign only") << "-" << none;
    QTest::newRow("point only") << "." << none;
    QTest::newRow("sign and point") << "+." << none;
    QTest::newRow("letters") << "abc" << none;
    QTest::newRow("digits then letter") << "4a" << none;
    // This and the next two rows are notations that other number parsers take, such as 1e2 for
    // 100; here only plain decimals count.
    QTest::newRow("exponent") << "1e2" << none;
    QTest::newRow("hexadecimal") << "0x1" << none;
    QTest::newRow("hexadecimal, VB style") << "&H1" << none;
    QTest::newRow("thousands separator") << "1,000" << none;
    QTest::newRow("comma as decimal separator") << "2,5" << none;
    QTest::newRow("blank inside") << "1 0" << none;
    QTest::newRow("blank after sign") << "- 5" << none;
    QTest::newRow("two signs") << "--5" << none;
    QTest::newRow("two points") << "1.2.3" << none;
    QTest::newRow("non-breaking space") << QStringLiteral("\u00A07") << none;
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0663") << none;
    QTest::newRow("fullwidth digit") << QStringLiteral("\uFF17") << none;
    QTest::newRow("above range") << "32768" << none;
    // The half goes to the even neighbour 32768, one past the largest qint16, whereas "32767.49"
    // above rounds down and fits.
    QTest::newRow("above range after rounding") << "32767.5" << none;
    QTest::newRow("below range") << "-32769" << none;
    // Too large even for a 64-bit integer, so an overflow on the way must end in no value, not in
    // a wrapped one.
    QTest::newRow("far above range") << "99999999999999999999999" << none;
}

void TestOptionTexts::conversion()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint16>, expected);
    QCOMPARE(convertBreakNumber(text), expected);
}

void TestOptionTexts::acceptTest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<BreakNumberVerdict>("verdict");
    QTest::addColumn<QString>("message");

    const QString negative = QStringLiteral("You cannot choose a negative number");
    const QString notANumber = QStringLiteral("The break number must be a number, such as 0 or 4");
    QTest::newRow("zero") << "0" << BreakNumberVerdict::Accepted << QString();
    QTest::newRow("minus zero") << "-0" << BreakNumberVerdict::Accepted << QString();
    QTest::newRow("999") << "999" << BreakNumberVerdict::Accepted << QString();
    QTest::newRow("-0.5 becomes zero") << "-0.5" << BreakNumberVerdict::Accepted << QString();
    QTest::newRow("-1") << "-1" << BreakNumberVerdict::Negative << negative;
    // Past the half, .6 rounds to 1 and the sign makes it -1. The sign is thus judged after
    // rounding, which is why "-0.5" is accepted as zero.
    QTest::newRow("-0.6 becomes -1") << "-.6" << BreakNumberVerdict::Negative << negative;
    QTest::newRow("empty") << "" << BreakNumberVerdict::NotANumber << notANumber;
    QTest::newRow("letters") << "ab" << BreakNumberVerdict::NotANumber << notANumber;
    // A number outside the 16-bit range says which numbers are taken, whatever its sign.
    const QString outOfRange = QStringLiteral("The break number must be from 0 to 32767.");
    QTest::newRow("largest") << "32767" << BreakNumberVerdict::Accepted << QString();
    QTest::newRow("above range") << "32768" << BreakNumberVerdict::OutOfRange << outOfRange;
    QTest::newRow("above range after rounding")
            << "32767.5" << BreakNumberVerdict::OutOfRange << outOfRange;
    QTest::newRow("far above range")
            << "99999999999999999999.9" << BreakNumberVerdict::OutOfRange << outOfRange;
    // The lowest number that is refused for its sign: it still fits in 16 bits, while -32769 in
    // the next row does not.
    QTest::newRow("smallest") << "-32768" << BreakNumberVerdict::Negative << negative;
    QTest::newRow("below range") << "-32769" << BreakNumberVerdict::OutOfRange << outOfRange;
    // The digits alone would be out of range, but the letter decides first: a text that is no
    // number has no range.
    QTest::newRow("digits with letters")
            << "40000x" << BreakNumberVerdict::NotANumber << notANumber;
}

void TestOptionTexts::acceptTest()
{
    QFETCH(QString, text);
    QFETCH(BreakNumberVerdict, verdict);
    QFETCH(QString, message);
    const BreakNumberReading reading = acceptBreakNumber(text);
    QCOMPARE(reading.verdict, verdict);
    // A refused negative number keeps its value, so "-1" reads as -1, and a text that does not
    // convert reads as 0. The value 0 alone therefore does not tell acceptance from refusal; the
    // verdict does.
    QCOMPARE(reading.value, convertBreakNumber(text).value_or(0));
    QCOMPARE(refusalMessage(verdict), message);
}

void TestOptionTexts::clearedTexts()
{
    // Both texts start out different from the cleared ones, so the assignment has to replace each
    // of them.
    OptionTexts texts{ QStringLiteral("images/"), QStringLiteral("4") };
    texts = OptionTexts::cleared();
    QCOMPARE(texts.fileLocation, QString());
    QCOMPARE(texts.breakNumber, QStringLiteral("0"));
    // The cleared Break number is the text "0" rather than an empty one, which would not convert.
    QCOMPARE(convertBreakNumber(texts.breakNumber), std::optional<qint16>(0));
}

void TestOptionTexts::everyBreakNumberText()
{
    // All texts of up to three characters that the field can hold, from these characters.
    const QString alphabet = QStringLiteral("0159+-. \tae,x");
    // Each round appends each of the 13 characters to the texts of the previous length only, so no
    // text comes twice: 1 + 13 + 169 + 2197 = 2380 texts, the empty one included.
    QStringList texts{ QString() };
    QStringList previous{ QString() };
    for (int length = 1; length <= 3; ++length) {
        QStringList next;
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
        // The quotes make blanks and tabs at the ends visible in the failure message.
        QVERIFY2(value == referenceConversion(text), qPrintable('"' + text + '"'));
        const BreakNumberReading reading = acceptBreakNumber(text);
        QCOMPARE(reading.value, value.value_or(0));
        const BreakNumberVerdict verdict = reading.verdict;
        // OutOfRange is not among the expected verdicts, since three characters reach 999 at most.
        QCOMPARE(verdict,
                 !value               ? BreakNumberVerdict::NotANumber
                         : *value < 0 ? BreakNumberVerdict::Negative
                                      : BreakNumberVerdict::Accepted);
        accepted += verdict == BreakNumberVerdict::Accepted;
    }
    // Guards against an alphabet or a conversion that puts all texts on one side, where the
    // comparisons above would prove little.
    QVERIFY(accepted > 0 && accepted < texts.size());
}

// Only texts are handled, so the test runs without a display.
QTEST_GUILESS_MAIN(TestOptionTexts)
#include "tst_optiontexts.moc"
