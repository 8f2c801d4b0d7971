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
