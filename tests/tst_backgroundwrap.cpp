// SPDX-License-Identifier: MIT
// The code box wrapping a long text again after a resize or a font change: the lines in view at
// once, the rest while keys, moves and edits go on, ending with the lines of a wrap from scratch.

#include "codebox.h"
#include "fixtures.h"
#include "metrics.h"

#include <QClipboard>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

using tagwell::ui::CodeBox;

namespace {

// Tags of names of many lengths, so that every width wraps them differently; a line end after
// every `perParagraph` tags, none for 0. Long enough that the box wraps it in the background.
QString tagCode(int perParagraph, int count = 60000)
{
    QRandomGenerator random(20261225u + quint32(perParagraph));
    QString code;
    code.reserve(qsizetype(count) * 40);
    for (int i = 0; i < count; ++i) {
        code += QStringLiteral("<IMG SRC=\"img/");
        const int length = 1 + int(random.bounded(24));
        for (int c = 0; c < length; ++c)
            code += QChar(u'a' + char16_t(random.bounded(26)));
        code += QStringLiteral(".gif\" > ");
        if (perParagraph > 0 && (i + 1) % perParagraph == 0)
            code += u'\n';
    }
    return code;
}

QList<qsizetype> listOf(const std::vector<qsizetype> &v, qsizetype from = 0, qsizetype to = -1)
{
    if (to < 0 || to > qsizetype(v.size()))
        to = qsizetype(v.size());
    return QList<qsizetype>(v.begin() + from, v.begin() + std::max(from, to));
}

enum class Change { Narrower, Wider, Font };

void apply(CodeBox &box, Change change)
{
    switch (change) {
    case Change::Narrower:
        box.resize(box.width() - 110, box.height());
        break;
    case Change::Wider:
        box.resize(box.width() + 130, box.height());
        break;
    case Change::Font: {
        QFont font = box.font();
        font.setPointSizeF(font.pointSizeF() + 2);
        box.setFont(font);
        break;
    }
    }
}

} // namespace

class TestBackgroundWrap : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void viewRightAtOnce_data();
    void viewRightAtOnce();
    void editsDuringWrap_data();
    void editsDuringWrap();
    void secondChangeDuringWrap_data();
    void secondChangeDuringWrap();
    void cursorMovesDuringWrap_data();
    void cursorMovesDuringWrap();
    void editInLongParagraph_data();
    void editInLongParagraph();

private:
    // The lines in view, from the top one through the one after the last shown, are those of a
    // wrap from scratch.
    void verifyViewWrapped();
    void finishWrap();

    std::unique_ptr<CodeBox> m_box;
};

void TestBackgroundWrap::init()
{
    m_box = std::make_unique<CodeBox>();
    m_box->setFont(tagwell::ui::windowFont());
    m_box->resize(400, 160);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
}

void TestBackgroundWrap::cleanup()
{
    m_box.reset();
}

void TestBackgroundWrap::verifyViewWrapped()
{
    const std::vector<qsizetype> &starts = m_box->lines().lineStarts();
    const std::vector<qsizetype> full = fixtures::fullWrap(*m_box);
    const qsizetype top = m_box->verticalScrollBar()->value();
    // The lines whose tops are in the viewport, and the start of the one after them.
    qsizetype end = top;
    while (end < qsizetype(starts.size())
           && m_box->cursorRectAt(starts[size_t(end)]).top() < m_box->viewport()->height())
        ++end;
    end = std::min(qsizetype(starts.size()), end + 1);
    QVERIFY(end - top > 2);
    const auto first = std::lower_bound(full.begin(), full.end(), starts[size_t(top)]);
    const qsizetype from = first - full.begin();
    QCOMPARE(listOf(starts, top, end), listOf(full, from, from + end - top));
}

void TestBackgroundWrap::finishWrap()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_box->isRewrapping(), 60000);
    if (m_box->lines().lineStarts() != fixtures::fullWrap(*m_box))
        QFAIL("the lines wrapped in the background differ from a wrap from scratch");
}

