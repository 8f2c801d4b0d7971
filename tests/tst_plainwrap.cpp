// SPDX-License-Identifier: MIT
// The measured wrap of plain text against Qt's own text layout of each whole paragraph, alone
// and as the line wrapper uses it: beside text it cannot measure, across paragraphs, and over
// the layout's shaping items.
#include "fixtures.h"
#include "wrap/linewrapper.h"
#include "wrap/measuredwrap.h"
#include "metrics.h"
#include "wrap/plainwrap.h"
#include "textstore.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>
#include <QTextLayout>

#include <vector>

using fixtures::laidOutStarts;
using tagwell::ui::LineWrapper;
using tagwell::ui::PlainWrap;
using tagwell::ui::ReferenceWrap;
using tagwell::ui::TextStore;

namespace {

QString tagRun(int count, const QString &name)
{
    QString run;
    for (int i = 0; i < count; ++i)
        run += QStringLiteral("<IMG SRC=\"%1 %2.gif\" > ").arg(name).arg(i, 6, 10, QChar(u'0'));
    return run;
}

// Words of printable characters, the blanks between them one to three long.
QString randomWords(quint32 seed, qsizetype length, const QString &alphabet, int longestWord)
{
    QRandomGenerator random(seed);
    QString text;
    while (text.size() < length) {
        const int word = 1 + int(random.bounded(longestWord));
        for (int i = 0; i < word; ++i)
            text += alphabet[random.bounded(int(alphabet.size()))];
        text += QString(1 + int(random.bounded(3)), u' ');
    }
    return text;
}

// A word of `length` characters with no break opportunity in it, cycling through `letters`.
QString longWord(qsizetype length, const QString &letters)
{
    QString word;
    while (word.size() < length)
        word += letters;
    word.truncate(length);
    return word;
}

QString printableAscii()
{
    QString all;
    for (char16_t c = 0x21; c < 0x7f; ++c)
        all += QChar(c);
    return all;
}

} // namespace

class TestPlainWrap : public QObject
{
    Q_OBJECT

private slots:
    void matchesTheLayout_data();
    void matchesTheLayout();
    void stopsAtTextItCannotMeasure_data();
    void stopsAtTextItCannotMeasure();
    void splitsWindowsAsTheParagraph_data();
    void splitsWindowsAsTheParagraph();
    void checksItselfAgainstTheLayout_data();
    void checksItselfAgainstTheLayout();
    void fallsBackWhenItDisagrees_data();
    void fallsBackWhenItDisagrees();
};

