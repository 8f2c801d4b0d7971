// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "codebox.h"
#include "fixtures.h"
#include "frmAbout.h"
#include "frmHowTo.h"
#include "frmOptions.h"
#include "linefield.h"
#include "messagebox.h"
#include "modalanswerer.h"
#include "pushbutton.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace tagwell::ui;
using fixtures::child;

namespace {

// Checks that Return, Enter and keypad Enter press the button that has the keyboard focus, press
// nothing from a field, and press only once while held down. Each row gets a newly built main
// window, while the temporary folder and the working directory last for the whole run. The row
// functions combine windows and controls with the three keys. The tests then focus a control, send
// the key and look at what changed, with a modal answerer in place to answer an expected window
// and report an unexpected one.
struct Key
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Return and Enter are separate key codes in Qt, and the keypad's Enter differs from the plain one
// only by its modifier, so code that compares modifiers exactly could take one and miss the other.
const Key enterKeys[] = {
    { "Return", Qt::Key_Return, Qt::NoModifier },
    { "Enter", Qt::Key_Enter, Qt::NoModifier },
    { "keypad Enter", Qt::Key_Enter, Qt::KeypadModifier },
};

} // namespace

// Qt Test calls init() and cleanup() around each data row, not just around each function, so a row
// may leave its windows open, hidden or deleted.
class TestPushButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterInAFieldPressesNothing_data();
    void enterInAFieldPressesNothing();
    void messageBoxOkTakesEnter_data();
    void messageBoxOkTakesEnter();
    void heldEnterPressesOnce();

private:
    // A button of one window: how to show it, and whether its handler ran.
    struct ButtonCase
    {
        // Serves only as a row label; the window itself comes from arrange.
        const char *window;
        const char *button;
        // Brings the window into a state that a press will visibly change, and returns the window
        // that holds the button.
        std::function<QWidget *(TestPushButton &)> arrange;
        // Asked once before the key and once after it, so it must be false for the arranged state.
        std::function<bool(TestPushButton &)> ran;
    };
    static const std::vector<ButtonCase> &buttonCases();

    [[nodiscard]] static bool giveFocus(QWidget *window, QWidget *control);
    QTemporaryDir m_dir;
    // Lets the process leave the temporary folder before m_dir removes it, as some platforms
    // refuse to delete a current directory.
    QString m_previousDir;
    std::unique_ptr<Form1> m_form;
    // Turns null by itself when the dialog is deleted, which is how its row sees that the press
    // took effect.
    QPointer<frmAbout> m_about;
};

void TestPushButton::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QFile(m_dir.filePath("a.gif")).open(QIODevice::WriteOnly));
    m_previousDir = QDir::currentPath();
    // The main window lists its working folder at start-up.
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void TestPushButton::cleanupTestCase()
{
    QVERIFY(QDir::setCurrent(m_previousDir));
}

