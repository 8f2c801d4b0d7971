// SPDX-License-Identifier: MIT
// The code box's lines at a million tags with names in every script it wraps, against a text
// layout of each whole paragraph, which is what a plain text editor shows: after the run goes in
// at the main window's width, and again after a resize narrow enough to break inside the names.
#include "codebox.h"
#include "fixtures.h"
#include "metrics.h"
#include "tagform.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <vector>

using tagwell::ui::CodeBox;

namespace {

// The build sets the counts: fewer where it runs slower (the sanitizers, Wine), and fewer for
// emoji, which the text layout shapes from their color font many times slower than any other
// script. TAGWELL_WRAP_TAGS sets one count for every row.
int tagCount(bool emoji)
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("TAGWELL_WRAP_TAGS", &ok);
    if (ok && count > 0)
        return count;
    return emoji ? TAGWELL_EMOJI_TAGS : TAGWELL_WRAP_TAGS;
}

// Tags as the Break option writes them, a break on every `breakNumber`-th image, with a line end
// after each break: paragraphs of `breakNumber` tags. A paragraph of a million tags is more than
// a text layout can take whole, and these are still far longer than the stretches the box wraps
// at a time. Each name is one to three of `words` and its number, so that the lines end at
// every fraction of the width. Names are written as they are, a joiner too, as pasted code holds
// them.
QString tagParagraphs(const QStringList &words, int count, int breakNumber)
{
    const QString opening = QLatin1String(tagwell::tagform::opening) + QStringLiteral("img/");
    const QString tail = QStringLiteral(".gif") + QLatin1String(tagwell::tagform::plainTail);
    QString breakTail = QStringLiteral(".gif") + QLatin1String(tagwell::tagform::breakTail);
    breakTail.back() = u'\n';
    QRandomGenerator random(20261225u);
    QString text;
    for (int i = 0; i < count; ++i) {
        text += opening;
        for (int n = 1 + int(random.bounded(3)); n > 0; --n) {
            text += words[random.bounded(int(words.size()))];
            text += u' ';
        }
        text += QString::number(i);
        text += (i + 1) % breakNumber == 0 ? breakTail : tail;
    }
    return text;
}

QString around(QStringView text, qsizetype at)
{
    if (at < 0)
        return QStringLiteral("(no such line)");
    const qsizetype from = std::max<qsizetype>(0, at - 24);
    QString shown = text.mid(from, at - from).toString() + u'|' + text.mid(at, 24).toString();
    shown.replace(u'\n', QStringLiteral("\\n"));
    return u'"' + shown + u'"';
}

// Where the box's line starts first part from the layout's: which line of which paragraph, and
// the text at both starts.
QString firstDifference(QStringView text, const std::vector<qsizetype> &box,
                        const std::vector<qsizetype> &layout)
{
    const auto [inBox, inLayout] =
            std::mismatch(box.begin(), box.end(), layout.begin(), layout.end());
    const qsizetype line = inBox - box.begin();
    const qsizetype boxStart = inBox == box.end() ? -1 : *inBox;
    const qsizetype layoutStart = inLayout == layout.end() ? -1 : *inLayout;
    // The paragraph of the last line start both agree on.
    const qsizetype agreed = line > 0 ? box[size_t(line - 1)] : 0;
    const qsizetype paragraphStart = agreed == 0 ? 0 : text.lastIndexOf(u'\n', agreed - 1) + 1;
    const qsizetype paragraph = text.left(paragraphStart).count(u'\n');
    const qsizetype firstLine =
            std::lower_bound(layout.begin(), layout.end(), paragraphStart) - layout.begin();
    return QStringLiteral("line %1 (line %2 of paragraph %3, which starts at %4): the box starts "
                          "it at %5 %6, the layout at %7 %8; the box has %9 lines, the layout %10")
            .arg(line)
            .arg(line - firstLine)
            .arg(paragraph)
            .arg(paragraphStart)
            .arg(boxStart)
            .arg(around(text, boxStart))
            .arg(layoutStart)
            .arg(around(text, layoutStart))
            .arg(box.size())
            .arg(layout.size());
}

} // namespace

class TestMillionTags : public QObject
{
    Q_OBJECT

private slots:
    void linesAsLaidOut_data();
    void linesAsLaidOut();
};

void TestMillionTags::linesAsLaidOut_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("breakNumber");
    // Scripts the box measures a stretch at a time, and those it leaves to the layout where
    // clusters are syllables, text runs right to left or a cluster spans several characters.
    const std::pair<const char *, QStringList> scripts[] = {
        { "Cyrillic", { "Кириллица", "имя", "файл", "Москва", "щётка", "Ёж" } },
        { "CJK", { "日本語の名前", "写真", "東京の夏", "中文名字", "漢字かなカナ", "「一」" } },
        { "Arabic", { "العربية", "اسم", "صورة", "ملف", "القاهرة", "٢٠٢٤" } },
        { "Hebrew", { "עברית", "שם", "תמונה", "קובץ", "ירושלים", "שָׁלוֹם" } },
        { "Devanagari", { "हिन्दी", "नाम", "क्षत्रिय", "चित्र", "फ़ाइल", "श्री" } },
        { "Thai", { "ภาษาไทย", "ชื่อไฟล์", "รูปภาพ", "กรุงเทพ", "น้ำ", "ที่" } },
        // Families and a skin tone joined by zero-width joiners, flags, skin tones,
        // presentation selectors and keycaps.
        { "emoji sequences",
          { "\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F469\U0001F3FD\u200D\U0001F4BB",
            "\U0001F1EB\U0001F1F7\U0001F1EF\U0001F1F5", "\U0001F44D\U0001F3FD", "\u2764\uFE0F",
            "\U0001F3F3\uFE0F\u200D\U0001F308", "1\uFE0F\u20E3" } },
        { "combining marks",
          { "e\u0301te\u0301", "n\u0303o", "a\u0308\u0304", "\u0436\u0301", "q\u0323\u0307",
            "A\u030A\u0332" } },
    };
    const int breakNumber = 600;
    for (const auto &[label, words] : scripts) {
        const int count = tagCount(words.join(QString()).contains(u'\u200D'));
        QTest::addRow("%s, %s tags in paragraphs of %d", label,
                      qPrintable(QLocale(QLocale::English).toString(count)), breakNumber)
                << words << count << breakNumber;
    }
}

void TestMillionTags::linesAsLaidOut()
{
    QFETCH(const QStringList, words);
    QFETCH(const int, count);
    QFETCH(const int, breakNumber);
    const QString text = tagParagraphs(words, count, breakNumber);
    // Each paragraph longer than the stretch the box measures at once (16,384 characters).
    QVERIFY(text.size() / (count / breakNumber + 1) > (1 << 14));

    CodeBox box;
    box.setFont(tagwell::ui::windowFont());
    box.resize(233, 97);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // As Print Code puts its run in.
    fixtures::insertRun(box, text);
    QVERIFY(box.text() == text);
    // At the main window's width, then where the words of a tag are wider than a line.
    for (const int width : { 233, 83 }) {
        box.resize(width, 97);
        QTRY_COMPARE(box.width(), width);
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(!box.isRewrapping(), 600000);
        const std::vector<qsizetype> expected =
                fixtures::laidOutStarts(text, box.lines().font(), box.lines().lineWidth());
        const std::vector<qsizetype> &starts = box.lines().lineStarts();
        if (starts != expected)
            qWarning("%d px wide: %s", width, qPrintable(firstDifference(text, starts, expected)));
        QCOMPARE(starts, expected);
    }
}

QTEST_MAIN(TestMillionTags)
#include "tst_milliontags.moc"
