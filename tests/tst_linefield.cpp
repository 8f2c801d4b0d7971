// SPDX-License-Identifier: MIT
#include "linefield.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using tagwell::ui::LineField;

namespace {

// One keystroke of a script. `text` is what the key types and is handed on as given, so a key that
// should insert needs it: `{ Qt::Key_X, none, "x" }` types an x, while Ctrl+X leaves it empty.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *text = "";
};

using Keys = QList<Key>;

const Qt::KeyboardModifiers none = Qt::NoModifier;
const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Sends to the given box directly, so neither box needs the focus and two boxes can be driven in
// turn with the same key.
void press(QWidget *box, const Key &key)
{
    QTest::sendKeyEvent(QTest::Press, box, key.key, QString::fromUtf8(key.text), key.modifiers);
    QTest::sendKeyEvent(QTest::Release, box, key.key, QString::fromUtf8(key.text), key.modifiers);
}

} // namespace

// Lets a whole key list be a column of test data. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Keys)

class TestLineField : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: init() and cleanup() run around each data row, and a slot
    // ending in `_data` fills the rows for the slot named without it.
    void init();
    void cleanup();

    void keysAsALineEdit_data();
    void keysAsALineEdit();
    void longTextKeptWholeAndShown();
    void mouseSelectsAndPlacesTheInsertionPoint();
    void contextMenuActs();
    void tabSelectsAll();
    void accessibleText();
    void inputMethodComposesThenCommits();
    void dropInsertsWhereDropped();
    void primarySelectionAsALineEdit_data();
    void primarySelectionAsALineEdit();

private:
    // Owns both boxes as child widgets. The two raw pointers below are valid only between init()
    // and cleanup().
    std::unique_ptr<QWidget> m_window;
    LineField *m_field = nullptr;
    // The reference: where a test compares the boxes, what this one does is the expected result,
    // so no positions or texts need to be written down.
    QLineEdit *m_edit = nullptr;
};

// Gives each row new boxes, so no text, selection or undo history carries over. The clipboard
// belongs to the application and does carry over.
void TestLineField::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_field = new LineField(m_window.get());
    m_edit = new QLineEdit(m_window.get());
    layout->addWidget(m_field);
    layout->addWidget(m_edit);
    // Equal widths let the mouse test use the same x in both boxes; 200 pixels is also narrow
    // enough that the long texts must scroll.
    m_field->setFixedWidth(200);
    m_edit->setFixedWidth(200);
    m_window->show();
    // A failure here makes Qt Test skip the row's test function, so the tests can count on a
    // window that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestLineField::cleanup()
{
    m_window.reset();
}

