// SPDX-License-Identifier: MIT
// The code box as a screen reader sees it: its text interface, the units (characters, words,
// sentences, visual lines, paragraphs) against a QPlainTextEdit with the same text, font and
// width, and the events it sends, each of the class its type requires and together telling a
// listener every change of the text.
#include "codebox.h"
#include "fixtures.h"
#include "metrics.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

#include <vector>

using namespace tagwell::ui;
using fixtures::makePlainBox;

namespace {

// Sends the press and then the release through sendEvent, which delivers synchronously, so what
// the key does directly has happened by the time this returns. The event goes straight to the
// widget and does not depend on which window has the focus. A letter needs both its key and its
// text, as Qt::Key_X with "x"; keys such as Home pass no text.
void sendKey(QWidget *widget, Qt::Key key, const QString &text = {},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &release);
}

// Builds the same text for the same count on every run, with no line end in it, so the result is
// one paragraph. A picture tag with its trailing space is 36 characters and a break tag with its
// space 5, so four pictures and their break make 149.
QString tagRun(int count)
{
    QString run;
    for (int i = 0; i < count; ++i) {
        // The factor 7919 scatters the numbers while keeping them repeatable: 000000, 007919,
        // 015838 and so on. It shares no divisor with 1000000, so no number comes twice within a
        // run. The product is an int and fits for i up to 271181, far above the 30000 pictures
        // that the longest run here has.
        run += QStringLiteral("<IMG SRC=\"img/picture %1.gif\" > ")
                       .arg(i * 7919 % 1000000, 6, 10, QChar(u'0'));
        // The break comes after the fourth, eighth and every further fourth picture, so a run of 3
        // has none and a run of 14 has three.
        if (i % 4 == 3)
            run += QStringLiteral("<BR> ");
    }
    return run;
}

// Whether an event is of the class that its type stands for: the bridge to screen readers casts
// it to that class.
bool ofItsClass(QAccessibleEvent *event)
{
    // The type is only a number set on the event, while the cast looks at the object itself, so an
    // event built as the plain base class with one of these types is found out.
    switch (event->type()) {
    case QAccessible::TextInserted:
        return dynamic_cast<QAccessibleTextInsertEvent *>(event) != nullptr;
    case QAccessible::TextRemoved:
        return dynamic_cast<QAccessibleTextRemoveEvent *>(event) != nullptr;
    case QAccessible::TextUpdated:
        return dynamic_cast<QAccessibleTextUpdateEvent *>(event) != nullptr;
    // The insert, remove, update and selection events derive from the cursor event too, so this
    // holds for any event from which a cursor position can be read.
    case QAccessible::TextCaretMoved:
        return dynamic_cast<QAccessibleTextCursorEvent *>(event) != nullptr;
    case QAccessible::TextSelectionChanged:
        return dynamic_cast<QAccessibleTextSelectionEvent *>(event) != nullptr;
    case QAccessible::ValueChanged:
        return dynamic_cast<QAccessibleValueChangeEvent *>(event) != nullptr;
    case QAccessible::StateChanged:
        return dynamic_cast<QAccessibleStateChangeEvent *>(event) != nullptr;
    case QAccessible::TableModelChanged:
        return dynamic_cast<QAccessibleTableModelChangeEvent *>(event) != nullptr;
    // Types not listed above are let through unchecked; Listener::take reads no further data from
    // them either.
    default:
        return true;
    }
}

// What a listener learns from the events of one widget: the text as the events tell it, where
// the caret is, how many times the selection changed, and what was wrong with them.
struct Listener
{
    QObject *watched = nullptr;
    // Starts empty and is changed only by events, so it can be compared with the widget's text
    // only if the widget was empty when listening began. The test that compares texts therefore
    // starts with an empty box; the one that counts selection events starts with a filled box and
    // does not look at this field.
    QString text;
    // Stays -1 until the first caret event, which tells "nothing told yet" from a caret at offset
    // 0.
    int caret = -1;
    int selectionChanges = 0;
    // Gathered instead of checked on the spot, because events arrive in the middle of a change;
    // the test reads the list once the action is over.
    QStringList faults;