void TestPushButton::init()
{
    m_form = std::make_unique<Form1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestPushButton::cleanup()
{
    m_form.reset();
    // Carries out deletions that are still pending, so that none of them reaches into the next
    // row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Reports failure through its result, so that the caller's QVERIFY ends the test; a QVERIFY in
// here would leave only this function.
bool TestPushButton::giveFocus(QWidget *window, QWidget *control)
{
    // A control gets the real keyboard focus only in the active window, so activation is awaited
    // before the focus is set.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    control->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([control] { return QApplication::focusWidget() == control; });
}

const std::vector<TestPushButton::ButtonCase> &TestPushButton::buttonCases()
{
    using T = TestPushButton;
    // The table below is static and outlives this local, so its entries capture the lambda by
    // value.
    const auto code = [](T &t) { return child<CodeBox>(t.m_form.get(), "Text1")->text(); };
    static const std::vector<ButtonCase> cases{
        { "Form1", "Command1",
          [](T &t) {
              child<QLineEdit>(t.m_form.get(), "Text2")->setText(t.m_dir.path());
              return static_cast<QWidget *>(t.m_form.get());
          },
          [code](T &t) { return code(t) == QStringLiteral("<IMG SRC=\"a.gif\" > "); } },
        { "Form1", "Command2",
          [](T &t) {
              child<CodeBox>(t.m_form.get(), "Text1")->setText("copied");
              // A different text makes the check false at first, even if an earlier row left
              // "copied" on the clipboard.
              QGuiApplication::clipboard()->setText("before");
              return static_cast<QWidget *>(t.m_form.get());
          },
          [](T &) { return QGuiApplication::clipboard()->text() == QStringLiteral("copied"); } },
        { "Form1", "Command4",
          [](T &t) {
              child<CodeBox>(t.m_form.get(), "Text1")->setText("cleared");
              return static_cast<QWidget *>(t.m_form.get());
          },
          [code](T &t) { return code(t).isEmpty(); } },
        { "frmOptions", "cmdOptionsOk",
          [](T &t) {
              t.m_form->options()->show();
              return static_cast<QWidget *>(t.m_form->options());
          },
          [](T &t) {
              // A cancelled dialog would be hidden too, so the result is compared as well.
              return t.m_form->options()->isHidden()
                      && t.m_form->options()->result() == QDialog::Accepted;
          } },
        { "frmOptions", "Command1",
          [](T &t) {
              t.m_form->options()->show();
              // Moves the texts out of their cleared state. This button must clear them and leave
              // the dialog open.
              child<LineField>(t.m_form->options(), "txtFileLocation")->setText("img/");
              return static_cast<QWidget *>(t.m_form->options());
          },
          [](T &t) {
              return t.m_form->options()->isVisible()
                      && t.m_form->options()->texts() == tagwell::OptionTexts::cleared();
          } },
        { "frmHowTo", "Command1",
          [](T &t) {
              t.m_form->howTo()->show();
              return static_cast<QWidget *>(t.m_form->howTo());
          },
          [](T &t) { return t.m_form->howTo()->isHidden(); } },
        { "frmAbout", "cmdOk",
          [](T &t) {
              t.m_about = new frmAbout(t.m_form.get());
              t.m_about->show();
              return static_cast<QWidget *>(t.m_about);
          },
          [](T &t) {
              // A deferred deletion waits for an event loop, and the test function does not return
              // to one between the key and this check.
              QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
              return t.m_about.isNull(); // "Ok" unloads it
          } },
    };
    return cases;
}

void TestPushButton::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // "Browse..." opens the folder chooser; checked below with the chooser answered.
    QTest::addRow("Form1 Command3 Return")
            << -1 << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::addRow("Form1 Command3 keypad Enter")
            << -1 << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    // Seven buttons by three keys make 21 rows, on top of the two above.
    const auto &cases = buttonCases();
    for (int i = 0; i < int(cases.size()); ++i) {
        for (const Key &key : enterKeys) {
            QTest::addRow("%s %s %s", cases[i].window, cases[i].button, key.name)
                    << i << int(key.key) << key.modifiers;
        }
    }
}

void TestPushButton::enterPressesTheFocusedButton()
{
    QFETCH(int, index);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    // The chooser is rejected, so the proof of the press is that it opened at all, not a change in
    // the form.
    if (index < 0) {
        auto *browse = child<QPushButton>(m_form.get(), "Command3");
        QVERIFY(giveFocus(m_form.get(), browse));
        ModalAnswerer answerer;
        answerer.answer<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(answerer.unexpected(), QStringList());
        return;
    }

    const ButtonCase &row = buttonCases()[index];
    QWidget *window = row.arrange(*this);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *button = child<QPushButton>(window, row.button);
    // The lookup would also find a plain QPushButton, so the class is checked separately.
    QVERIFY(qobject_cast<PushButton *>(button));
    // Rules out QDialog's own handling of Enter, which clicks a default button; the focused button
    // has to react to the key itself.
    QVERIFY(!button->isDefault() && !button->autoDefault());
    QVERIFY(giveFocus(window, button));
    // Without this, a row whose result already held would pass with no press.
    QVERIFY(!row.ran(*this));

    ModalAnswerer answerer; // no window may open
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    QVERIFY(row.ran(*this));
    QCOMPARE(answerer.unexpected(), QStringList());
}

void TestPushButton::enterInAFieldPressesNothing_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const struct
    {
        const char *window;
        const char *field;
    } fields[] = {
        { "Form1", "Text2" },
        { "Form1", "File1" },
        { "frmOptions", "txtFileLocation" },
        { "frmOptions", "txtBreakNumber" },
    };
    for (const auto &field : fields) {
        for (const Key &key : enterKeys) {
            QTest::addRow("%s %s %s", field.window, field.field, key.name)
                    << field.window << field.field << int(key.key) << key.modifiers;
        }
    }
}

