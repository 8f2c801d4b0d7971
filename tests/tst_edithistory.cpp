// SPDX-License-Identifier: MIT
// The code box's document without a widget: which edits merge into one undo step, where undo
// and redo leave the insertion point, a run written in place as one step that keeps no copy,
// and the changes the document reports.
#include "textdocument.h"
#include "textstore.h"

#include <QSignalSpy>
#include <QTest>

using tagwell::ui::TextDocument;
using tagwell::ui::TextStore;

namespace {

// One edit as a key or a command makes it: a text typed at a position, or characters removed.
struct Edit
{
    qsizetype pos = 0;
    qsizetype removeLength = 0;
    QString insert;
    bool block = false;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<Edit>)

class TestEditHistory : public QObject
{
    Q_OBJECT

private slots:
    void mergesAsATextDocument_data();
    void mergesAsATextDocument();
    void runIsOneStepWithoutACopy();
    void keepsOneBlockInBytes_data();
    void keepsOneBlockInBytes();
    void reportsEachChange();
};

void TestEditHistory::mergesAsATextDocument_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<std::vector<Edit>>("edits");
    // The text after each undo, last edit first, and where each undo leaves the insertion point.
    QTest::addColumn<QStringList>("undone");
    QTest::addColumn<QList<qsizetype>>("cursors");

    QTest::newRow("typing on merges")
            << QString() << std::vector<Edit>{ { 0, 0, "a" }, { 1, 0, "b" }, { 2, 0, "c" } }
            << QStringList{ "" } << QList<qsizetype>{ 0 };
    QTest::newRow("typing elsewhere starts a step")
            << QString() << std::vector<Edit>{ { 0, 0, "ab" }, { 0, 0, "c" } }
            << QStringList{ "ab", "" } << QList<qsizetype>{ 0, 0 };
    QTest::newRow("Backspace run: undone, the insertion point behind it")
            << "abcdef" << std::vector<Edit>{ { 5, 1, {} }, { 4, 1, {} }, { 3, 1, {} } }
            << QStringList{ "abcdef" } << QList<qsizetype>{ 6 };
    QTest::newRow("Delete run: undone, the insertion point behind it")
            << "abcdef" << std::vector<Edit>{ { 1, 1, {} }, { 1, 1, {} }, { 1, 1, {} } }
            << QStringList{ "abcdef" } << QList<qsizetype>{ 4 };
    QTest::newRow("Backspace after typing is a step of its own")
            << QString() << std::vector<Edit>{ { 0, 0, "abc" }, { 2, 1, {} } }
            << QStringList{ "abc", "" } << QList<qsizetype>{ 3, 0 };
    QTest::newRow("a line end never merges")
            << QString() << std::vector<Edit>{ { 0, 0, "a" }, { 1, 0, "\n" }, { 2, 0, "b" } }
            << QStringList{ "a\n", "a", "" } << QList<qsizetype>{ 2, 1, 0 };
    QTest::newRow("typing into deleted text's place starts a step")
            << "abc" << std::vector<Edit>{ { 2, 1, {} }, { 2, 0, "x" } }
            << QStringList{ "ab", "abc" } << QList<qsizetype>{ 2, 3 };
    QTest::newRow("a block is one step, and typing on merges into it")
            << "abc" << std::vector<Edit>{ { 0, 3, "xyz", true }, { 3, 0, "w" } }
            << QStringList{ "abc" } << QList<qsizetype>{ 3 };
    QTest::newRow("a deletion does not merge into a block")
            << "abc" << std::vector<Edit>{ { 3, 0, "de", true }, { 4, 1, {} } }
            << QStringList{ "abcde", "abc" } << QList<qsizetype>{ 5, 3 };
}

void TestEditHistory::mergesAsATextDocument()
{
    QFETCH(const QString, initial);
    QFETCH(const std::vector<Edit>, edits);
    QFETCH(const QStringList, undone);
    QFETCH(const QList<qsizetype>, cursors);
    TextDocument document;
    document.setText(initial);
    QVERIFY(!document.canUndo());
    for (const Edit &edit : edits) {
        QVERIFY(document.replace({ { edit.pos, edit.removeLength, edit.insert } }, edit.block)
                >= 0);
    }
    const QString edited = document.text().text();
    for (qsizetype i = 0; i < undone.size(); ++i) {
        QVERIFY(document.canUndo());
        QCOMPARE(document.undo(), cursors[i]);
        QCOMPARE(document.text().text(), undone[i]);
    }
    QVERIFY2(!document.canUndo(), "more undo steps than expected");
    QCOMPARE(document.undo(), qsizetype(-1));
    while (document.canRedo())
        QVERIFY(document.redo() >= 0);
    QCOMPARE(document.text().text(), edited);
}