void TestPlainWrap::matchesTheLayout_data()
{
    QTest::addColumn<QString>("text");
    // Narrower lines than this break words, which ligatures leave to the layout.
    QTest::addColumn<qreal>("narrowest");
    const QString ascii = printableAscii();
    // No ligatures here: those the wrapper leaves to the layout.
    // Ligatures, where a line may end within them, are left to the layout.
    QString noLigatures = ascii;
    noLigatures.remove(u'f');
    QTest::newRow("tag run") << tagRun(1200, QStringLiteral("picture")) << 0.0;
    // Read in blocks of 65536 characters on other threads.
    QTest::newRow("tag run over three blocks") << tagRun(4200, QStringLiteral("picture")) << 0.0;
    QTest::newRow("tag run of folders")
            << tagRun(900, QStringLiteral("images/2024/Summer trip")) << 0.0;
    QTest::newRow("words of any printable character")
            << randomWords(1, 40000, noLigatures, 12) << 0.0;
    QTest::newRow("punctuation and digits")
            << randomWords(2, 30000, QStringLiteral("0123456789-/.,:;!?()[]{}\"'%$+<>=#&*@"), 6)
            << 0.0;
    QTest::newRow("words longer than a line") << randomWords(3, 30000, noLigatures, 400) << 0.0;
    QTest::newRow("no blank at all")
            << QString(20000, u'x') + QStringLiteral("A-V.T") + QString(9000, u'W') << 0.0;
    // Kerning stops at the layout's shaping items, every 4096 characters.
    QTest::newRow("kerned pairs across shaping items")
            << QStringLiteral("AV").repeated(6000) << 0.0;
    QTest::newRow("kerned words across shaping items")
            << QStringLiteral("T-AVA-Ty. ").repeated(1700) << 0.0;
    // Ligatures measured with their neighbours, across the reading's blocks of 65536.
    QTest::newRow("ligatures") << tagRun(2000, QStringLiteral("office file fluff")) << 100.0;
    QTest::newRow("kerning into ligatures")
            << randomWords(9, 30000, QStringLiteral("TVAWYfilo\"/."), 8) << 100.0;
    QString latin1;
    for (char16_t c = 0xa1; c <= 0xff; ++c) {
        if (c != 0xad)
            latin1 += QChar(c);
    }
    QTest::newRow("Latin-1 letters and signs")
            << randomWords(8, 30000, latin1 + QStringLiteral("aeiou.-"), 10) << 0.0;
    QTest::newRow("paragraphs") << randomWords(4, 12000, noLigatures, 9) + u'\n' + u'\n'
                    + tagRun(400, "a") + u'\n' + randomWords(5, 9000, noLigatures, 30)
                    + u'\n' << 0.0;
    // Words far longer than a line, as a long File location makes them, broken anywhere line
    // after line; the narrowest widths would make the layout itself too slow to compare with.
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    QTest::newRow("a word of 10,000 characters")
            << tagRun(40, "a") + longWord(10000, letters) + u' ' + tagRun(40, "b") << 0.0;
    QTest::newRow("tags under a File location of 32,767 characters")
            << tagRun(3, longWord(32767, letters)) << 150.0;
    QTest::newRow("a word of 100,000 characters kerned") << QStringLiteral("A ")
                    + longWord(100000, QStringLiteral("AVTAWAYA.o")) + u' '
                    + tagRun(20, "c") << 300.0;
    QTest::newRow("blanks at a paragraph's start")
            << QString(300, u' ') + randomWords(6, 20000, noLigatures, 8) << 0.0;
    // Other scripts and fallback fonts, shaped a stretch at a time: names of one script, in
    // items of their own between the tags' Latin ones.
    QTest::newRow("Cyrillic names") << tagRun(2000, QStringLiteral("Кириллица имя")) << 50.0;
    QTest::newRow("CJK names") << tagRun(2000, QStringLiteral("日本語の名前")) << 50.0;
    QTest::newRow("Greek and Cyrillic words")
            << randomWords(11, 30000, QStringLiteral("αβγδεζηθλμπσωжзийклмнЖЯ.,-"), 12) << 50.0;
    // Emoji from the color font, whose clusters span several characters; the layout's items of
    // 4,096 characters end inside some of them, and each side is shaped in its own item.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString flags = QStringLiteral("\U0001F1EB\U0001F1F7\U0001F1EF\U0001F1F5");
    const QString tones =
            QStringLiteral("\U0001F44D\U0001F3FD \U0001F469\U0001F3FD\u200D\U0001F4BB");
    const QString keycaps = QStringLiteral("1\uFE0F\u20E3#\uFE0F\u20E3");
    const QString selectors = QStringLiteral("\u2764\uFE0F \U0001F3F3\uFE0F\u200D\U0001F308");
    QTest::newRow("ZWJ families") << tagRun(800, family) << 40.0;
    QTest::newRow("flags") << tagRun(800, flags) << 40.0;
    QTest::newRow("skin tones") << tagRun(800, tones) << 40.0;
    QTest::newRow("keycaps") << tagRun(800, keycaps) << 40.0;
    QTest::newRow("presentation selectors") << tagRun(800, selectors) << 40.0;
    // Paragraphs whose first item ends at each place inside a sequence, after a slash or a
    // letter of the tables.
    QString cut;
    for (const QString &sequence : { family, flags, tones, keycaps, selectors }) {
        for (qsizetype at = 1; at < sequence.size(); ++at) {
            for (const QChar before : { u'/', u'y' }) {
                QString filler = QStringLiteral("wx yz ").repeated(700);
                filler.truncate(4095 - at);
                cut += filler + before + sequence + QStringLiteral(" 7.gif\" > ")
                        + tagRun(3, sequence) + u'\n';
            }
        }
    }
    QTest::newRow("an item's end inside each sequence") << cut << 40.0;
}

void TestPlainWrap::matchesTheLayout()
{
    QFETCH(const QString, text);
    QFETCH(const qreal, narrowest);
    TextStore store;
    store.insert(0, text);
    for (const int pixels : { 10, 13, 21 }) {
        QFont font = tagwell::ui::windowFont();
        font.setPixelSize(pixels);
        const PlainWrap plain(font);
        // Many widths, for the lines whose end a fraction of a pixel decides.
        for (const qreal width : { 3.0, 57.25, 101.5, 117.0, 133.3, 171.0, 203.9, 240.0, 277.1,
                                   301.0, 333.7, 401.6, 1000.0 }) {
            if (width < narrowest * pixels / 10)
                continue;
            const QByteArray where =
                    QByteArray::number(pixels) + " px font, width " + QByteArray::number(width);
            std::vector<qsizetype> measured;
            qsizetype start = 0;
            while (true) {
                const PlainWrap::Stop stop = plain.wrap(store, start, width, [&](qsizetype s) {
                    measured.push_back(s);
                    return true;
                });
                QVERIFY2(!stop.blocked, where);
                if (stop.finished)
                    break;
                start = stop.resumeAt;
            }
            QCOMPARE(measured, laidOutStarts(text, font, width));
        }
    }
}

