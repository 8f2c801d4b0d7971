// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "codebox.h"
#include "fixtures.h"
#include "frmHowTo.h"
#include "frmOptions.h"
#include "linefield.h"
#include "modalanswerer.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

using namespace tagwell::ui;

namespace {

// The text of any of the program's text boxes.
QString textOf(const QWidget *box)
{
    // The box classes are told apart at run time. qFatal at the end aborts the program, so no
    // value is needed for any other widget.
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(box))
        return plain->toPlainText();
    if (const auto *code = qobject_cast<const CodeBox *>(box))
        return code->text();
    if (const auto *field = qobject_cast<const LineField *>(box))
        return field->text();
    qFatal("%s is no text box", qPrintable(box->objectName()));
}

// Key and text are passed separately, so a row can send a pair such as Key_Q with "@", as a
// keyboard layout would.
void pressKey(QWidget *box, Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    QTest::sendKeyEvent(QTest::Press, box, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, box, key, text, modifiers);
}

} // namespace

// Checks that Alt with a letter or digit types nothing into a text box, that AltGr characters
// still get in, and that the menus' access keys work from inside a box. Each row gets a new main
// window from init(), so text typed in one row cannot affect the next. keyInTextBox reaches its
// box through inBox, which also opens dialogs; the menu test uses only boxes of the main window.
class TestAltLetters : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_form = std::make_unique<Form1>();
        m_form->show();
        // The window has to be active, or setFocus() on a box would not give it the keyboard
        // focus.
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    void cleanup() { m_form.reset(); }

    void keyInTextBox_data();
    void keyInTextBox();
    void accessKeysStillOpenMenus_data();
    void accessKeysStillOpenMenus();

private:
    // Runs `step` on the text box `box` of `window`, which is opened from its menu item first
    // unless it is the main window.
    void inBox(const QString &window, const char *box, const std::function<void(QWidget *)> &step);

    std::unique_ptr<Form1> m_form;
};

// For a dialog, the step runs inside the event loop that shows the window, called by the
// ModalAnswerer. Any window name other than Form1 and frmOptions is taken as frmHowTo.
void TestAltLetters::inBox(const QString &window, const char *box,
                           const std::function<void(QWidget *)> &step)
{
    if (window == QLatin1String("Form1")) {
        step(fixtures::child<QWidget>(m_form.get(), box));
        return;
    }
    ModalAnswerer answerer;
    // Captures by reference, so it is only good while this call of inBox lasts.
    const auto run = [&](QDialog *dialog) {
        auto *widget = fixtures::child<QWidget>(dialog, box);
        widget->activateWindow();
        step(widget);
        // Reached even when a check inside the step fails, since QVERIFY and QCOMPARE return only
        // from the step's own lambda. Hiding the dialog ends its modal loop.
        dialog->hide();
    };
    const char *item = nullptr;
    if (window == QLatin1String("frmOptions")) {
        answerer.answer<frmOptions>(run);
        item = "mnuOptions";
    } else {
        answerer.answer<frmHowTo>(run);
        item = "mnuHelpHowto";
    }
    // The answer is queued before this, because a modal dialog can hold up trigger() until it is
    // closed.
    fixtures::child<QAction>(m_form.get(), item)->trigger();
    // Fails if the menu item opened no window of the expected type; the next check fails if some
    // other modal window came up or the dialog stayed open too long.
    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList());
}

