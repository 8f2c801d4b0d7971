// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "frmHowTo.h"
#include "metrics.h"
#include "modalanswerer.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace tagwell::ui;

// Checks the How To window's built-in guide text and the window itself, opened from Form1's Help
// menu. init() makes a new Form1 for each test and data row, so text typed in one cannot show up
// in another. whileOpen() registers a step, triggers the menu action and reports whether the step
// was reached and no other dialog appeared. Closing the window hides it and the form keeps it,
// which is what the tests on hiding depend on.
class TestFrmHowTo : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_form = std::make_unique<Form1>(); }
    void cleanup() { m_form.reset(); }

    void guideText();
    void showsTheGuideAndScrolls();
    void editsSurviveHiding_data();
    void editsSurviveHiding();
    void escapeDoesNothing();

private:
    // Opens How To from the Help menu and runs `step` on it while it is shown.
    bool whileOpen(const std::function<void(frmHowTo *)> &step)
    {
        // A check that fails inside step returns from step alone and does not change this result.
        ModalAnswerer answerer;
        answerer.answer<frmHowTo>(step);
        m_form->findChild<QAction *>("mnuHelpHowto")->trigger();
        return answerer.allAnswered() && answerer.unexpected().isEmpty();
    }

    std::unique_ptr<Form1> m_form;
};

void TestFrmHowTo::guideText()
{
    const QStringList lines = frmHowTo::guideText().split("\r\n");
    QCOMPARE(lines.size(), 22); // 21 lines, each ended by CR LF
    QCOMPARE(lines.last(), QString());
    // Finds an LF with something other than CR before it. An LF at the very start would escape the
    // pattern but would show in lines[0].
    QVERIFY(!frmHowTo::guideText().contains(QRegularExpression("[^\r]\n")));
    QCOMPARE(lines[0], QStringLiteral("A quick guide to using Tagwell:"));
    // These lines hold one space rather than nothing.
    for (const int blank : { 1, 4, 7, 11, 19 })
        QCOMPARE(lines[blank], QStringLiteral(" "));
    QCOMPARE(lines[2],
             QStringLiteral("1) Click the BROWSE button to select the folder in which the "));
    QCOMPARE(lines[5],
             QStringLiteral("2) The images will be listed in the Image List. Click on PRINT "));
    QCOMPARE(lines[9], QStringLiteral("CLIPBOARD to copy the code. Now you are ready to paste "));
    QCOMPARE(lines[12], QStringLiteral("Options:"));
    QCOMPARE(lines[13],
             QStringLiteral("       If the images you are using are in a folder on your ftp "));
    QCOMPARE(lines[17],
             QStringLiteral("then you would put  Images/Folder1/ into the File Location "));
    QCOMPARE(lines[18], QStringLiteral("box."));
    QCOMPARE(lines[20],
             QStringLiteral("       To set the number of images displayed in each row on your web "
                            "site, enter the number of images that should appear in a row into "
                            "the Break Number box."));
}

void TestFrmHowTo::showsTheGuideAndScrolls()
{
    const bool answered = whileOpen([](frmHowTo *howTo) {
        QCOMPARE(howTo->windowTitle(), QStringLiteral("How To Use Tagwell"));
        QCOMPARE(howTo->size(), twipsSize(4680, 2250));
        auto *text = howTo->findChild<QPlainTextEdit *>("Text1");
        // At 4695 twips the text box is 15 wider than the window, so its right edge lies just
        // outside.
        QCOMPARE(text->geometry(), twipsRect(0, 0, 4695, 1815));
        QCOMPARE(howTo->findChild<QPushButton *>("Command1")->geometry(),
                 twipsRect(1680, 1920, 1215, 315));
        QVERIFY(!text->isReadOnly());
        // toPlainText() separates lines with LF, although the guide itself uses CR LF.
        QVERIFY(text->toPlainText().startsWith("A quick guide to using Tagwell:\n"));
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        QScrollBar *bar = text->verticalScrollBar();
        // With a maximum of 0 the check after Ctrl+End would hold without any scrolling.
        QVERIFY(bar->maximum() > 0); // the guide is longer than the box
        text->setFocus();
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
#ifdef Q_OS_WIN
        // There the text box's Ctrl+End stops one step short of its bar's end (under Wine,
        // in Tahoma); that the last line is in view is checked below.
        QVERIFY2(bar->value() >= bar->maximum() - 1, qPrintable(QString::number(bar->value())));
#else
        QCOMPARE(bar->value(), bar->maximum());
#endif
        // cursorRect() is in viewport coordinates, so it is compared with the viewport and not
        // with the text box.
        const QRect last = text->cursorRect();
        QVERIFY(text->viewport()->rect().contains(last));
        QTest::mouseClick(howTo->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    });
    QVERIFY(answered);
    QVERIFY(m_form->howTo()->isHidden());
}

void TestFrmHowTo::editsSurviveHiding_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("hidden by Ok") << false;
    QTest::newRow("hidden by the close box") << true;
}

void TestFrmHowTo::editsSurviveHiding()
{
    QFETCH(bool, closeBox);
    QVERIFY(whileOpen([&](frmHowTo *howTo) {
        auto *text = howTo->findChild<QPlainTextEdit *>("Text1");
        // Typing at the start puts the note in front of the guide, where the prefix check at the
        // end looks for it.
        text->moveCursor(QTextCursor::Start);
        QTest::keyClicks(text, "My note. ");
        if (closeBox)
            howTo->close();
        else
            QTest::mouseClick(howTo->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    }));
    QString shown;
    // Opened again from the same Form1, so this sees what the hidden window kept.
    QVERIFY(whileOpen([&](frmHowTo *howTo) {
        shown = howTo->findChild<QPlainTextEdit *>("Text1")->toPlainText();
        howTo->close();
    }));
    QVERIFY(shown.startsWith("My note. A quick guide"));
}

void TestFrmHowTo::escapeDoesNothing()
{
    QVERIFY(whileOpen([](frmHowTo *howTo) {
        auto *text = howTo->findChild<QPlainTextEdit *>("Text1");
        auto *ok = howTo->findChild<QPushButton *>("Command1");
        const QString before = text->toPlainText();
        // The text box gets Escape as well as the button, since a key goes to whichever widget has
        // the focus.
        for (QWidget *widget : { static_cast<QWidget *>(text), static_cast<QWidget *>(ok) }) {
            widget->setFocus();
            QTest::keyClick(widget, Qt::Key_Escape);
            QCoreApplication::processEvents();
            QVERIFY2(howTo->isVisible(), qPrintable(widget->objectName()));
        }
        // Escape must neither type a character nor undo anything.
        QCOMPARE(text->toPlainText(), before);
        QTest::mouseClick(ok, Qt::LeftButton);
    }));
}

QTEST_MAIN(TestFrmHowTo)
#include "tst_frmhowto.moc"