void TestBackgroundWrap::viewRightAtOnce_data()
{
    QTest::addColumn<double>("where");
    QTest::addColumn<int>("change");
    QTest::newRow("top, narrower") << 0.0 << int(Change::Narrower);
    QTest::newRow("middle, narrower") << 0.5 << int(Change::Narrower);
    QTest::newRow("middle, wider") << 0.5 << int(Change::Wider);
    QTest::newRow("end, narrower") << 1.0 << int(Change::Narrower);
    QTest::newRow("middle, larger font") << 0.5 << int(Change::Font);
    QTest::newRow("end, larger font") << 1.0 << int(Change::Font);
}

void TestBackgroundWrap::viewRightAtOnce()
{
    QFETCH(double, where);
    QFETCH(int, change);
    m_box->setText(tagCode(40));
    const qsizetype pos = qsizetype(where * double(m_box->length()));
    m_box->setSelection(pos, pos);
    QVERIFY(!m_box->isRewrapping());
    QScrollBar *bar = m_box->verticalScrollBar();
    const qsizetype topStart = m_box->lines().lineStart(bar->value());

    apply(*m_box, Change(change));
    QVERIFY(m_box->isRewrapping());
    // The view stays on the same text, the insertion point where it was, and the lines in view
    // are already the right ones.
    QCOMPARE(m_box->lines().lineAt(topStart), qsizetype(bar->value()));
    QCOMPARE(m_box->position(), pos);
    QCOMPARE(m_box->anchor(), pos);
    verifyViewWrapped();
    if (QTest::currentTestFailed())
        return;

    finishWrap();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_box->lines().lineAt(topStart), qsizetype(bar->value()));
    QCOMPARE(bar->maximum() + bar->pageStep(), int(m_box->lines().lineCount()));
}

namespace {

enum class Edit {
    Type,
    LineEnd,
    Backspace,
    DeleteSelection,
    ReplaceSelection,
    LongPaste,
    Undo,
    SetText
};

} // namespace

void TestBackgroundWrap::editsDuringWrap_data()
{
    QTest::addColumn<int>("perParagraph");
    QTest::addColumn<double>("where");
    QTest::addColumn<int>("edit");
    for (const int perParagraph : { 40, 0 }) {
        const char *text = perParagraph ? "paragraphs" : "one paragraph";
        const auto row = [&](const char *name, double where, Edit edit) {
            QTest::addRow("%s, %s", text, name) << perParagraph << where << int(edit);
        };
        row("typed near the start", 0.02, Edit::Type);
        row("typed in the middle", 0.5, Edit::Type);
        row("typed at the end", 1.0, Edit::Type);
        row("line end in the middle", 0.5, Edit::LineEnd);
        row("backspaces near the start", 0.02, Edit::Backspace);
        row("stretch deleted near the start", 0.02, Edit::DeleteSelection);
        row("a third of the text replaced", 0.02, Edit::ReplaceSelection);
        row("long paste near the start", 0.02, Edit::LongPaste);
        row("long paste in the middle", 0.5, Edit::LongPaste);
        row("undo in the middle", 0.5, Edit::Undo);
    }
    QTest::newRow("text replaced") << 40 << 0.5 << int(Edit::SetText);
}