// "Print Code" at a million tags must not keep the run twice: the history holds the text of an
// insertion only while it is undone.
void TestEditHistory::runIsOneStepWithoutACopy()
{
    TextDocument document;
    document.setText(QStringLiteral("head tail"));
    const QString run = QStringLiteral("<IMG SRC=\"a.gif\" > ").repeated(50000);
    const qsizetype end = document.writeRun(
            5, 0, run.size(), [&](QChar *out) { std::copy(run.begin(), run.end(), out); });
    QCOMPARE(end, 5 + run.size());
    QCOMPARE(document.text().text(), "head " + run + "tail");
    QCOMPARE(document.history().heldLength(), qsizetype(0));

    QCOMPARE(document.undo(), qsizetype(5));
    QCOMPARE(document.text().text(), QStringLiteral("head tail"));
    QCOMPARE(document.history().heldLength(), run.size());
    QVERIFY(!document.canUndo());

    QCOMPARE(document.redo(), end);
    QCOMPARE(document.text().text(), "head " + run + "tail");
    QCOMPARE(document.history().heldLength(), qsizetype(0));

    // In place of a selection: the removal and the run are one step.
    document.writeRun(0, 4, 3, [](QChar *out) { std::fill(out, out + 3, QChar(u'x')); });
    QVERIFY(document.text().text().startsWith(QStringLiteral("xxx ")));
    document.undo();
    QCOMPARE(document.text().text(), "head " + run + "tail");
}

void TestEditHistory::keepsOneBlockInBytes_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<std::vector<Edit>>("edits");
    // The store's form (TextStore::block()) after the edits, after undoing them all and redoing
    // them, and after a run of tags written in from bytes of `runBlock`.
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("run");
    QTest::addColumn<int>("runBlock");

    const QString latin1Tag = QStringLiteral("<IMG SRC=\"\u00E9t\u00E9.gif\" > ");
    // "<IMG SRC="картинка.gif" > "
    const QString cyrillicTag =
            QStringLiteral("<IMG SRC=\"\u043A\u0430\u0440\u0442\u0438\u043D\u043A\u0430.gif\" > ");
    constexpr int latin1 = TextStore::latin1Block;
    constexpr int cyrillic = 0x400;
    constexpr int utf16 = TextStore::needsUtf16;

    QTest::newRow("typing and deleting Latin-1")
            << QStringLiteral("abc\u00E9")
            << std::vector<Edit>{ { 4, 0, "\u00FF" }, { 2, 1, {} }, { 0, 0, "x" }, { 1, 2, {} } }
            << latin1 << latin1Tag << latin1;
    QTest::newRow("a selection replaced, line ends")
            << QStringLiteral("one\ntwo") << std::vector<Edit>{ { 1, 4, "\u00E0\n", true } }
            << latin1 << latin1Tag << latin1;
    QTest::newRow("a character beyond Latin-1 typed into Latin-1")
            << QStringLiteral("abc\u00E9") << std::vector<Edit>{ { 1, 0, "\u0100" }, { 1, 1, {} } }
            << utf16 << latin1Tag << latin1;
    QTest::newRow("a wider text to start with")
            << QStringLiteral("a\U0001F600b") << std::vector<Edit>{ { 1, 2, {} } } << utf16
            << latin1Tag << latin1;
    QTest::newRow("typing and deleting Cyrillic")
            << QStringLiteral("ab\u043A")
            << std::vector<Edit>{ { 3, 0, "\u0436" }, { 1, 1, {} }, { 0, 0, "\u0401x" } }
            << cyrillic << cyrillicTag << cyrillic;
    QTest::newRow("a selection replaced with Cyrillic and a line end")
            << QStringLiteral("one\ntwo") << std::vector<Edit>{ { 1, 4, "\u0430\n", true } }
            << cyrillic << cyrillicTag << cyrillic;
    QTest::newRow("Greek typed into Cyrillic")
            << QStringLiteral("\u043A") << std::vector<Edit>{ { 1, 0, "\u03B1" } } << utf16
            << cyrillicTag << cyrillic;
    QTest::newRow("Latin-1 typed into Cyrillic")
            << QStringLiteral("\u043A") << std::vector<Edit>{ { 0, 0, "\u00E9" } } << utf16
            << cyrillicTag << cyrillic;
}