void TestLineField::keysAsALineEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Keys>("keys");

    // Ends by pressing Left with a selection and then without. In "words" (34 characters)
    // Ctrl+Left from the end gives 30, and after the Shift moves Shift+End leaves 30 to 34
    // selected; the first Left then only drops the selection, at 30, and the second goes to 29.
    const Keys moves{
        { Qt::Key_Home, none },  { Qt::Key_Right, none },      { Qt::Key_Right, shift },
        { Qt::Key_Right, ctrl }, { Qt::Key_Right, ctrlShift }, { Qt::Key_Left, none },
        { Qt::Key_End, none },   { Qt::Key_Left, ctrl },       { Qt::Key_Left, ctrlShift },
        { Qt::Key_Left, shift }, { Qt::Key_Home, shift },      { Qt::Key_End, shift },
        { Qt::Key_Left, none },  { Qt::Key_Left, none },       { Qt::Key_Right, none },
    };
    // Undo and redo are mixed in so that the grouping of steps is compared too: whether x and y
    // typed in a row come back in one undo or two is for the line edit to say.
    const Keys edits{
        { Qt::Key_End, none },    { Qt::Key_Backspace, none }, { Qt::Key_Left, none },
        { Qt::Key_Delete, none }, { Qt::Key_X, none, "x" },    { Qt::Key_Y, none, "y" },
        { Qt::Key_Z, ctrl },      { Qt::Key_Z, ctrlShift },    { Qt::Key_Home, none },
        { Qt::Key_Delete, ctrl }, { Qt::Key_End, none },       { Qt::Key_Backspace, ctrl },
        { Qt::Key_Z, ctrl },      { Qt::Key_Z, ctrl },         { Qt::Key_A, ctrl },
        { Qt::Key_Q, none, "q" }, { Qt::Key_Z, ctrl },         { Qt::Key_Home, none },
        { Qt::Key_End, shift },   { Qt::Key_Left, none },      { Qt::Key_Right, shift },
        { Qt::Key_Right, shift }, { Qt::Key_Backspace, none }, { Qt::Key_Z, ctrl },
    };
    // With the empty text there is nothing to cut, so the first paste brings in what an earlier
    // row or program left on the clipboard, the same for both boxes.
    const Keys clipboard{
        { Qt::Key_Home, none },    { Qt::Key_Right, ctrlShift }, { Qt::Key_X, ctrl },
        { Qt::Key_End, none },     { Qt::Key_V, ctrl },          { Qt::Key_A, ctrl },
        { Qt::Key_C, ctrl },       { Qt::Key_End, none },        { Qt::Key_V, ctrl },
        { Qt::Key_Z, ctrl },       { Qt::Key_Y, ctrl },          { Qt::Key_Home, none },
        { Qt::Key_Delete, shift }, { Qt::Key_Insert, shift },
    };
    // Each removing key, taken back: where the insertion point and the selection come back.
    const Keys undos{
        { Qt::Key_Home, none },      { Qt::Key_Delete, none },    { Qt::Key_Delete, none },
        { Qt::Key_End, none },       { Qt::Key_Z, ctrl },         { Qt::Key_Backspace, none },
        { Qt::Key_Backspace, none }, { Qt::Key_Home, none },      { Qt::Key_Z, ctrl },
        { Qt::Key_Left, ctrl },      { Qt::Key_Delete, ctrl },    { Qt::Key_End, none },
        { Qt::Key_Z, ctrl },         { Qt::Key_Backspace, ctrl }, { Qt::Key_Home, none },
        { Qt::Key_Z, ctrl },         { Qt::Key_Right, none },     { Qt::Key_Right, shift },
        { Qt::Key_Right, shift },    { Qt::Key_K, none, "k" },    { Qt::Key_L, none, "l" },
        { Qt::Key_End, none },       { Qt::Key_Z, ctrl },         { Qt::Key_Z, ctrlShift },
        { Qt::Key_Z, ctrl },         { Qt::Key_Y, ctrl },
    };
    // Positions count UTF-16 units, which the marks text puts to use: the first emoji takes two, e
    // with its combining accent two, the thumb with its skin tone four, and the single é one. The
    // 300 w's give word moves no boundary to stop at and overflow the box.
    const struct
    {
        const char *name;
        QString text;
    } texts[] = {
        { "words", QStringLiteral("images/animals and more words here") },
        { "one long word", QString(300, u'w') },
        { "emoji and marks", QStringLiteral("a\U0001F600b e\u0301t\u00e9 \U0001F44D\U0001F3FD z") },
        { "blanks", QStringLiteral("  two  blanks  ") },
        { "empty", QString() },
    };
    // Five texts by four scripts make 20 rows, with names such as "words: moves" that can be
    // picked on the command line.
    for (const auto &t : texts) {
        QTest::addRow("%s: moves", t.name) << t.text << moves;
        QTest::addRow("%s: edits", t.name) << t.text << edits;
        QTest::addRow("%s: clipboard", t.name) << t.text << clipboard;
        QTest::addRow("%s: undo", t.name) << t.text << undos;
    }
}