void TestBackgroundWrap::editsDuringWrap()
{
    QFETCH(int, perParagraph);
    QFETCH(double, where);
    QFETCH(int, edit);
    // One paragraph wraps faster than many: more of it, that the wrap is still going on at the
    // second edit.
    const QString code = tagCode(perParagraph, perParagraph > 0 ? 60000 : 120000);
    m_box->setText(code);
    const qsizetype pos = qsizetype(where * double(code.size()));
    m_box->setSelection(pos, pos);
    QString expected = code;
    if (Edit(edit) == Edit::Undo)
        QTest::keyClicks(m_box.get(), QStringLiteral("xyz"));

    apply(*m_box, Change::Narrower);
    const QString pasted = tagCode(0, 400);
    // Twice: once before the wrap took any line, and once after it took some, which for an edit
    // near the start comes where the lines are wrapped already; the second edit comes before the
    // thread that wraps the rest is done (a wrap from scratch would take longer).
    for (int round = 0; round < 2; ++round) {
        QVERIFY(m_box->isRewrapping());
        const qsizetype at = m_box->position();
        qsizetype cursor = at;
        switch (Edit(edit)) {
        case Edit::Type:
            QTest::keyClicks(m_box.get(), QStringLiteral("abc"));
            expected.insert(at, QStringLiteral("abc"));
            cursor = at + 3;
            break;
        case Edit::LineEnd:
            QTest::keyClick(m_box.get(), Qt::Key_Return);
            expected.insert(at, u'\n');
            cursor = at + 1;
            break;
        case Edit::Backspace:
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(m_box.get(), Qt::Key_Backspace);
            expected.remove(at - 3, 3);
            cursor = at - 3;
            break;
        case Edit::DeleteSelection: {
            const qsizetype end = at + 20000;
            m_box->setSelection(at, end);
            QTest::keyClick(m_box.get(), Qt::Key_Delete);
            expected.remove(at, end - at);
            break;
        }
        case Edit::ReplaceSelection: {
            const qsizetype end = at + code.size() * 3 / 10;
            m_box->setSelection(at, end);
            QTest::keyClicks(m_box.get(), QStringLiteral("q"));
            expected.replace(at, end - at, QStringLiteral("q"));
            cursor = at + 1;
            break;
        }
        case Edit::LongPaste:
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keySequence(m_box.get(), QKeySequence::Paste);
            expected.insert(at, pasted);
            cursor = at + pasted.size();
            break;
        case Edit::Undo:
            if (round == 0) {
                QTest::keySequence(m_box.get(), QKeySequence::Undo);
                cursor = at - 3;
            } else {
                QTest::keySequence(m_box.get(), QKeySequence::Redo);
                expected.insert(at, QStringLiteral("xyz"));
                cursor = at + 3;
            }
            break;
        case Edit::SetText:
            expected = code.left(code.size() / 2);
            m_box->setText(expected);
            cursor = 0;
            break;
        }
        QCOMPARE(m_box->position(), cursor);
        if (m_box->text() != expected)
            QFAIL("the edit during the wrap acted on other text");
        if (Edit(edit) == Edit::SetText) {
            QVERIFY(!m_box->isRewrapping());
            break;
        }
        if (round == 0)
            QTest::qWait(16);
    }
    if (Edit(edit) != Edit::SetText) {
        // The lines around the edit are wrapped at once, also in a paragraph as long as the
        // text.
        const qsizetype line = m_box->lines().lineAt(m_box->position());
        const std::vector<qsizetype> full = fixtures::fullWrap(*m_box);
        const qsizetype fullLine =
                std::upper_bound(full.begin(), full.end(), m_box->position()) - full.begin() - 1;
        if (perParagraph > 0 || where < 0.1)
            QCOMPARE(m_box->lines().lineStart(line), full[size_t(fullLine)]);
    }
    finishWrap();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_box->text(), expected);
}

void TestBackgroundWrap::secondChangeDuringWrap_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("narrower, then wider") << int(Change::Narrower) << int(Change::Wider);
    QTest::newRow("narrower, then a larger font") << int(Change::Narrower) << int(Change::Font);
    QTest::newRow("a larger font, then narrower") << int(Change::Font) << int(Change::Narrower);
}

void TestBackgroundWrap::secondChangeDuringWrap()
{
    QFETCH(int, first);
    QFETCH(int, second);
    m_box->setText(tagCode(40));
    const qsizetype pos = m_box->length() / 3;
    m_box->setSelection(pos, pos);
    apply(*m_box, Change(first));
    QVERIFY(m_box->isRewrapping());
    QTest::qWait(16);
    QVERIFY(m_box->isRewrapping());
    apply(*m_box, Change(second));
    QVERIFY(m_box->isRewrapping());
    verifyViewWrapped();
    if (QTest::currentTestFailed())
        return;
    finishWrap();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_box->position(), pos);
}

void TestBackgroundWrap::cursorMovesDuringWrap_data()
{
    QTest::addColumn<double>("where");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("to the end") << 0.0 << QKeySequence(QKeySequence::MoveToEndOfDocument);
    QTest::newRow("to the start") << 1.0 << QKeySequence(QKeySequence::MoveToStartOfDocument);
    QTest::newRow("page down") << 0.5 << QKeySequence(Qt::Key_PageDown);
    QTest::newRow("line up") << 0.5 << QKeySequence(Qt::Key_Up);
}