    void take(QAccessibleEvent *event)
    {
        if (event->object() != watched)
            return;
        // Has to come before the switch: the static casts there are valid only for an event of the
        // right class. An event that fails is recorded and not applied.
        if (!ofItsClass(event)) {
            faults.append(QStringLiteral("event %1 not of its class").arg(int(event->type())));
            return;
        }
        // Checks the removed text against what the earlier events built up. Near the end mid()
        // gives a shorter string, so a removal that runs past the end is a fault as well.
        const auto remove = [&](int pos, const QString &removed) {
            if (text.mid(pos, removed.size()) != removed)
                faults.append(QStringLiteral("removed \"%1\" at %2, not what was there")
                                      .arg(removed)
                                      .arg(pos));
            // Removes the told length even after a mismatch, so that the replay goes on with the
            // following events.
            text.remove(pos, removed.size());
        };
        switch (event->type()) {
        case QAccessible::TextInserted: {
            auto *insert = static_cast<QAccessibleTextInsertEvent *>(event);
            text.insert(insert->changePosition(), insert->textInserted());
            break;
        }
        case QAccessible::TextRemoved: {
            auto *removal = static_cast<QAccessibleTextRemoveEvent *>(event);
            remove(removal->changePosition(), removal->textRemoved());
            break;
        }
        // The removal goes first, as both parts share one position. In "abc", an update at 1 from
        // "b" to "XY" gives "ac" and then "aXYc"; inserting first would compare "b" with the new
        // text.
        case QAccessible::TextUpdated: {
            auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
            remove(update->changePosition(), update->textRemoved());
            text.insert(update->changePosition(), update->textInserted());
            break;
        }
        case QAccessible::TextCaretMoved:
            caret = static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition();
            break;
        // Only the number of events counts here; the range that the event carries is not read.
        case QAccessible::TextSelectionChanged:
            ++selectionChanges;
            break;
        default:
            break;
        }
    }
};

// Global because the update handler is a plain function and cannot carry a pointer to the running
// test. The entries point to local variables of a test, so the list must be emptied before these
// go out of scope.
std::vector<Listener *> listeners;

void listen(QAccessibleEvent *event)
{
    for (Listener *listener : listeners)
        listener->take(event);
}

// A unit as an interface gives it.
struct Unit
{
    QString text;
    // The range is half open, from start up to but not including end. A default Unit, with no text
    // and the range [0, 0), also stands for the answer when there is no unit before the first.
    int start = 0;
    int end = 0;
    // Compares text, start and end, so the same word found at another offset counts as a different
    // unit.
    bool operator==(const Unit &) const = default;
};

enum class Side { At, Before, After };

// Puts the three calls of the interface behind one, so that the same question can be put to the
// code box and to the plain text editor in a loop.
Unit unitOf(QAccessibleTextInterface *text, Side side, int offset,
            QAccessible::TextBoundaryType type)
{
    Unit unit;
    switch (side) {
    case Side::At:
        unit.text = text->textAtOffset(offset, type, &unit.start, &unit.end);
        break;
    case Side::Before:
        unit.text = text->textBeforeOffset(offset, type, &unit.start, &unit.end);
        break;
    case Side::After:
        unit.text = text->textAfterOffset(offset, type, &unit.start, &unit.end);
        break;
    }
    // The code box gives a line end within a paragraph (Shift+Return) as "\n", as its text().
    unit.text.replace(QChar::LineSeparator, u'\n');
    // Replacing the separator swaps one character for one, so start and end still fit the text.
    return unit;
}

// Shows the range next to the text, since two units may differ only in their offsets.
QString describe(const Unit &unit)
{
    return QStringLiteral("[%1, %2) \"%3\"").arg(unit.start).arg(unit.end).arg(unit.text);
}

} // namespace