// Runs both boxes in lockstep and compares after each key, not just at the end, as a later key
// such as Home or Ctrl+A could hide an earlier difference.
void TestLineField::keysAsALineEdit()
{
    QFETCH(QString, text);
    QFETCH(Keys, keys);
    m_field->setText(text);
    m_edit->setText(text);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // Names the failing step, counted from 0: in the moves script index 3 gives "3:
        // Ctrl+Right".
        const QByteArray step = QByteArray::number(i) + ": "
                + QKeySequence(keys[i].key | keys[i].modifiers).toString().toUtf8();
        // The order matters for the clipboard, which both boxes write: the line edit goes second,
        // so a paste in either box reads what the line edit last copied or cut.
        press(m_field, keys[i]);
        press(m_edit, keys[i]);
        QVERIFY2(m_field->text() == m_edit->text(),
                 step + " text " + m_field->text().toUtf8() + " | " + m_edit->text().toUtf8());
        QVERIFY2(m_field->cursorPosition() == m_edit->cursorPosition(),
                 step + " cursor " + QByteArray::number(m_field->cursorPosition()) + " | "
                         + QByteArray::number(m_edit->cursorPosition()));
        QVERIFY2(m_field->selectedText() == m_edit->selectedText(),
                 step + " selection " + m_field->selectedText().toUtf8() + " | "
                         + m_edit->selectedText().toUtf8());
    }
}

// The line edit takes no part here: its default maximum length is 32767, so it would cut this text
// short.
void TestLineField::longTextKeptWholeAndShown()
{
    QString text;
    // Adds 15 characters at a time, so the loop stops at the first multiple of 15 that reaches
    // 1048576: 1048590.
    while (text.size() < 1024 * 1024)
        text += QStringLiteral("images/animals/");
    QGuiApplication::clipboard()->setText(text);
    m_field->setFocus();
    // Pasted rather than set, so the text is an undo step of its own, apart from the q typed
    // later.
    QTest::keyClick(m_field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_field->text(), text);
    QCOMPARE(m_field->cursorPosition(), text.size());
    // The insertion point stays in the box: at the end, the start and the middle.
    const QRect inside = m_field->rect();
    // The rectangle is in the box's own coordinates, so with a text far wider than 200 pixels it
    // lies inside only if the box has scrolled to the insertion point.
    QVERIFY(inside.contains(m_field->inputMethodQuery(Qt::ImCursorRectangle).toRect()));
    QTest::keyClick(m_field, Qt::Key_Home);
    QVERIFY(inside.contains(m_field->inputMethodQuery(Qt::ImCursorRectangle).toRect()));
    m_field->setCursorPosition(text.size() / 2);
    QVERIFY(inside.contains(m_field->inputMethodQuery(Qt::ImCursorRectangle).toRect()));
    QTest::keyClick(m_field, Qt::Key_Q);
    QCOMPARE(m_field->text().size(), text.size() + 1);
    // The q went in at 524295, half of 1048590, which leaves the insertion point at 524296.
    QCOMPARE(m_field->text().at(text.size() / 2), u'q');
    // A click lands on the characters it is drawn over.
    const int before = m_field->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    // Clicks where the insertion point is drawn, which must give the same position back. A hit
    // test that left out the scroll offset would land near the start of the text instead.
    QTest::mouseClick(m_field, Qt::LeftButton, {}, QPoint(before, m_field->height() / 2));
    QCOMPARE(m_field->cursorPosition(), text.size() / 2 + 1);
    // Takes back the q alone; the paste before it has to stay.
    QTest::keyClick(m_field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_field->text(), text);
}

void TestLineField::mouseSelectsAndPlacesTheInsertionPoint()
{
    m_field->setText(QStringLiteral("first second third"));
    m_edit->setText(m_field->text());
    const int y = m_field->height() / 2;
    // A double-click selects the word under it, in either box (each loses its selection with
    // the focus).
    for (const int x : { 4, 40, 60, 90, 150 }) {
        QTest::mouseDClick(m_field, Qt::LeftButton, {}, QPoint(x, y));
        const QString word = m_field->selectedText();
        QTest::mouseDClick(m_edit, Qt::LeftButton, {}, QPoint(x, y));
        QCOMPARE(word, m_edit->selectedText());
    }
    // The loop would also pass if both boxes selected nothing, so this asks for a real selection.
    QTest::mouseDClick(m_field, Qt::LeftButton, {}, QPoint(60, y));
    QVERIFY(!m_field->selectedText().isEmpty());

    QTest::mouseClick(m_field, Qt::LeftButton, {}, QPoint(1, y));
    QCOMPARE(m_field->cursorPosition(), 0);
    // Near the right edge the click has to give the end of the text, position 18.
    QTest::mouseClick(m_field, Qt::LeftButton, {}, QPoint(m_field->width() - 3, y));
    QCOMPARE(m_field->cursorPosition(), m_field->text().size());
    QTest::mousePress(m_field, Qt::LeftButton, {}, QPoint(1, y));
    QTest::mouseMove(m_field, QPoint(60, y));
    QTest::mouseRelease(m_field, Qt::LeftButton, {}, QPoint(60, y));
    // How many characters 60 pixels cover depends on the font, so only the start of the selection
    // is checked.
    QVERIFY(m_field->selectedText().startsWith(QStringLiteral("first")));
    if (QGuiApplication::clipboard()->supportsSelection())
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection),
                 m_field->selectedText());
}