void TestPushButton::enterInAFieldPressesNothing()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    // A folder that "Print Code" would list, and a Break number that "Ok" would accept.
    child<QLineEdit>(m_form.get(), "Text2")->setText(m_dir.path());
    QWidget *shown = m_form.get();
    if (window == "frmOptions") {
        shown = m_form->options();
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
    }
    auto *control = shown->findChild<QWidget *>(field);
    QVERIFY(control);
    const QList<QPushButton *> buttons = shown->findChildren<QPushButton *>();
    QVERIFY(!buttons.isEmpty());
    // Kept in the order of the buttons, so that index i names the button at fault. QSignalSpy
    // cannot be copied, hence the pointers.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QPushButton *button : buttons)
        spies.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
    QVERIFY(giveFocus(shown, control));

    ModalAnswerer answerer;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    // Gives a click that was queued rather than made at once the chance to show up in the spies.
    QCoreApplication::processEvents();
    for (qsizetype i = 0; i < buttons.size(); ++i)
        QVERIFY2(spies[i]->isEmpty(), qPrintable(buttons[i]->objectName()));
    QVERIFY(shown->isVisible());
    QCOMPARE(QApplication::focusWidget(), control);
    QCOMPARE(child<CodeBox>(m_form.get(), "Text1")->text(), QString());
    QCOMPARE(answerer.unexpected(), QStringList());
}

void TestPushButton::messageBoxOkTakesEnter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    for (const Key &key : enterKeys)
        QTest::addRow("%s", key.name) << int(key.key) << key.modifiers;
}

void TestPushButton::messageBoxOkTakesEnter()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    ModalAnswerer answerer;
    // A failed check inside the answer leaves only the lambda, so the findings are carried out in
    // flags that stay false unless set.
    bool okHadFocus = false, okIsPlain = false;
    answerer.answer<MessageBox>([&](MessageBox *box) {
        QCOMPARE(box->findChildren<QPushButton *>().size(), 1);
        QPushButton *ok = box->okButton();
        QVERIFY(ok);
        okIsPlain = qobject_cast<PushButton *>(ok) && !ok->isDefault() && !ok->autoDefault()
                && ok->icon().isNull() && ok->text() == QStringLiteral("OK");
        okHadFocus = QTest::qWaitFor([ok] { return QApplication::focusWidget() == ok; });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    });
    showMessage(m_form.get(), "Tagwell", "A message");
    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList()); // the box closed on the key, not by force
    QVERIFY(okHadFocus);
    QVERIFY(okIsPlain);
}

void TestPushButton::heldEnterPressesOnce()
{
    PushButton button(QStringLiteral("Press"));
    QSignalSpy clicked(&button, &QPushButton::clicked);
    for (const bool repeated : { false, true, true }) {
        // Built by hand because keyClick cannot mark a press as auto-repeated. The first of the
        // three is a real press, the other two are repeats.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), repeated);
        QCoreApplication::sendEvent(&button, &press);
        // Repeats must be accepted too, although they click nothing; an ignored key event would
        // travel on to a parent widget.
        QVERIFY(press.isAccepted());
    }
    QCOMPARE(clicked.size(), 1);
}

// Supplies a QApplication, which the widgets need.
QTEST_MAIN(TestPushButton)
#include "tst_pushbutton.moc"
