// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "frmAbout.h"
#include "frmHowTo.h"
#include "frmOptions.h"

#include <QAccessible>
#include <QTest>

using namespace tagwell::ui;

// Checks what the windows tell assistive tools about their controls. initTestCase shows four
// windows once, and the data functions and tests that follow share them through m_windows, so
// nothing here may close or delete one. One test walks the controls it finds at run time and asks
// only for some name; the other looks up listed controls by object name and compares exact names.
class TestAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void focusableControlsAreNamed_data();
    void focusableControlsAreNamed();
    void names_data();
    void names();

private:
    [[nodiscard]] QWidget *window(const QString &name) const;

    std::unique_ptr<Form1> m_form;
    // Plain pointers, never deleted here: m_form itself, two windows it hands out and the About
    // window built with it.
    QList<QWidget *> m_windows;
};

void TestAccessibleNames::initTestCase()
{
    // The form comes first because the other three windows are obtained from it or constructed
    // with it.
    m_form = std::make_unique<Form1>();
    m_windows = { m_form.get(), m_form->options(), m_form->howTo(), new frmAbout(m_form.get()) };
    for (QWidget *window : m_windows) {
        window->show();
        // A window that is not exposed in time fails initTestCase, and QtTest then skips the test
        // functions instead of running them on half-shown windows.
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
}

// Looks a window up by object name; an unknown name gives nullptr, which names() turns into a
// failure.
QWidget *TestAccessibleNames::window(const QString &name) const
{
    for (QWidget *window : m_windows) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}

void TestAccessibleNames::focusableControlsAreNamed_data()
{
    QTest::addColumn<QWidget *>("control");
    int rows = 0;
    for (QWidget *window : m_windows) {
        // The search is recursive, so it can also return widgets of a dialog parented to this
        // window. The window() test below drops those, which keeps each control under its own
        // window.
        const QList<QWidget *> controls = window->findChildren<QWidget *>();
        for (QWidget *control : controls) {
            // Tests the Tab bit, not equality: StrongFocus (11) contains TabFocus (1) and stays
            // in, while ClickFocus (2) is left out.
            if (control->window() != window || !control->isVisibleTo(window)
                || !(control->focusPolicy() & Qt::TabFocus))
                continue;
            QTest::addRow("%s %s", qPrintable(window->objectName()),
                          qPrintable(control->objectName()))
                    << control;
            ++rows;
        }
    }
    // Each window has a control that takes the focus; without one the table would prove nothing.
    QVERIFY(rows >= m_windows.size());
}

void TestAccessibleNames::focusableControlsAreNamed()
{
    QFETCH(QWidget *, control);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    // A name made only of spaces counts as missing. The class name in the message helps to find a
    // control that has no object name.
    QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(),
             control->metaObject()->className());
}

void TestAccessibleNames::names_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Says only whether a description must exist; its wording is not compared.
    QTest::addColumn<bool>("described");

    QTest::newRow("image list") << "Form1"
                                << "File1"
                                << "Image List" << true;
    QTest::newRow("Print Code") << "Form1"
                                << "Command1"
                                << "Print Code" << false;
    QTest::newRow("folder box") << "Form1"
                                << "Text2"
                                << "Image Folder" << true;
    QTest::newRow("Browse") << "Form1"
                            << "Command3"
                            << "Browse..." << false;
    QTest::newRow("code box") << "Form1"
                              << "Text1"
                              << "Html Code" << false;
    QTest::newRow("Copy To Clipboard") << "Form1"
                                       << "Command2"
                                       << "Copy To Clipboard" << false;
    QTest::newRow("Clear Code") << "Form1"
                                << "Command4"
                                << "Clear Code" << false;
    QTest::newRow("File location") << "frmOptions"
                                   << "txtFileLocation"
                                   << "File location" << true;
    QTest::newRow("Break number") << "frmOptions"
                                  << "txtBreakNumber"
                                  << "Break number" << true;
    // Form1 has a Text1 too, so a control is identified by window and name together.
    QTest::newRow("How To text") << "frmHowTo"
                                 << "Text1"
                                 << "How To Use Tagwell" << false;
    QTest::newRow("About Ok") << "frmAbout"
                              << "cmdOk"
                              << "Ok" << false;
}

void TestAccessibleNames::names()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(bool, described);
    // The local variable hides the member function of the same name, hence this->.
    QWidget *shown = this->window(window);
    QVERIFY(shown);
    auto *widget = shown->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // Works both ways: a row with false fails when a description turns up.
    QCOMPARE(!accessible->text(QAccessible::Description).isEmpty(), described);
}

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