// The form only widens for a character that needs it: removals, undo and redo of text of one
// block keep it in bytes, a character of another block turns it into UTF-16, and a run of tags
// written from bytes reads back exact in either form.
void TestEditHistory::keepsOneBlockInBytes()
{
    QFETCH(const QString, initial);
    QFETCH(const std::vector<Edit>, edits);
    QFETCH(const int, form);
    QFETCH(const QString, run);
    QFETCH(const int, runBlock);
    TextDocument document;
    document.setText(initial);
    QString reference = initial;
    for (const Edit &edit : edits) {
        // A removal inserts no text at all, as the box's keys give it.
        const QAnyStringView insert = edit.insert.isEmpty() ? QAnyStringView() : edit.insert;
        QVERIFY(document.replace({ { edit.pos, edit.removeLength, insert } }, edit.block) >= 0);
        reference.remove(edit.pos, edit.removeLength).insert(edit.pos, edit.insert);
    }
    QCOMPARE(document.text().text(), reference);
    QCOMPARE(int(document.text().block()), form);
    while (document.canUndo())
        QVERIFY(document.undo() >= 0);
    QCOMPARE(document.text().text(), initial);
    while (document.canRedo())
        QVERIFY(document.redo() >= 0);
    QCOMPARE(document.text().text(), reference);
    QCOMPARE(int(document.text().block()), form);

    QCOMPARE(document.writeLatin1Run(
                     1, 0, run.size(),
                     [&](char *out) {
                         for (const QChar c : run)
                             *out++ = char(c.unicode() < 0x80 ? c.unicode()
                                                              : c.unicode() - runBlock + 0x80);
                     },
                     char16_t(runBlock)),
             1 + run.size());
    QCOMPARE(document.text().text(), reference.insert(1, run));
    QCOMPARE(int(document.text().block()), form);
    QCOMPARE(document.undo(), qsizetype(1));
    QCOMPARE(document.text().text(), reference.remove(1, run.size()));
}

void TestEditHistory::reportsEachChange()
{
    TextDocument document;
    document.setText(QStringLiteral("abcdef"));
    QSignalSpy changes(&document, &TextDocument::contentsChange);
    QSignalSpy resets(&document, &TextDocument::reset);
    const auto change = [&](qsizetype i) {
        const QList<QVariant> &c = changes.at(i);
        return QStringLiteral("%1 -%2 +%3")
                .arg(c.at(0).value<qsizetype>())
                .arg(c.at(1).toString())
                .arg(c.at(2).value<qsizetype>());
    };

    // A selection typed over: the removal and the insertion, each reported with what went.
    QCOMPARE(document.replace({ { 1, 3, {} }, { 1, 0, u"XY" } }, true), qsizetype(3));
    QCOMPARE(document.text().text(), QStringLiteral("aXYef"));
    QCOMPARE(changes.size(), 2);
    QCOMPARE(change(0), QStringLiteral("1 -bcd +0"));
    QCOMPARE(change(1), QStringLiteral("1 - +2"));

    // Undone in reverse order.
    changes.clear();
    QCOMPARE(document.undo(), qsizetype(4));
    QCOMPARE(changes.size(), 2);
    QCOMPARE(change(0), QStringLiteral("1 -XY +0"));
    QCOMPARE(change(1), QStringLiteral("1 - +3"));

    // Nothing to do: nothing reported.
    changes.clear();
    QCOMPARE(document.replace({ { 2, 0, {} } }, false), qsizetype(-1));
    QCOMPARE(changes.size(), 0);

    document.setText(QStringLiteral("new"));
    QCOMPARE(resets.size(), 1);
    QVERIFY(!document.canUndo());
    QVERIFY(!document.canRedo());
}

QTEST_GUILESS_MAIN(TestEditHistory)
#include "tst_edithistory.moc"
