// SPDX-License-Identifier: MIT
// The code box's document without a widget: which edits merge into one undo step, where undo
// and redo leave the insertion point, a run written in place as one step that keeps no copy,
// and the changes the document reports.
#include "textdocument.h"

#include <QSignalSpy>
#include <QTest>

using tagwell::ui::TextDocument;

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
    void keepsLatin1InBytes_data();
    void keepsLatin1InBytes();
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

void TestEditHistory::keepsLatin1InBytes_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<std::vector<Edit>>("edits");
    // Whether the text is held a byte a character after the edits, after undoing them all and
    // after redoing them, and after a run of Latin-1 written in.
    QTest::addColumn<bool>("latin1");

    QTest::newRow("typing and deleting Latin-1")
            << QStringLiteral("abc\u00E9")
            << std::vector<Edit>{ { 4, 0, "\u00FF" }, { 2, 1, {} }, { 0, 0, "x" }, { 1, 2, {} } }
            << true;
    QTest::newRow("a selection replaced, line ends")
            << QStringLiteral("one\ntwo") << std::vector<Edit>{ { 1, 4, "\u00E0\n", true } }
            << true;
    QTest::newRow("a wider character typed")
            << QStringLiteral("abc") << std::vector<Edit>{ { 1, 0, "\u0100" }, { 1, 1, {} } }
            << false;
    QTest::newRow("a wider text to start with")
            << QStringLiteral("a\U0001F600b") << std::vector<Edit>{ { 1, 2, {} } } << false;
}

// The form only widens for a character that needs it: removals, undo and redo of Latin-1 text
// keep it in bytes, and a Latin-1 run reads back in either form.
void TestEditHistory::keepsLatin1InBytes()
{
    QFETCH(const QString, initial);
    QFETCH(const std::vector<Edit>, edits);
    QFETCH(const bool, latin1);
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
    QCOMPARE(document.text().isLatin1(), latin1);
    while (document.canUndo())
        QVERIFY(document.undo() >= 0);
    QCOMPARE(document.text().text(), initial);
    while (document.canRedo())
        QVERIFY(document.redo() >= 0);
    QCOMPARE(document.text().text(), reference);
    QCOMPARE(document.text().isLatin1(), latin1);

    const QByteArray run = "<IMG SRC=\"\xE9t\xE9.gif\" > ";
    QCOMPARE(document.writeLatin1Run(1, 0, run.size(),
                                     [&](char *out) { std::copy(run.begin(), run.end(), out); }),
             1 + run.size());
    QCOMPARE(document.text().text(), reference.insert(1, QString::fromLatin1(run)));
    QCOMPARE(document.text().isLatin1(), latin1);
    QCOMPARE(document.undo(), qsizetype(1));
    QCOMPARE(document.text().text(), reference.remove(1, run.size()));
}

void TestEditHistory::keepsOneBlockInBytes_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<std::vector<Edit>>("edits");
    // Whether the text is held a byte a character after the edits, after undoing and redoing
    // them, and after a run of Cyrillic written in.
    QTest::addColumn<bool>("oneByte");

    QTest::newRow("typing and deleting Cyrillic")
            << QStringLiteral("ab\u043A")
            << std::vector<Edit>{ { 3, 0, "\u0436" }, { 1, 1, {} }, { 0, 0, "\u0401x" } } << true;
    QTest::newRow("a selection replaced with Cyrillic and a line end")
            << QStringLiteral("one\ntwo") << std::vector<Edit>{ { 1, 4, "\u0430\n", true } }
            << true;
    QTest::newRow("Greek typed into Cyrillic")
            << QStringLiteral("\u043A") << std::vector<Edit>{ { 1, 0, "\u03B1" } } << false;
    QTest::newRow("Latin-1 typed into Cyrillic")
            << QStringLiteral("\u043A") << std::vector<Edit>{ { 0, 0, "\u00E9" } } << false;
}

// Typing, undo and redo of text of one block keep it in bytes; a character of another block
// turns it into UTF-16, and either reads back exact.
void TestEditHistory::keepsOneBlockInBytes()
{
    QFETCH(const QString, initial);
    QFETCH(const std::vector<Edit>, edits);
    QFETCH(const bool, oneByte);
    TextDocument document;
    document.setText(initial);
    QVERIFY(document.text().isOneByte());
    QString reference = initial;
    for (const Edit &edit : edits) {
        const QAnyStringView insert = edit.insert.isEmpty() ? QAnyStringView() : edit.insert;
        QVERIFY(document.replace({ { edit.pos, edit.removeLength, insert } }, edit.block) >= 0);
        reference.remove(edit.pos, edit.removeLength).insert(edit.pos, edit.insert);
    }
    QCOMPARE(document.text().text(), reference);
    QCOMPARE(document.text().isOneByte(), oneByte);
    while (document.canUndo())
        QVERIFY(document.undo() >= 0);
    QCOMPARE(document.text().text(), initial);
    while (document.canRedo())
        QVERIFY(document.redo() >= 0);
    QCOMPARE(document.text().text(), reference);
    QCOMPARE(document.text().isOneByte(), oneByte);

    // "<IMG SRC="картинка.gif" > ", a byte a character.
    const QString tag =
            QStringLiteral("<IMG SRC=\"\u043A\u0430\u0440\u0442\u0438\u043D\u043A\u0430.gif\" > ");
    QCOMPARE(document.writeLatin1Run(
                     1, 0, tag.size(),
                     [&](char *out) {
                         for (const QChar c : tag)
                             *out++ = char(c.unicode() < 0x80 ? c.unicode() : c.unicode() - 0x380);
                     },
                     0x400),
             1 + tag.size());
    QCOMPARE(document.text().text(), reference.insert(1, tag));
    QCOMPARE(document.text().isOneByte(), oneByte);
    QCOMPARE(document.undo(), qsizetype(1));
    QCOMPARE(document.text().text(), reference.remove(1, tag.size()));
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