class TestCodeBoxAccessible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textInterface();
    // Qt Test finds this by its _data suffix and runs the test of the same name once for each row
    // it adds.
    void unitsAsInPlainTextEdit_data();
    void unitsAsInPlainTextEdit();
    void lineOfAMillionCharacterParagraph();
    void eventsTellEveryChange();
    void selectionEventsAsInPlainTextEdit();

private:
    [[nodiscard]] bool bridgeActive() const;
    // Both boxes, side by side, with the same text.
    void showPair(const QString &text, int width = 233);
    // Both widgets are owned here and live until the next showPair() replaces them or the test
    // object is destroyed. Interfaces and references obtained from them must not be used after
    // that.
    std::unique_ptr<QPlainTextEdit> m_plain;
    std::unique_ptr<CodeBox> m_box;
};

// Qt Test runs this once before the other tests, so the handler is in place for all of them. While
// no listener is registered, listen() has nothing to do.
void TestCodeBoxAccessible::initTestCase()
{
    // The events go to the listeners here, not to the bridge.
    QAccessible::installUpdateHandler(listen);
}

bool TestCodeBoxAccessible::bridgeActive() const
{
    // The box sends events only while a bridge to screen readers is active, which the platform
    // starts (on X11 with an accessibility bus; accessibility.sh --run provides one). It comes
    // up once the bus has answered.
    const bool required = qEnvironmentVariableIsSet("TAGWELL_A11Y_BRIDGE");
    // With the variable set, waits up to 20 seconds for the bridge; without it, the timeout is 0
    // and the present state is taken. The callers turn a false result into a failure in the first
    // case and into a skip in the second.
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, required ? 20000 : 0);
}

void TestCodeBoxAccessible::showPair(const QString &text, int width)
{
    const QSize size(width, 97);
    // Visual lines break at the same places only if font and width agree, so both boxes get the
    // same of each before they are shown.
    m_plain = makePlainBox(windowFont(), size);
    m_box = std::make_unique<CodeBox>();
    m_box->setFont(windowFont());
    m_box->resize(size);
    m_plain->show();
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_plain.get()));
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    // The text is set after both windows are exposed, when they have their final size.
    m_plain->setPlainText(text);
    m_box->setText(text);
}

void TestCodeBoxAccessible::textInterface()
{
    // The offsets below count on this text: "first" is 0 to 4, the space 5, "line" 6 to 9, the
    // line end 10 and "second" 11 to 16, which makes 17 characters.
    showPair(QStringLiteral("first line\nsecond"));
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(m_box.get());
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::EditableText);
    QVERIFY(box->state().multiLine);
    QVERIFY(box->state().editable);
    QCOMPARE(box->text(QAccessible::Value), m_box->text());

    QAccessibleTextInterface *text = box->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 17);
    // The end offset is exclusive, so 6 to 13 takes "line", the line end and the first two letters
    // of "second".
    QCOMPARE(text->text(6, 13), QStringLiteral("line\nse"));
    // The first argument is the index of the selection. Offsets 2 to 8 run from the "r" of "first"
    // to the "i" of "line".
    text->setSelection(0, 2, 8);
    QCOMPARE(m_box->selectedText(), QStringLiteral("rst li"));
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    QCOMPARE(start, 2);
    QCOMPARE(end, 8);
    QCOMPARE(text->selectionCount(), 1);
    // Placing the caret must also drop the selection made above, hence the count of 0 below.
    text->setCursorPosition(12);
    QCOMPARE(text->cursorPosition(), 12);
    QCOMPARE(text->selectionCount(), 0);

    // Character rectangles are on the screen, one after another, and lead back to their offset.
    const QRect first = text->characterRect(0);
    const QRect second = text->characterRect(1);
    const QRect onNextLine = text->characterRect(12);
    QVERIFY(!first.isEmpty());
    // QRect::right() is the last pixel inside, so a neighbour that touches starts at right() + 1.
    // With first ending at pixel 16, the next character would start at 17, and the check accepts
    // anything from 15 on.
    QVERIFY(second.left() >= first.right() - 1);
    QVERIFY(onNextLine.top() >= first.bottom());
    // Offset 12 is in the second paragraph. Its rectangle must lie within the viewport in screen
    // coordinates, which fails if the interface answers in widget coordinates.
    QVERIFY(QRect(m_box->viewport()->mapToGlobal(QPoint(0, 0)), m_box->viewport()->size())
                    .contains(onNextLine));
    QCOMPARE(text->offsetAtPoint(text->characterRect(13).center()), 13);

    QAccessibleEditableTextInterface *editable = box->editableTextInterface();
    QVERIFY(editable);
    // The three edits build on each other: the insertion puts three characters in front, the
    // deletion takes the same three away, and the replacement of 0 to 5 turns "first" into "1st".
    editable->insertText(0, QStringLiteral(">> "));
    QCOMPARE(m_box->text(), QStringLiteral(">> first line\nsecond"));
    editable->deleteText(0, 3);
    QCOMPARE(m_box->text(), QStringLiteral("first line\nsecond"));
    editable->replaceText(0, 5, QStringLiteral("1st"));
    QCOMPARE(m_box->text(), QStringLiteral("1st line\nsecond"));
}