void TestLineField::contextMenuActs()
{
    m_field->setText(QStringLiteral("menu text"));
    m_field->selectAll();
    QString seen;
    // Set up before the event is sent, because the checks come straight after sendEvent(): the
    // menu has to hold that call in its own event loop until this closes it. If no popup is up,
    // `seen` stays empty and the comparison fails.
    QTimer::singleShot(50, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Writes the name with + for enabled and - for disabled. A separator has no name but
        // counts as enabled, hence the bare "+ " entries in the expected string.
        for (QAction *action : menu->actions())
            seen += action->objectName() + (action->isEnabled() ? "+ " : "- ");
        // Looked up among the menu's children, so the action must have the menu as an ancestor. It
        // is triggered before close(), while the menu is still there.
        menu->findChild<QAction *>("edit-cut")->trigger();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            m_field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(m_field, &event);
    QCOMPARE(seen,
             QStringLiteral("edit-undo- edit-redo- + edit-cut+ edit-copy+ edit-paste+ "
                            "edit-delete+ + select-all+ "));
    QCOMPARE(m_field->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("menu text"));
}

void TestLineField::tabSelectsAll()
{
    m_field->setText(QStringLiteral("kept"));
    m_edit->setFocus();
    // Goes back from the line edit to the field because init() creates the field first, which puts
    // it earlier in the tab order.
    QTest::keyClick(m_edit, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), m_field);
    QCOMPARE(m_field->selectedText(), QStringLiteral("kept"));
    // Return, Enter and Escape are the window's, not the box's.
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape }) {
        // A key press a widget ignores is passed on to its parent. The plain window ignores these
        // as well, so the event comes back unaccepted; had the field taken it, it would be
        // accepted.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(m_field, &event);
        QVERIFY2(!event.isAccepted(), qPrintable(QKeySequence(key).toString()));
    }
}

void TestLineField::accessibleText()
{
    m_field->setAccessibleName(QStringLiteral("File location"));
    m_field->setText(QStringLiteral("img/a"));
    // Qt keeps this interface in its own cache, so the test must not delete it; the text
    // interfaces below come from it.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_field);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("File location"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("img/a"));
    QVERIFY(accessible->state().editable);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 5);
    QCOMPARE(text->cursorPosition(), 5);
    // The first argument is the selection's index, and the end is exclusive: 1 to 4 of "img/a" is
    // "mg/".
    text->setSelection(0, 1, 4);
    int start = 0, end = 0;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 4));
    QCOMPARE(m_field->selectedText(), QStringLiteral("mg/"));
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    QVERIFY(editable);
    // Inserts at the given offset and not over the selection: "mg/" is still selected, yet the
    // whole "img/a" remains after the x.
    editable->insertText(0, QStringLiteral("x"));
    QCOMPARE(m_field->text(), QStringLiteral("ximg/a"));
}