void TestPlainWrap::stopsAtTextItCannotMeasure_data()
{
    QTest::addColumn<QString>("text");
    const QString plain = randomWords(7, 9000, printableAscii().remove(u'f'), 10);
    QTest::newRow("ligatures in words longer than a line")
            << tagRun(200, "a") + QStringLiteral("fi").repeated(900) + tagRun(200, "b");
    QTest::newRow("a Greek name midway")
            << tagRun(300, "a") + tagRun(1, QStringLiteral("\u03b1\u03b2")) + tagRun(300, "b");
    QTest::newRow("a Greek letter just past the first block")
            << tagRun(2521, "a") + QStringLiteral("\u03b1 ") + tagRun(300, "b");
    QTest::newRow("a blank that does not break")
            << tagRun(300, "a") + QStringLiteral("x\u00a0y ") + tagRun(300, "b");
    QTest::newRow("Cyrillic at the start") << QStringLiteral("\u0436 ") + plain + plain;
    QTest::newRow("Hebrew and Arabic") << plain
                    + QStringLiteral(" \u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 ")
                    + plain;
    QTest::newRow("emoji between paragraphs")
            << plain + QStringLiteral("\n\U0001F600\n") + plain + u'\n' + plain;
    QTest::newRow("a tab") << plain + u'\t' + plain;
    // Long words that the layout wraps, which it breaks anywhere line after line.
    const QString cyrillic = QStringLiteral("\u0436\u0443\u0440\u043d\u0430\u043b");
    QTest::newRow("a Cyrillic word of 32,767 characters in tags")
            << tagRun(40, "a") + tagRun(2, longWord(32767, cyrillic)) + tagRun(40, "b");
    QTest::newRow("a tab before a word of 100,000 characters") << QStringLiteral("x\t")
                    + longWord(100000, QStringLiteral("abcdefghij0123456789")) + u' ' + plain;
    // Many ends of long words, which must join the text after them as the layout joins them.
    QTest::newRow("Cyrillic words of up to 3,000 characters")
            << randomWords(10, 60000, cyrillic + QStringLiteral("0123456789"), 3000);
    QTest::newRow("Greek words of 10,000 characters between paragraphs") << plain + u'\n'
                    + longWord(10000, QStringLiteral("\u03b1\u03b2\u03b3")) + u'\n'
                    + longWord(10000, QStringLiteral("\u03b4\u03b5")) + u' ' + plain;
    // Names in scripts the wrap shapes a stretch at a time, or leaves to the layout where the
    // clusters are syllables, the text runs right to left, or a shaping item ends in a cluster.
    QTest::newRow("CJK text with no blank")
            << longWord(20000, QStringLiteral("漢字かなカナ、。「」一二三"));
    QTest::newRow("Devanagari names") << tagRun(1500, QStringLiteral("हिन्दी नाम क्षत्रिय"));
    QTest::newRow("Thai names") << tagRun(1500, QStringLiteral("ภาษาไทย ชื่อไฟล์"));
    QTest::newRow("combining marks")
            << tagRun(1500, QStringLiteral("e\u0301te\u0301 n\u0303o a\u0308\u0304"));
    // Fewer than 4,096 characters: the windows that the layout wraps in count their items from
    // their own starts, and may end one elsewhere inside a cluster of a longer run.
    QTest::newRow("emoji sequences")
            << tagRun(100,
                      QStringLiteral("\U0001F600 \U0001F468\u200D\U0001F469\u200D\U0001F467 "
                                     "\U0001F1EB\U0001F1F7\U0001F1EF\U0001F1F5 "
                                     "\U0001F44D\U0001F3FD"));
    QTest::newRow("mixed scripts") << randomWords(
            12, 40000, QStringLiteral("abcxyz019.-жзий日本語αβ\u0915\u093F\u0e01\u0e34"), 10);
    QTest::newRow("Arabic names") << tagRun(1500, QStringLiteral("العربية اسم"));
    QTest::newRow("Hebrew names") << tagRun(1500, QStringLiteral("עברית שם"));
    // A paragraph a tag, as the Break option writes them: measured one by one, but for those
    // with Arabic in them, and ASCII, which fit a line or are laid out.
    QString lines;
    const QString names[] = {
        QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1EB\U0001F1F7"),
        QStringLiteral("\u0436\u0443\u0440\u043d\u0430\u043b \u65e5\u672c"),
        QStringLiteral("\u0627\u0633\u0645 \U0001F600"),
        QStringLiteral("picture and a name longer than the line is wide"),
    };
    for (int i = 0; i < 1200; ++i)
        lines += tagRun(1, names[i % 4] + QString::number(i)).trimmed() + u'\n';
    QTest::newRow("a paragraph a tag") << lines;
}

