// SPDX-License-Identifier: MIT
#include "foldermessages.h"
#include "messagebox.h"
#include "optiontexts.h"
#include "modalanswerer.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

using namespace tagwell::ui;

// Shows message boxes through showMessage and checks where their text is drawn, that very long
// texts stay on the screen, and which keys close them. showMessage does not return until the box
// is closed, so each test first registers a lambda with a ModalAnswerer, which runs while the box
// is open. The lambda copies what it sees into locals of the test and then closes the box; the
// checks after showMessage read those copies. The _data methods supply the texts and keys as rows.
class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void textStartsAtTheMargin_data();
    void textStartsAtTheMargin();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void keysClose_data();
    void keysClose();
};

void TestMessageBox::textStartsAtTheMargin_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << tagwell::refusalMessage(tagwell::BreakNumberVerdict::Negative);
    QTest::newRow("long path") << tagwell::ui::folderFailureMessage(
            tagwell::ListingFailure::Missing,
            QStringLiteral("/home/user/a/rather/long/path/to/some/pictures"));
}

void TestMessageBox::textStartsAtTheMargin()
{
    QFETCH(QString, text);
    QWidget owner;
    owner.show();
    ModalAnswerer answerer;
    // These start at values that the checks below refuse, so a lambda that never ran, or left
    // early, cannot pass for a good result.
    int margin = -1, labelLeft = -1, inkLeft = -1;
    QString buttonText;
    bool buttonIcon = true;
    answerer.answer<MessageBox>([&](MessageBox *box) {
        margin = box->layout()->contentsMargins().left();
        auto *label = box->findChild<QLabel *>("messageText");
        // A failed check in here returns from the lambda only, not from the test, and skips the
        // click that closes the box.
        QVERIFY(label);
        labelLeft = label->mapTo(box, label->contentsRect().topLeft()).x();
        // Where the text is drawn: the first column, from the left, with a pixel unlike the ground.
        const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect area(QPoint(0, label->mapTo(box, QPoint(0, 0)).y()), label->size());
        // The ground colour is taken at x=1, which has to lie left of the text, inside the margin.
        const QRgb ground = image.pixel(1, area.top());
        // Columns are scanned from the left and the loop ends at the first with ink; if none has
        // any, inkLeft stays -1 and fails the range check below.
        for (int x = 0; x < image.width() && inkLeft < 0; ++x) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                if (image.pixel(x, y) != ground) {
                    inkLeft = x;
                    break;
                }
            }
        }
        const auto buttons = box->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.constFirst(), box->okButton());
        // No picture beside the text: the text is the only label.
        QCOMPARE(box->findChildren<QLabel *>().size(), 1);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        buttonText = box->okButton()->text();
        buttonIcon = !box->okButton()->icon().isNull();
        // The click comes last, as everything above needs the box still open.
        box->okButton()->click();
    });
    showMessage(&owner, "Tagwell", text);
    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList());

    QVERIFY(margin > 0);
    QCOMPARE(labelLeft, margin);
    // The first glyph may stand a pixel or two inside its cell, never a gap's width.
    QVERIFY2(
            inkLeft >= margin && inkLeft <= margin + 2,
            qPrintable(QStringLiteral("text drawn from x=%1, margin %2").arg(inkLeft).arg(margin)));
    QCOMPARE(buttonText, QStringLiteral("OK"));
    QVERIFY(!buttonIcon);
}

void TestMessageBox::fitsTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a path of 40,000 characters") << folderFailureMessage(
            tagwell::ListingFailure::PathTooLong, QStringLiteral("/folder").repeated(5000));
    QTest::newRow("a sentence of 20,000 words")
            << QStringLiteral("There is not enough memory. ").repeated(4000);
}

// However long the text, the box and its button stay on the screen, and the text is whole.
void TestMessageBox::fitsTheScreen()
{
    QFETCH(QString, text);
    QWidget owner;
    owner.show();
    ModalAnswerer answerer;
    QRect box, ok, screen;
    QString shown;
    answerer.answer<MessageBox>([&](MessageBox *message) {
        // The frame's size counts, title bar included, and the button is mapped to global
        // coordinates so that it can be compared with the screen's available area.
        box = message->frameGeometry();
        ok = QRect(message->okButton()->mapToGlobal(QPoint(0, 0)), message->okButton()->size());
        screen = message->screen()->availableGeometry();
        shown = message->text();
        message->okButton()->click();
    });
    showMessage(&owner, QStringLiteral("Tagwell"), text);
    QVERIFY(answerer.allAnswered());
    QVERIFY2(box.width() <= screen.width() && box.height() <= screen.height(),
             qPrintable(QStringLiteral("%1x%2 on a screen of %3x%4")
                                .arg(box.width())
                                .arg(box.height())
                                .arg(screen.width())
                                .arg(screen.height())));
    QVERIFY(screen.contains(ok));
    // Guards against passing the size checks by shortening the text.
    QCOMPARE(shown, text);
}

void TestMessageBox::keysClose_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestMessageBox::keysClose()
{
    QFETCH(int, key);
    QWidget owner;
    owner.show();
    ModalAnswerer answerer;
    bool okHadFocus = false, modal = false;
    QString title, text;
    answerer.answer<MessageBox>([&](MessageBox *box) {
        // Focus can arrive only after the window is activated, so this waits for it, processing
        // events meanwhile.
        okHadFocus = QTest::qWaitFor([box] { return box->okButton()->hasFocus(); });
        modal = box->isModal();
        title = box->windowTitle();
        text = box->text();
        // The key goes straight to the button: Space presses it, while Escape is a key the button
        // ignores and passes on to its parent.
        QTest::keyClick(box->okButton(), Qt::Key(key));
    });
    QElapsedTimer shown;
    shown.start();
    showMessage(&owner, QStringLiteral("Tagwell"), QStringLiteral("Some text."));
    // The answerer closes a box that the key left open after 5 s, and records it.
    QVERIFY(shown.elapsed() < 4000);
    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList());
    QVERIFY(okHadFocus);
    QVERIFY(modal);
    QCOMPARE(title, QStringLiteral("Tagwell"));
    QCOMPARE(text, QStringLiteral("Some text."));
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