void TestLineField::inputMethodComposesThenCommits()
{
    m_field->setText(QStringLiteral("ab"));
    m_field->setFocus();
    m_field->setCursorPosition(1);
    // Text still being composed, placed at the insertion point between a and b. The empty
    // attribute list asks for no special formatting, which lets the picture be compared with plain
    // text.
    QInputMethodEvent composing(QStringLiteral("ni"), {});
    QApplication::sendEvent(m_field, &composing);
    QCOMPARE(m_field->text(), QStringLiteral("ab")); // shown, not yet text
    const QImage shown = m_field->grab().toImage();
    // Drawn as the text would be with it, the insertion point behind it.
    m_field->setText(QStringLiteral("anib"));
    m_field->setCursorPosition(3);
    // An empty event ends the composition; without it "ni" could still be drawn on top of the
    // "anib" just set. The name hides the file's `none` modifier within this function.
    QInputMethodEvent none;
    QApplication::sendEvent(m_field, &none);
    QCOMPARE(m_field->grab().toImage(), shown);
    m_field->setText(QStringLiteral("ab"));
    m_field->setCursorPosition(1);
    QInputMethodEvent commit;
    // One UTF-16 unit, so the insertion point goes from 1 to 2, and a single undo must take it out
    // again.
    commit.setCommitString(QStringLiteral("\u4f60"));
    QApplication::sendEvent(m_field, &commit);
    QCOMPARE(m_field->text(), QStringLiteral("a\u4f60b"));
    QCOMPARE(m_field->cursorPosition(), 2);
    QTest::keyClick(m_field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_field->text(), QStringLiteral("ab"));
}

void TestLineField::dropInsertsWhereDropped()
{
    m_field->setText(QStringLiteral("ab"));
    // The drag events keep only a pointer to this, so it has to outlive both.
    QMimeData data;
    data.setText(QStringLiteral("dropped/"));
    // One pixel from the left edge stands for position 0, so the text should land before "ab",
    // although setText() came last and no click placed the insertion point.
    const QPoint start(1, m_field->height() / 2);
    // Has to come before the drop: QApplication hands a drop to the widget that accepted the
    // drag's enter event.
    QDragEnterEvent enter(start, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(m_field, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(start), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(m_field, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(m_field->text(), QStringLiteral("dropped/ab"));
    QTest::keyClick(m_field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_field->text(), QStringLiteral("ab"));
}

void TestLineField::primarySelectionAsALineEdit_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::newRow("Shift+Right twice")
            << Keys{ { Qt::Key_Home, none }, { Qt::Key_Right, shift }, { Qt::Key_Right, shift } };
    QTest::newRow("Shift+Home") << Keys{ { Qt::Key_End, none }, { Qt::Key_Home, shift } };
    QTest::newRow("Ctrl+Shift+Left") << Keys{ { Qt::Key_End, none }, { Qt::Key_Left, ctrlShift } };
    QTest::newRow("Ctrl+A") << Keys{ { Qt::Key_A, ctrl } };
    // Selects nothing, so the row checks what is left in the primary selection when there is
    // nothing new to offer.
    QTest::newRow("a move without Shift")
            << Keys{ { Qt::Key_Home, none }, { Qt::Key_Right, none } };
}

// What a selection made with the keys offers as the primary selection, beside a line edit.
void TestLineField::primarySelectionAsALineEdit()
{
    QFETCH(const Keys, keys);
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        QSKIP("no primary selection on this platform (run on X11 by e2e_linefield_x11)");
    const QString text = QStringLiteral("images/animals and more");
    const auto primaryAfter = [&](QWidget *box) {
        // A known start for each box. Without it the second box would find the first one's text
        // already there and could pass without offering anything.
        clipboard->setText(QStringLiteral("before"), QClipboard::Selection);
        // The wait for focus lasts up to two seconds and its result is dropped; the keys are sent
        // to the box either way.
        m_window->activateWindow();
        box->setFocus();
        (void)QTest::qWaitFor([&] { return box->hasFocus(); }, 2000);
        // keyClick() works out the text from the key, so `Key::text` is not used here.
        for (const Key &key : keys)
            QTest::keyClick(box, key.key, key.modifiers);
        return clipboard->text(QClipboard::Selection);
    };
    m_field->setText(text);
    m_edit->setText(text);
    // For "Shift+Right twice" both boxes should offer "im", the first two characters.
    const QString expected = primaryAfter(m_edit);
    QCOMPARE(primaryAfter(m_field), expected);
}

// Creates the QApplication the widgets need. The moc file is included below because the Q_OBJECT
// class is defined in a .cpp and not in a header.
QTEST_MAIN(TestLineField)
#include "tst_linefield.moc"
