// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "codebox.h"
#include "fixtures.h"
#include "frmOptions.h"
#include "linefield.h"
#include "messagebox.h"
#include "metrics.h"
#include "modalanswerer.h"
#include "tagwell.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tagwell::ui;
using tagwell::OptionTexts;

namespace {

// A File location of `size` characters, with no blank in it, of every letter and a separator.
QString longLocation(qsizetype size)
{
    // The unit is 27 characters long. It is appended until the text is long enough, then cut: for
    // 1,048,576 characters, 38,837 units make 1,048,599 and the last 23 go.
    const QString unit = QStringLiteral("abcdefghijklmnopqrstuvwxyz/");
    QString text;
    text.reserve(size);
    while (text.size() < size)
        text += unit;
    text.truncate(size);
    return text;
}

} // namespace

// Drives the Options window through Form1's menu and reads the result back from m_form->options(),
// which outlives each showing. The tests other than okRefuses() go through whileOpen(), which
// checks that the window opened, that nothing else popped up and that it ended hidden. okRefuses()
// sets up its own ModalAnswerer, because a refused OK brings up a message box and then the Options
// window again. Each test starts with a new form and so with the start texts, an empty File
// location and a Break number of "0".
class TestFrmOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithStartTexts();
    void sizeAndBorder();
    void geometry_data();
    void geometry();
    void okKeepsAcceptedTexts();
    void okRefuses_data();
    void okRefuses();
    void clearThenOk();
    void closeBoxPutsBackTheTexts();
    void enterAndEscapeDoNothing();
    void breakNumberTakesThreeCharacters();
    void fileLocationKeptWhole();

private:
    // Opens the Options window from the menu and runs `step` on it while it is shown.
    void whileOpen(const std::function<void(frmOptions *)> &step);
    template<typename T>
    static T *child(QWidget *window, const char *name)
    {
        return fixtures::child<T>(window, name);
    }

    std::unique_ptr<Form1> m_form;
};

