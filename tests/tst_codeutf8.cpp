// SPDX-License-Identifier: MIT
// The code as the clipboard is given it: UTF-8 written straight from the gap buffer, wherever the
// gap lies and in whichever form the text is held, against QString::toUtf8() of the text as the
// code box gives it.
#include "codeutf8.h"
#include "textstore.h"

#include <QTest>

using tagwell::ui::TextStore;

class TestCodeUtf8 : public QObject
{
    Q_OBJECT

private slots:
    void asToUtf8_data();
    void asToUtf8();
};

namespace {

// The store holding `text` with its gap at `gap`, in UTF-16 or, where the text allows, in bytes.
TextStore storeWithGap(const QString &text, qsizetype gap, bool bytes)
{
    TextStore store;
    store.insert(0, text);
    if (bytes) {
        store.insert(gap, u"X");
        store.remove(gap, 1);
    } else {
        (void)store.insertionRoom(gap, 0);
    }
    return store;
}

// What text().toUtf8() gives for the stretch: a line separator is a line feed outside the box.
QByteArray reference(const QString &text, qsizetype from, qsizetype to)
{
    return text.mid(from, to - from).replace(QChar::LineSeparator, u'\n').toUtf8();
}

QString units(std::initializer_list<char16_t> list)
{
    return QString(reinterpret_cast<const QChar *>(std::data(list)), qsizetype(list.size()));
}

} // namespace

void TestCodeUtf8::asToUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("ASCII tags") << QStringLiteral(R"(<IMG SRC="a.gif" > <IMG SRC="b.gif" >)");
    QTest::newRow("Latin-1 between ASCII runs")
            << QStringLiteral("\u0080abcdefghij\u00E9t\u00E9 \u00FF\u00A0klmnopqrstuvw\u00C0");
    QTest::newRow("Cyrillic between ASCII runs, both ends of its block")
            << QStringLiteral("<IMG SRC=\"\u043A\u0430\u0440\u0442\u0438\u043D\u043A\u0430 "
                              "0000001.gif\" > \u0400\u047Fabcdefghijk\u0451");
    QTest::newRow("Devanagari, three bytes each") << QStringLiteral("\u091A\u093Fabcdefghij\u0924");
    // Either side of where a block's characters take three bytes rather than two.
    QTest::newRow("the last block of two bytes, in runs")
            << QStringLiteral("\u0780\u0781\u0782a\u07BF\u07B0");
    QTest::newRow("the first block of three bytes, in runs")
            << QStringLiteral("\u0800\u0801\u0802a\u087F\u0870");
    // The block that holds the line separator, beside punctuation of its own.
    QTest::newRow("a line separator among dashes")
            << QStringLiteral("one\u2014two\u2028three\u2013\u2028");
    QTest::newRow("two and three bytes: Latin, Cyrillic, CJK")
            << QStringLiteral("<IMG SRC=\"é картинка 画像.gif\" >\u00A0x");
    QTest::newRow("outside the BMP, between ASCII runs")
            << QStringLiteral("abcdefgh\U0001F600ijklmnop\U00010348q\U0010FFFF");
    QTest::newRow("line ends: a line feed, and Shift+Return's line separator")
            << QStringLiteral("one\ntwo\u2028three\u2028");
    // As toUtf8() writes them, each as '?'.
    QTest::newRow("lone surrogates")
            << units({ u'a', 0xD800, u'b', 0xDC00, u'c', 0xD83D, 0xDE00, 0xDBFF });
    QTest::newRow("a high surrogate before a high one")
            << units({ 0xD83D, 0xD83D, 0xDE00, u'x', 0xDE00 });
    QTest::newRow("runs of each width, eight units long, one after another")
            << QStringLiteral("abcdefgh"
                              "жзийклмн"
                              "画像名前日本語の"
                              "ijklmnopж画");

    // A run longer than the units tested at once, broken by one unit: as every stretch starts at
    // every offset of the run, each unit of a tested block is in turn the one that breaks it, and
    // the run ends at every place within and after a block.
    const struct
    {
        const char *name;
        char16_t letter;
    } widths[] = {
        { "ASCII", u'a' }, { "Latin-1", 0x00E9 }, { "two bytes", 0x0436 }, { "three bytes", 0x753B }
    };
    const struct
    {
        const char *name;
        char16_t unit;
    } breaks[] = {
        { "U+0000", 0x0000 },
        { "U+007F", 0x007F },
        { "U+0080", 0x0080 },
        { "U+07FF", 0x07FF },
        { "U+0800", 0x0800 },
        { "U+0905", 0x0905 },
        { "line separator", 0x2028 },
        { "U+2029", 0x2029 },
        { "U+D7FF", 0xD7FF },
        { "high surrogate U+D800", 0xD800 },
        { "high surrogate U+DBFF", 0xDBFF },
        { "low surrogate U+DC00", 0xDC00 },
        { "low surrogate U+DFFF", 0xDFFF },
        { "U+E000", 0xE000 },
        { "U+FFFF", 0xFFFF },
    };
    for (const auto &width : widths) {
        const QString run(12, QChar(width.letter));
        for (const auto &broken : breaks) {
            QTest::addRow("%s broken by %s", width.name, broken.name)
                    << run + QChar(broken.unit) + run;
        }
        QTest::addRow("%s around a surrogate pair", width.name)
                << run + QStringLiteral("\U0001F600") + run;
    }
}

void TestCodeUtf8::asToUtf8()
{
    QFETCH(const QString, text);
    // Every place of the gap and every stretch: the gap may split a surrogate pair, a run of
    // ASCII, or fall at either end of the stretch. Text of Latin-1 is read in both of the
    // store's forms, in bytes and in UTF-16, as is text of one block beyond ASCII.
    const bool oneBlock = TextStore::blockFor(text) != TextStore::needsUtf16;
    for (const bool bytes : { false, true }) {
        if (bytes && !oneBlock)
            continue;
        for (qsizetype gap = 0; gap <= text.size(); ++gap) {
            const TextStore store = storeWithGap(text, gap, bytes);
            QCOMPARE(store.isOneByte(), bytes);
            for (qsizetype from = 0; from <= text.size(); ++from) {
                for (qsizetype to = from; to <= text.size(); ++to) {
                    const QByteArray utf8 = tagwell::ui::codeUtf8(store, from, to);
                    if (utf8 != reference(text, from, to))
                        QFAIL(qPrintable(
                                QStringLiteral("%1, gap %2, %3 to %4: %5, expected %6")
                                        .arg(bytes ? "bytes" : "UTF-16")
                                        .arg(gap)
                                        .arg(from)
                                        .arg(to)
                                        .arg(QString::fromLatin1(utf8.toHex(' ')),
                                             QString::fromLatin1(
                                                     reference(text, from, to).toHex(' ')))));
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestCodeUtf8)
#include "tst_codeutf8.moc"