void TestCodeBoxAccessible::unitsAsInPlainTextEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    // The boundary travels as an int and is cast back to its enum in the test.
    QTest::addColumn<int>("boundary");
    struct Text
    {
        const char *name;
        QString text;
        int width;
    };
    // Each text strains another rule: wrapping, words with no place to break, empty paragraphs,
    // sentence ends, separators, and scripts with right-to-left runs. The emoji take two QChars
    // each and the letters with U+0301 are a base and a combining mark, so some offsets fall
    // inside a character.
    const Text texts[] = {
        { "tags", tagRun(14), 233 },
        { "tags, narrow", tagRun(6), 97 },
        { "a word longer than a line",
          QString(70, u'w') + QStringLiteral(" x ") + QString(90, u'y'), 120 },
        { "paragraphs, empty ones and blanks",
          QStringLiteral("\n  first paragraph, two lines  of it at this width   \n\n\nlast \n"),
          150 },
        { "sentences",
          QStringLiteral("One sentence. Another one!  A third? yes, lower case. \"Quoted.\" "
                         "End\nNew paragraph. Its end."),
          233 },
        { "word separators",
          QStringLiteral("a.b,c  --  d\t e(f)g <IMG SRC=\"x.gif\" > ~|\\ 'q'\n  x.."), 233 },
        { "several scripts",
          QStringLiteral("café Ελληνικά Кириллица العربية اسم עברית 日本語の名前 हिन्दी नाम "
                         "😀 🎉 e\u0301te\u0301"),
          150 },
        { "a line end within a paragraph", QStringLiteral("ab cd\u2028ef gh\u2028\u2028ij"), 233 },
    };
    const std::pair<const char *, QAccessible::TextBoundaryType> boundaries[] = {
        { "characters", QAccessible::CharBoundary },      { "words", QAccessible::WordBoundary },
        { "sentences", QAccessible::SentenceBoundary },   { "lines", QAccessible::LineBoundary },
        { "paragraphs", QAccessible::ParagraphBoundary }, { "whole text", QAccessible::NoBoundary },
    };
    // Every text is paired with every boundary, 8 by 6, which gives 48 rows with names such as
    // "tags, words".
    for (const Text &t : texts) {
        for (const auto &[name, boundary] : boundaries) {
            QTest::addRow("%s, %s", t.name, name) << t.text << t.width << int(boundary);
        }
    }
}