// The wrapper hands over to the layout where the text stops being plain, and takes up the
// measured wrap again in the next paragraph.
void TestPlainWrap::stopsAtTextItCannotMeasure()
{
    QFETCH(const QString, text);
    TextStore store;
    store.insert(0, text);
    LineWrapper wrapper;
    wrapper.setFont(tagwell::ui::windowFont());
    // Lines of more than 64 characters too, which a long word's last piece may share.
    for (const qreal width : { 50.5, 240.0, 777.7 }) {
        wrapper.setLineWidth(width);
        wrapper.wrapAll(store);
        QCOMPARE(wrapper.lineStarts(), laidOutStarts(text, wrapper.font(), width));
    }
}

void TestPlainWrap::splitsWindowsAsTheParagraph_data()
{
    QTest::addColumn<QString>("text");
    // A name in a script shaped into syllables leaves the rest of its paragraph to the layout.
    const QString syllables = QStringLiteral("\u0915\u093F ");
    QTest::newRow("kerned words") << syllables
                    + randomWords(21, 30000, QStringLiteral("AVTWYaeoy.,"), 9);
    QTest::newRow("marks on letters")
            << syllables + randomWords(22, 30000, QStringLiteral("ae\u0301o\u0308n\u0303"), 7);
}

// Past where the measured wrap hands over, the rest of the paragraph is laid out in windows,
// each starting on a line; the runs of one script split for their length where the whole
// paragraph's do, not where the window's would, so that the pairs and clusters cut there lie
// as in the paragraph. Many widths, since a pair cut changes a line only where it is all but full.
void TestPlainWrap::splitsWindowsAsTheParagraph()
{
    QFETCH(const QString, text);
    TextStore store;
    store.insert(0, text);
    LineWrapper wrapper;
    wrapper.setFont(tagwell::ui::windowFont());
    for (qreal width = 24.25; width < 90; width += 0.75) {
        wrapper.setLineWidth(width);
        wrapper.wrapAll(store);
        QCOMPARE(wrapper.lineStarts(), laidOutStarts(text, wrapper.font(), width));
    }
}

void TestPlainWrap::checksItselfAgainstTheLayout_data()
{
    QTest::addColumn<int>("pixels");
    QTest::newRow("10 px") << 10;
    QTest::newRow("13 px") << 13;
    QTest::newRow("21 px") << 21;
}

// In the box's font the sample agrees with the layout, so the check does not turn the measured
// wrap off where it works.
void TestPlainWrap::checksItselfAgainstTheLayout()
{
    QFETCH(const int, pixels);
    QFont font = tagwell::ui::windowFont();
    font.setPixelSize(pixels);
    const PlainWrap plain(font);
    QVERIFY(tagwell::ui::measuredWrapAgrees(plain, font));
}

// A measured wrap that disagrees with the layout by one line start is not used: every line is
// laid out, and the lines are the layout's.
void TestPlainWrap::fallsBackWhenItDisagrees_data()
{
    QTest::addColumn<bool>("disagree");
    QTest::newRow("agrees: measured") << false;
    QTest::newRow("disagrees: laid out") << true;
}

void TestPlainWrap::fallsBackWhenItDisagrees()
{
    QFETCH(const bool, disagree);
    if (!tagwell::ui::measuredWrapQtSupported())
        QSKIP("the measured wrap is never used with this Qt");
    const auto restore = qScopeGuard([] { tagwell::ui::setMeasuredWrapReference(nullptr); });
    if (disagree) {
        tagwell::ui::setMeasuredWrapReference([](QStringView paragraph, const QFont &font,
                                                 qreal width) {
            std::vector<qsizetype> starts = tagwell::ui::layoutLineStarts(paragraph, font, width);
            if (starts.size() > 2)
                starts[1] += 1;
            return starts;
        });
    }
    const QString text = tagRun(2000, "picture");
    TextStore store;
    store.insert(0, text);
    LineWrapper wrapper;
    wrapper.setFont(tagwell::ui::windowFont());
    wrapper.setLineWidth(177.5);
    wrapper.wrapAll(store);
    QCOMPARE(wrapper.usesMeasuredWrap(), !disagree);
    QCOMPARE(wrapper.lineStarts(), laidOutStarts(text, wrapper.font(), 177.5));
}

QTEST_MAIN(TestPlainWrap)
#include "tst_plainwrap.moc"