void TestBackgroundWrap::cursorMovesDuringWrap()
{
    QFETCH(double, where);
    QFETCH(QKeySequence, keys);
    m_box->setText(tagCode(40));
    const qsizetype pos = qsizetype(where * double(m_box->length()));
    m_box->setSelection(pos, pos);
    // From a box this wide the lines not yet wrapped again are much longer than the new ones.
    m_box->resize(700, m_box->height());
    QTRY_VERIFY_WITH_TIMEOUT(!m_box->isRewrapping(), 60000);
    apply(*m_box, Change::Narrower);
    apply(*m_box, Change::Narrower);
    apply(*m_box, Change::Narrower);
    QVERIFY(m_box->isRewrapping());
    QTest::keySequence(m_box.get(), keys);
    const qsizetype moved = m_box->position();
    QVERIFY(moved != pos);
    const QRect viewport = m_box->viewport()->rect();
    QVERIFY(viewport.contains(m_box->cursorRectAt(moved).topLeft()));
    verifyViewWrapped();
    if (QTest::currentTestFailed())
        return;
    // The lines wrapped later leave the insertion point in view.
    finishWrap();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_box->position(), moved);
    QVERIFY(viewport.contains(m_box->cursorRectAt(moved).topLeft()));
}

void TestBackgroundWrap::editInLongParagraph_data()
{
    QTest::addColumn<double>("where");
    QTest::addColumn<int>("edit");
    QTest::newRow("backspaces near the start") << 0.02 << int(Edit::Backspace);
    QTest::newRow("typed near the start") << 0.02 << int(Edit::Type);
    QTest::newRow("typed in the middle") << 0.5 << int(Edit::Type);
    QTest::newRow("typed at the end") << 1.0 << int(Edit::Type);
    QTest::newRow("stretch deleted near the start") << 0.02 << int(Edit::DeleteSelection);
    QTest::newRow("long paste near the start") << 0.02 << int(Edit::LongPaste);
    QTest::newRow("line end near the start") << 0.02 << int(Edit::LineEnd);
}

// A paragraph is shaped in pieces counted from its start, and an edit moves every boundary
// between pieces after it, where kerning stops: far after the edit a line may break otherwise
// than before. The lines after the edit are wrapped again in the background, to the same lines
// as a wrap from scratch.
void TestBackgroundWrap::editInLongParagraph()
{
    QFETCH(double, where);
    QFETCH(int, edit);
    // Tags enough for a few hundred pieces, at a width where some of their boundaries fall in
    // kerned pairs at a line's end.
    const QString code = tagCode(0, 10000);
    m_box->setText(code);
    m_box->resize(m_box->width() - 90, m_box->height());
    finishWrap();
    if (QTest::currentTestFailed())
        return;
    const qsizetype pos = qsizetype(where * double(code.size()));
    m_box->setSelection(pos, pos);
    QString expected = code;
    switch (Edit(edit)) {
    case Edit::Backspace:
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(m_box.get(), Qt::Key_Backspace);
        expected.remove(pos - 6, 6);
        break;
    case Edit::Type:
        QTest::keyClicks(m_box.get(), QStringLiteral("ab"));
        expected.insert(pos, QStringLiteral("ab"));
        break;
    case Edit::DeleteSelection:
        m_box->setSelection(pos, pos + 777);
        QTest::keyClick(m_box.get(), Qt::Key_Delete);
        expected.remove(pos, 777);
        break;
    case Edit::LongPaste: {
        const QString pasted = tagCode(0, 400);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keySequence(m_box.get(), QKeySequence::Paste);
        expected.insert(pos, pasted);
        break;
    }
    case Edit::LineEnd:
        QTest::keyClick(m_box.get(), Qt::Key_Return);
        expected.insert(pos, u'\n');
        break;
    default:
        QFAIL("no such edit");
    }
    if (m_box->text() != expected)
        QFAIL("the edit acted on other text");
    // The lines in view, around the edit, are right at once.
    verifyViewWrapped();
    if (QTest::currentTestFailed())
        return;
    finishWrap();
}

QTEST_MAIN(TestBackgroundWrap)
#include "tst_backgroundwrap.moc"