void TestCodeBoxAccessible::unitsAsInPlainTextEdit()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, boundary);
    const auto type = QAccessible::TextBoundaryType(boundary);
    showPair(text, width);
    QAccessibleTextInterface *box =
            QAccessible::queryAccessibleInterface(m_box.get())->textInterface();
    QAccessibleTextInterface *plain =
            QAccessible::queryAccessibleInterface(m_plain.get())->textInterface();
    QVERIFY(box);
    QVERIFY(plain);
    // The offsets of the two interfaces can be compared only if both count the characters alike.
    QCOMPARE(box->characterCount(), plain->characterCount());
    // The last offset is the one behind the final character, where the caret can stand too, so it
    // is asked for as well.
    for (int offset = 0; offset <= text.size(); ++offset) {
        // At comes first for a reason: the expectations for Before and After rest on the box's own
        // unit at the offset, and at this point that unit has already been compared with the plain
        // text editor's.
        for (const Side side : { Side::At, Side::Before, Side::After }) {
            // Before the first unit and after the last there is none, and the box answers with
            // nothing; the plain text editor's interface answers with the unit at the offset
            // again (warning of a cursor moved to -1 before the first), so that a reader
            // stepping on by it would never leave the last line.
            const Unit at = unitOf(box, Side::At, offset, type);
            const Unit ours = unitOf(box, side, offset, type);
            Unit expected;
            // A unit that reaches the end has none after it, so an empty one at the end is
            // expected. If it also starts at 0, as the whole text does, neither branch applies for
            // Before, and the default Unit with [0, 0) stays.
            if (side == Side::After && at.end == text.size())
                expected = Unit{ QString(), int(text.size()), int(text.size()) };
            else if (side != Side::Before || at.start > 0)
                expected = unitOf(plain, side, offset, type);
            const QString what =
                    QStringLiteral("%1 offset %2: %3 where the plain text editor gives %4")
                            .arg(side == Side::At               ? QStringLiteral("at")
                                         : side == Side::Before ? QStringLiteral("before")
                                                                : QStringLiteral("after"))
                            .arg(offset)
                            .arg(describe(ours), describe(expected));
            QVERIFY2(ours == expected, qPrintable(what));
        }
    }
}

void TestCodeBoxAccessible::lineOfAMillionCharacterParagraph()
{
    // The code of a large folder is one paragraph: a screen reader asking for the current line
    // gets that line, not the paragraph.
    QString text = tagRun(30000);
    // The boxes are shown empty and only the code box gets the long text, so the plain text editor
    // never has to lay it out.
    showPair(QString());
    m_box->setText(text);
    QAccessibleTextInterface *box =
            QAccessible::queryAccessibleInterface(m_box.get())->textInterface();
    // 30000 pictures and 7500 breaks make 1117500 characters, so this guards the size that the
    // test is about should tagRun() change.
    QVERIFY(text.size() > 1000000);
    // The start, the middle and the last character, so that a line far from the beginning is
    // checked as well as the first one.
    for (const int offset : { 0, int(text.size() / 2), int(text.size() - 1) }) {
        int start = -1;
        int end = -1;
        const QString line = box->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        QVERIFY2(start <= offset && offset <= end, qPrintable(QString::number(offset)));
        // Far more than fits in a line at the default width of 233, yet far less than the
        // paragraph, so an answer with the whole paragraph fails.
        QVERIFY2(end - start < 100, qPrintable(QStringLiteral("%1 characters").arg(end - start)));
        QCOMPARE(line, text.mid(start, end - start));
        const auto lineIndex = m_box->lines().lineAt(offset);
        // The line must also start where the box's own line layout puts it, so the interface and
        // the display agree on what a line is.
        QCOMPARE(start, m_box->lines().lineStart(lineIndex));
    }
}