void TestAltLetters::keyInTextBox_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("types");

    const struct
    {
        const char *window;
        const char *box;
    } boxes[] = {
        { "Form1", "Text2" },
        { "Form1", "Text1" },
        { "frmHowTo", "Text1" },
        { "frmOptions", "txtFileLocation" },
        { "frmOptions", "txtBreakNumber" },
    };
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    // Eight rows for each of the five boxes, less one for the code box of Form1: 39 in all.
    for (const auto &b : boxes) {
        const QString where = QStringLiteral("%1 %2 ").arg(b.window, b.box);
        // `types` tells whether the text must arrive in the box or leave it unchanged.
        const auto row = [&](const char *what, Qt::Key key, const char *text,
                             Qt::KeyboardModifiers modifiers, bool types) {
            QTest::newRow(qPrintable(where + what))
                    << b.window << b.box << int(key) << text << modifiers << types;
        };
        // No control has P, Q, X or 1 as its access key.
        row("Alt+Q", Qt::Key_Q, "q", alt, false);
        row("Alt+P", Qt::Key_P, "p", alt, false);
        row("Alt+Shift+X", Qt::Key_X, "X", alt | Qt::ShiftModifier, false);
        row("Alt+1", Qt::Key_1, "1", alt, false);
        // AltGr+Q on a German keyboard: X11 reports no Alt, Windows reports Ctrl+Alt.
        row("AltGr+Q (X11)", Qt::Key_At, "@", Qt::GroupSwitchModifier, true);
        row("AltGr+Q (X11, no modifier)", Qt::Key_At, "@", Qt::NoModifier, true);
        // The code box takes no text that comes with Ctrl, which AltGr never brings here.
        if (QByteArrayView(b.box) != "Text1" || QByteArrayView(b.window) != "Form1")
            row("AltGr+Q (Windows)", Qt::Key_Q, "@", alt | Qt::ControlModifier, true);
        // Shows that the box accepts typing at all, without which the Alt rows would pass on a
        // dead box. A digit also suits the Break number field.
        row("plain 7", Qt::Key_7, "7", Qt::NoModifier, true);
    }
}

void TestAltLetters::keyInTextBox()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, types);
    inBox(window, qPrintable(box), [&](QWidget *widget) {
        widget->setFocus();
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            line->clear();
        if (auto *field = qobject_cast<LineField *>(widget))
            field->clear(); // the Break number field holds "0" and takes three characters
        // Read after the clearing, so that the lengths compared below start from the same state.
        const QString before = textOf(widget);
        pressKey(widget, Qt::Key(key), text, modifiers);
        const QString after = textOf(widget);
        if (types) {
            // Both checks are needed: the length shows that exactly the sent text was added, and
            // contains() finds it wherever the cursor stood. An emptied field that gets "@" goes
            // from 0 to 1.
            QCOMPARE(after.size(), before.size() + text.size());
            QVERIFY(after.contains(text));
        } else {
            QCOMPARE(after, before);
        }
        QVERIFY(!QApplication::activePopupWidget()); // nor did a menu open
    });
}

void TestAltLetters::accessKeysStillOpenMenus_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");

    // Both boxes belong to the main window, so the rows name no window.
    for (const char *box : { "Text2", "Text1" }) {
        QTest::newRow(qPrintable(QStringLiteral("%1 Alt+F").arg(box)))
                << box << int(Qt::Key_F) << "mnuFile";
        QTest::newRow(qPrintable(QStringLiteral("%1 Alt+E").arg(box)))
                << box << int(Qt::Key_E) << "mnuEdit";
        QTest::newRow(qPrintable(QStringLiteral("%1 Alt+H").arg(box)))
                << box << int(Qt::Key_H) << "mnuHelp";
    }
}

void TestAltLetters::accessKeysStillOpenMenus()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(QString, menu);
    auto *widget = fixtures::child<QWidget>(m_form.get(), qPrintable(box));
    widget->setFocus();
    const QString before = textOf(widget);
    // The key goes to the box and not to the menu bar, since the point is that the box lets the
    // access key through.
    QTest::keyClick(widget, Qt::Key(key), Qt::AltModifier);
    auto *opened = fixtures::child<QMenu>(m_form.get(), qPrintable(menu));
    // Waits for the menu, which need not be visible as soon as the key has been sent.
    QTRY_VERIFY(opened->isVisible());
    opened->close();
    // Closing the menu can leave its title selected in the bar; this clears it before the text is
    // compared.
    m_form->menuBar()->setActiveAction(nullptr);
    QCOMPARE(textOf(widget), before);
}

QTEST_MAIN(TestAltLetters)
#include "tst_altletters.moc"