void TestFrmOptions::init()
{
    m_form = std::make_unique<Form1>();
    // Shown and exposed before the test body runs, as the tests on focus need a window that is on
    // screen.
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestFrmOptions::cleanup()
{
    m_form.reset();
}

void TestFrmOptions::whileOpen(const std::function<void(frmOptions *)> &step)
{
    ModalAnswerer answerer;
    // Tells a step that was not reached from one that passed without complaint.
    bool ran = false;
    answerer.answer<frmOptions>([&](frmOptions *options) {
        ran = true;
        step(options);
        if (options->isVisible())
            options->close(); // the step failed part-way; do not leave the test hanging
    });
    m_form->findChild<QAction *>("mnuOptions")->trigger();
    // A failure here returns from whileOpen() alone and the calling test goes on, though it is
    // recorded as failed.
    QVERIFY(ran);
    QCOMPARE(answerer.unexpected(), QStringList());
    // Closing hides the window; the form keeps it for the next showing.
    QVERIFY(m_form->options()->isHidden());
}

void TestFrmOptions::opensWithStartTexts()
{
    whileOpen([](frmOptions *options) {
        QCOMPARE(options->windowTitle(), QStringLiteral("Options"));
        QVERIFY(options->isModal());
        QCOMPARE(child<LineField>(options, "txtFileLocation")->text(), QString());
        QCOMPARE(child<QLineEdit>(options, "txtBreakNumber")->text(), QStringLiteral("0"));
        // Focus starts in File location. Tab is sent to whichever widget has the focus, so the
        // presses walk the chain one stop at a time: File location, Break number, cmdOptionsOk,
        // Command1.
        QCOMPARE(QApplication::focusWidget(), child<LineField>(options, "txtFileLocation"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(options, "txtBreakNumber"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(options, "cmdOptionsOk"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(options, "Command1"));
        QTest::mouseClick(child<QPushButton>(options, "cmdOptionsOk"), Qt::LeftButton);
    });
}

void TestFrmOptions::sizeAndBorder()
{
    whileOpen([&](frmOptions *options) {
        QCOMPARE(options->size(), twipsSize(3375, 2085));
        const Qt::WindowFlags flags = options->windowFlags();
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        options->close();
    });
}

void TestFrmOptions::geometry_data()
{
    // The row name is the control's name.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("twips");

    // Coordinates are relative to the parent: txtBreakNumber, at 240 in Frame2, which starts at
    // 1080, is 1320 twips below the top of the window. It also lies within the width of Label2,
    // which spans 120 to 3015 at the same height.
    QTest::newRow("Frame1") << "frmOptions" << QRect(120, 0, 3135, 975);
    QTest::newRow("txtFileLocation") << "Frame1" << QRect(120, 240, 2895, 285);
    QTest::newRow("Label1") << "Frame1" << QRect(120, 600, 1935, 255);
    QTest::newRow("Frame2") << "frmOptions" << QRect(120, 1080, 3135, 615);
    QTest::newRow("txtBreakNumber") << "Frame2" << QRect(1800, 240, 375, 285);
    QTest::newRow("Label2") << "Frame2" << QRect(120, 240, 2895, 255);
    QTest::newRow("cmdOptionsOk") << "frmOptions" << QRect(480, 1800, 975, 255);
    QTest::newRow("Command1") << "frmOptions" << QRect(1920, 1800, 975, 255);
}

void TestFrmOptions::geometry()
{
    QFETCH(QString, parent);
    QFETCH(QRect, twips);
    whileOpen([&](frmOptions *options) {
        // The row name doubles as the object name for the lookup, so the two must match.
        const auto *widget = child<QWidget>(options, QTest::currentDataTag());
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(),
                 twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        options->close();
    });
}

void TestFrmOptions::okKeepsAcceptedTexts()
{
    whileOpen([](frmOptions *options) {
        auto *location = child<LineField>(options, "txtFileLocation");
        auto *breakNumber = child<QLineEdit>(options, "txtBreakNumber");
        QTest::keyClicks(location, "img/");
        // Without the selection the 4 would be added to the start text "0" and not replace it.
        breakNumber->selectAll();
        QTest::keyClicks(breakNumber, "4");
        QTest::mouseClick(child<QPushButton>(options, "cmdOptionsOk"), Qt::LeftButton);
    });
    // The parentheses keep the macro from splitting the braces at their comma.
    QCOMPARE(m_form->options()->texts(), (OptionTexts{ "img/", "4" }));
    // Shown again, the window holds them still.
    whileOpen([](frmOptions *options) {
        QCOMPARE(child<LineField>(options, "txtFileLocation")->text(), QStringLiteral("img/"));
        QTest::mouseClick(child<QPushButton>(options, "cmdOptionsOk"), Qt::LeftButton);
    });
}

void TestFrmOptions::okRefuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // Taken from the program, so the test checks which refusal is shown and does not repeat its
    // wording.
    const QString negative = tagwell::refusalMessage(tagwell::BreakNumberVerdict::Negative);
    const QString notANumber = tagwell::refusalMessage(tagwell::BreakNumberVerdict::NotANumber);
    QTest::newRow("negative") << "-5" << negative;
    // The whole part of -.9 is zero; it counts as negative because the number is rounded, not cut.
    QTest::newRow("rounds to -1") << "-.9" << negative;
    QTest::newRow("letters") << "abc" << notANumber;
    QTest::newRow("empty") << "" << notANumber;
}

void TestFrmOptions::okRefuses()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Three windows are expected in this order within one trigger(): Options, the refusal, and
    // Options again.
    ModalAnswerer answerer;
    QString title, shown;
    bool reopened = false;

    answerer.answer<frmOptions>([&](frmOptions *options) {
        auto *breakNumber = child<QLineEdit>(options, "txtBreakNumber");
        breakNumber->clear();
        // For the empty row this types nothing, and the field stays cleared.
        QTest::keyClicks(breakNumber, text);
        QTest::mouseClick(child<QPushButton>(options, "cmdOptionsOk"), Qt::LeftButton);
    });
    answerer.answer<MessageBox>([&](MessageBox *box) {
        title = box->windowTitle();
        shown = box->text();
        QCOMPARE(box->findChildren<QLabel *>().size(), 1); // no picture beside the text
        QCOMPARE(box->findChildren<QPushButton *>().size(), 1);
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    answerer.answer<frmOptions>([&](frmOptions *options) {
        reopened = options->isVisible();
        auto *breakNumber = child<QLineEdit>(options, "txtBreakNumber");
        // The refused text is still there, with the focus on the field to correct.
        QCOMPARE(breakNumber->text(), text);
        QCOMPARE(options->focusWidget(), breakNumber);
        // Selected first so that "5" replaces the old text; "abc" already fills the field's three
        // characters and would leave no room.
        breakNumber->selectAll();
        QTest::keyClicks(breakNumber, "5");
        QTest::mouseClick(child<QPushButton>(options, "cmdOptionsOk"), Qt::LeftButton);
    });
    m_form->findChild<QAction *>("mnuOptions")->trigger();

    // Checked out here, since a QCOMPARE that fails in a lambda returns from just the lambda.
    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(title, QStringLiteral("Oh No!"));
    QCOMPARE(shown, message);
    QVERIFY(reopened);
    QCOMPARE(m_form->options()->texts().breakNumber, QStringLiteral("5"));
}

void TestFrmOptions::clearThenOk()
{
    whileOpen([](frmOptions *options) {
        QTest::keyClicks(child<LineField>(options, "txtFileLocation"), "images/");
        child<QLineEdit>(options, "txtBreakNumber")->setText("4");
        QTest::mouseClick(child<QPushButton>(options, "Command1"), Qt::LeftButton);
        // Clearing leaves the window open, and the fields go back to the start texts at once,
        // before OK.
        QVERIFY(options->isVisible());
        QCOMPARE(options->texts(), (OptionTexts{ QString(), "0" }));
        QTest::mouseClick(child<QPushButton>(options, "cmdOptionsOk"), Qt::LeftButton);
    });
    QCOMPARE(m_form->options()->texts(), (OptionTexts{ QString(), "0" }));
}

void TestFrmOptions::closeBoxPutsBackTheTexts()
{
    whileOpen([](frmOptions *options) {
        child<LineField>(options, "txtFileLocation")->setText("kept/");
        QTest::mouseClick(child<QPushButton>(options, "cmdOptionsOk"), Qt::LeftButton);
    });
    // These edits are dropped on closing. OK would refuse "-3", but the close box asks nothing:
    // whileOpen() would report a message box as unexpected.
    whileOpen([](frmOptions *options) {
        QTest::keyClicks(child<LineField>(options, "txtFileLocation"), "more/");
        child<QLineEdit>(options, "txtBreakNumber")->setText("-3");
        options->close();
    });
    QCOMPARE(m_form->options()->texts(), (OptionTexts{ "kept/", "0" }));
}

void TestFrmOptions::enterAndEscapeDoNothing()
{
    // Enter on a focused button presses it (tst_pushbutton); here only Escape reaches them.
    whileOpen([](frmOptions *options) {
        const struct
        {
            const char *name;
            QList<Qt::Key> keys;
        } controls[] = {
            { "txtFileLocation", { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape } },
            { "txtBreakNumber", { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape } },
            { "cmdOptionsOk", { Qt::Key_Escape } },
            { "Command1", { Qt::Key_Escape } },
        };
        // Gives the field something to lose: the check after the loop would show if Escape had
        // cleared it.
        child<LineField>(options, "txtFileLocation")->setText("kept/");
        for (const auto &control : controls) {
            auto *widget = child<QWidget>(options, control.name);
            widget->setFocus();
            for (const Qt::Key key : control.keys) {
                QTest::keyClick(widget, key);
                QVERIFY2(options->isVisible(), control.name);
            }
        }
        QCOMPARE(options->texts(), (OptionTexts{ "kept/", "0" }));
        QTest::mouseClick(child<QPushButton>(options, "cmdOptionsOk"), Qt::LeftButton);
    });
}

void TestFrmOptions::breakNumberTakesThreeCharacters()
{
    whileOpen([](frmOptions *options) {
        auto *breakNumber = child<QLineEdit>(options, "txtBreakNumber");
        breakNumber->clear();
        QTest::keyClicks(breakNumber, "1234");
        QCOMPARE(breakNumber->text(), QStringLiteral("123"));

        // The field is full at this point, so it is emptied before the paste.
        breakNumber->clear();
        QGuiApplication::clipboard()->setText("98765");
        breakNumber->setFocus();
        QTest::keyClick(breakNumber, Qt::Key_V, Qt::ControlModifier);
        // A paste that is too long is cut to its first three characters, not refused.
        QCOMPARE(breakNumber->text(), QStringLiteral("987"));
        // 987 is accepted as a Break number, so OK closes the window without a message.
        QTest::mouseClick(child<QPushButton>(options, "cmdOptionsOk"), Qt::LeftButton);
    });
}

void TestFrmOptions::fileLocationKeptWhole()
{
    // Past a line edit's default maximum of 32,767 characters, pasted as a user would.
    const QString location = longLocation(1024 * 1024);
    QTemporaryDir dir;
    QStringList names;
    for (int i = 0; i < 8; ++i)
        names.append(QStringLiteral("picture %1.gif").arg(i));
    QList<QByteArray> files;
    for (const QString &name : std::as_const(names))
        files.append(name.toUtf8());
    QVERIFY(fixtures::makeFiles(dir.path(), files));

    QGuiApplication::clipboard()->setText(location);
    whileOpen([&](frmOptions *options) {
        auto *field = child<LineField>(options, "txtFileLocation");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        // Lengths are compared here, and the text itself after closing.
        QCOMPARE(field->text().size(), location.size());
        QTest::mouseClick(child<QPushButton>(options, "cmdOptionsOk"), Qt::LeftButton);
    });
    QCOMPARE(m_form->options()->texts().fileLocation, location);

    // Text2 takes the folder, and the form's own Command1, not the one on the Options window,
    // fills Text1 with the code.
    child<QLineEdit>(m_form.get(), "Text2")->setText(dir.path());
    QTest::mouseClick(child<QPushButton>(m_form.get(), "Command1"), Qt::LeftButton);
    const QString code = child<CodeBox>(m_form.get(), "Text1")->text();
    // Splitting at the opening of a tag leaves one part per tag, each beginning with its address.
    // The location holds lower-case letters and slashes, so it cannot contain the separator.
    const QStringList tags = code.split(QStringLiteral("<IMG SRC=\""), Qt::SkipEmptyParts);
    QCOMPARE(tags.size(), names.size());
    for (const QString &tag : tags)
        QVERIFY(tag.startsWith(location));
    // Break number was left at "0", hence the 0 here.
    QCOMPARE(code, tagwell::generateTags(tagwell::listImages(dir.path()).names, location, 0));
}

QTEST_MAIN(TestFrmOptions)
#include "tst_frmoptions.moc"