void TestCodeBoxAccessible::eventsTellEveryChange()
{
    if (!bridgeActive()) {
        if (qEnvironmentVariableIsSet("TAGWELL_A11Y_BRIDGE"))
            QFAIL("no accessibility bridge came up");
        QSKIP("no accessibility bridge on this platform: tst_codeboxaccessible_bridge runs this");
    }
    // The box is empty when listening starts, as the listener's text is.
    showPair(QString());
    CodeBox &box = *m_box;
    Listener listener;
    listener.watched = &box;
    listeners = { &listener };
    // Clears the list on every way out, also when a failed check returns early. It is declared
    // after the listener and so runs before the listener is destroyed.
    const auto guard = qScopeGuard([] { listeners.clear(); });
    QAccessibleEditableTextInterface *editable =
            QAccessible::queryAccessibleInterface(&box)->editableTextInterface();

    // The order matters, as each action starts from the state that the one before left:
    // Shift+Right makes the selection that is typed over, and "cut" puts on the clipboard what
    // "paste" brings back.
    const std::pair<const char *, std::function<void()>> actions[] = {
        { "set text", [&] { box.setText(QStringLiteral("first line\nsecond")); } },
        { "select", [&] { box.setSelection(2, 8); } },
        { "set text over a selection", [&] { box.setText(QStringLiteral("other")); } },
        { "clear", [&] { box.clear(); } },
        { "clear when empty", [&] { box.clear(); } },
        { "insert a run", [&] { fixtures::insertRun(box, tagRun(40)); } },
        { "insert a run written in place",
          [&] {
              // The size is given before the text exists, and the callback then writes exactly
              // that many characters, 108 for three pictures.
              const QString run = tagRun(3);
              box.insertRun(run.size(),
                            [&](QChar *out) { std::copy(run.begin(), run.end(), out); });
          } },
        { "type", [&] { sendKey(&box, Qt::Key_X, QStringLiteral("x")); } },
        { "Backspace", [&] { sendKey(&box, Qt::Key_Backspace); } },
        { "Home", [&] { sendKey(&box, Qt::Key_Home); } },
        { "Delete", [&] { sendKey(&box, Qt::Key_Delete); } },
        { "Shift+Right", [&] { sendKey(&box, Qt::Key_Right, {}, Qt::ShiftModifier); } },
        { "type over the selection", [&] { sendKey(&box, Qt::Key_Y, QStringLiteral("y")); } },
        { "Return", [&] { sendKey(&box, Qt::Key_Return, QStringLiteral("\r")); } },
        { "Shift+Return",
          [&] { sendKey(&box, Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier); } },
        { "undo", [&] { box.undo(); } },
        { "undo again", [&] { box.undo(); } },
        { "redo", [&] { box.redo(); } },
        { "select all", [&] { box.selectAll(); } },
        { "cut", [&] { box.cut(); } },
        { "paste", [&] { box.paste(); } },
        { "Ctrl+Home", [&] { sendKey(&box, Qt::Key_Home, {}, Qt::ControlModifier); } },
        { "insert through the interface",
          [&] { editable->insertText(3, QStringLiteral("inserted")); } },
        { "delete through the interface", [&] { editable->deleteText(1, 6); } },
        { "replace through the interface",
          [&] { editable->replaceText(0, 4, QStringLiteral("replaced")); } },
        { "undo every step",
          [&] {
              // Takes many steps within one action. The check comes only after the last, but the
              // listener has replayed the events of each step, so a wrong removal on the way still
              // shows in its faults.
              while (box.canUndo())
                  box.undo();
          } },
        { "clear at the end", [&] { box.clear(); } },
    };
    for (const auto &[name, action] : actions) {
        action();
        QVERIFY2(listener.faults.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2").arg(name, listener.faults.join(u'\n'))));
        // Works on a copy, because the box's text() gives a line end within a paragraph as "\n".
        // The listener keeps the separator as told, so that a later removal is compared with the
        // same character.
        QString told = listener.text;
        told.replace(QChar::LineSeparator, u'\n');
        QVERIFY2(told == box.text(),
                 qPrintable(QStringLiteral("%1: the events tell \"%2\", the box holds \"%3\"")
                                    .arg(name, told.left(200), box.text().left(200))));
        // Skipped until a first caret event has come; from then on the last told position must fit
        // after every action, including those that send no new one.
        if (listener.caret >= 0) {
            QVERIFY2(listener.caret == box.position(),
                     qPrintable(QStringLiteral("%1: caret told at %2, the box has it at %3")
                                        .arg(name)
                                        .arg(listener.caret)
                                        .arg(box.position())));
        }
    }
}

void TestCodeBoxAccessible::selectionEventsAsInPlainTextEdit()
{
    if (!bridgeActive()) {
        if (qEnvironmentVariableIsSet("TAGWELL_A11Y_BRIDGE"))
            QFAIL("no accessibility bridge came up");
        QSKIP("no accessibility bridge on this platform: tst_codeboxaccessible_bridge runs this");
    }
    // The first paragraph has 298 characters and wraps at this width, so Home, End, Up and Down
    // work on visual lines within it as well as across the paragraph end.
    showPair(tagRun(8) + QStringLiteral("\nsecond paragraph"));
    Listener box;
    box.watched = m_box.get();
    Listener plain;
    plain.watched = m_plain.get();
    listeners = { &box, &plain };
    const auto guard = qScopeGuard([] { listeners.clear(); });

    struct Key
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    // The keys are sent in this order to both widgets and build on each other. The repeated ones,
    // such as the second Ctrl+A, try a key that leaves the selection as it is.
    const Key keys[] = {
        { "Right", Qt::Key_Right, Qt::NoModifier, {} },
        { "Right again", Qt::Key_Right, Qt::NoModifier, {} },
        { "Shift+Right", Qt::Key_Right, Qt::ShiftModifier, {} },
        { "Shift+Right again", Qt::Key_Right, Qt::ShiftModifier, {} },
        { "Right, ending the selection", Qt::Key_Right, Qt::NoModifier, {} },
        { "End", Qt::Key_End, Qt::NoModifier, {} },
        { "Shift+Home", Qt::Key_Home, Qt::ShiftModifier, {} },
        { "Left", Qt::Key_Left, Qt::NoModifier, {} },
        { "a letter", Qt::Key_A, Qt::NoModifier, QStringLiteral("a") },
        { "Backspace", Qt::Key_Backspace, Qt::NoModifier, {} },
        { "Down", Qt::Key_Down, Qt::NoModifier, {} },
        { "Shift+Down", Qt::Key_Down, Qt::ShiftModifier, {} },
        { "Up", Qt::Key_Up, Qt::NoModifier, {} },
        { "Ctrl+A", Qt::Key_A, Qt::ControlModifier, {} },
        { "Ctrl+A again", Qt::Key_A, Qt::ControlModifier, {} },
        { "Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, {} },
        { "Ctrl+Home again", Qt::Key_Home, Qt::ControlModifier, {} },
        { "Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, {} },
    };
    for (const Key &k : keys) {
        // The counters keep running over all keys, so the difference across one key gives its own
        // events. No number is written down here; the plain text editor sets the measure.
        const int boxBefore = box.selectionChanges;
        const int plainBefore = plain.selectionChanges;
        sendKey(m_box.get(), k.key, k.text, k.modifiers);
        sendKey(m_plain.get(), k.key, k.text, k.modifiers);
        // Checked first, since comparing the events makes sense only if the key moved both carets
        // to the same place.
        QCOMPARE(m_box->position(), m_plain->textCursor().position());
        QVERIFY2(box.selectionChanges - boxBefore == plain.selectionChanges - plainBefore,
                 qPrintable(QStringLiteral("%1: %2 selection events, the plain text editor %3")
                                    .arg(k.name)
                                    .arg(box.selectionChanges - boxBefore)
                                    .arg(plain.selectionChanges - plainBefore)));
        // The caret event tells where the caret went, also where the plain text editor sends
        // none (Ctrl+A).
        QVERIFY2(box.caret == m_box->position(),
                 qPrintable(QStringLiteral("%1: caret told at %2, the box has it at %3")
                                    .arg(k.name)
                                    .arg(box.caret)
                                    .arg(m_box->position())));
    }
}

// Creates the QApplication before the test object and destroys it after, so the widgets held by
// the object never outlive it.
QTEST_MAIN(TestCodeBoxAccessible)
#include "tst_codeboxaccessible.moc"
