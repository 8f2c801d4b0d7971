// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "frmAbout.h"
#include "metrics.h"
#include "modalanswerer.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>

using namespace tagwell::ui;

// Opens the About window as a user does, through Form1's Help menu, and checks how it closes, what
// it is made of and whether its labels can be read. On that route a ModalAnswerer gets its handler
// before the action is triggered, since the outcome is checked as soon as trigger() returns. The
// layout and readability tests build frmAbout directly, with a Form1 as parent. The readability
// test renders the window to an image and measures contrast between the colours it finds there.
class TestFrmAbout : public QObject
{
    Q_OBJECT

private slots:
    void madeAnewAndDestroyed_data();
    void madeAnewAndDestroyed();
    void escapeDoesNothing();
    void layout();
    void labelsReadable_data();
    void labelsReadable();
};

namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(QRgb rgb)
{
    // Undoes the sRGB gamma curve. Values 0 to 10 fall on its straight part (10 / 255 = 0.039),
    // the rest on the power curve: 53 gives 0.208 and then about 0.0356.
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb))
            + 0.0722 * channel(qBlue(rgb));
}

// The order of the arguments does not matter, and the result runs from 1 for equal colours to 21
// for black and white. White on QColor(53, 53, 53) gives 1.05 / 0.0856, about 12.27.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkFusionPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Midlight, QColor(66, 66, 66));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::Shadow, Qt::black);
    return dark;
}

} // namespace

void TestFrmAbout::madeAnewAndDestroyed_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("closed by Ok") << false;
    QTest::newRow("closed by the close box") << true;
}

void TestFrmAbout::madeAnewAndDestroyed()
{
    QFETCH(bool, closeBox);
    Form1 form;
    // Guarded pointers turn null when their window is deleted, which lets the test ask about
    // windows that are gone.
    QList<QPointer<frmAbout>> seen;
    for (int showing = 0; showing < 2; ++showing) {
        ModalAnswerer answerer;
        answerer.answer<frmAbout>([&](frmAbout *about) {
            seen.append(about);
            QCOMPARE(about->windowTitle(), QStringLiteral("About Tagwell"));
            QCOMPARE(about->parentWidget(), &form); // owned by the main window: no task-bar entry
            if (closeBox)
                about->close();
            else
                QTest::mouseClick(about->findChild<QPushButton *>("cmdOk"), Qt::LeftButton);
        });
        form.findChild<QAction *>("mnuHelpAbout")->trigger();
        QVERIFY(answerer.allAnswered());
        QCOMPARE(answerer.unexpected(), QStringList());
        // Runs pending deleteLater() calls now. Without this, findChildren() would still find a
        // window that is waiting for its deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.findChildren<frmAbout *>().isEmpty());
    }
    QCOMPARE(seen.size(), 2);
    QVERIFY(seen[0].isNull() && seen[1].isNull());
}

void TestFrmAbout::escapeDoesNothing()
{
    Form1 form;
    ModalAnswerer answerer;
    bool stayed = false;
    answerer.answer<frmAbout>([&](frmAbout *about) {
        QPointer<frmAbout> alive(about);
        auto *ok = about->findChild<QPushButton *>("cmdOk");
        // QTest sends the key straight to the widget it is given, so the button and the window are
        // tried in turn.
        for (QWidget *widget : { static_cast<QWidget *>(ok), static_cast<QWidget *>(about) }) {
            QTest::keyClick(widget, Qt::Key_Escape);
            // Lets a close that was posted rather than done at once take effect before the check.
            QCoreApplication::processEvents();
            QVERIFY(alive && alive->isVisible());
        }
        // Reached only if both checks held; a failed one leaves the lambda early, and the QVERIFY
        // after trigger() reports that.
        stayed = true;
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    form.findChild<QAction *>("mnuHelpAbout")->trigger();
    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.unexpected(), QStringList());
    QVERIFY(stayed);
}

void TestFrmAbout::layout()
{
    Form1 form;
    // Declared after its parent, so it is destroyed first and takes itself out of the form's
    // children before the form deletes those.
    frmAbout about(&form);
    QCOMPARE(about.size(), twipsSize(3135, 1845));
    QCOMPARE(about.minimumSize(), about.maximumSize()); // fixed border
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(about.findChildren<QPushButton *>().size(), 1);

    const struct
    {
        const char *name;
        QRect twips;
    } controls[] = {
        { "Frame1", { 120, 0, 2895, 1455 } },          { "Picture1", { 120, 240, 765, 735 } },
        { "lblTitle", { 960, 360, 1845, 240 } },       { "lblVersion", { 960, 600, 885, 225 } },
        { "lblDescription", { 960, 840, 1365, 210 } }, { "Label1", { 360, 1080, 615, 255 } },
        { "Picture2", { 960, 1080, 255, 255 } },       { "Label2", { 1200, 1080, 1455, 255 } },
        { "cmdOk", { 1200, 1560, 735, 255 } },
    };
    for (const auto &control : controls) {
        const auto *widget = about.findChild<QWidget *>(control.name);
        QVERIFY2(widget, control.name);
        const QRect &t = control.twips;
        QCOMPARE(widget->geometry(), twipsRect(t.x(), t.y(), t.width(), t.height()));
    }
    QCOMPARE(about.findChild<QLabel *>("lblTitle")->text(), QStringLiteral("Html Tagwell"));
    QCOMPARE(about.findChild<QLabel *>("lblVersion")->text(), QStringLiteral("Version 1.0"));
    QCOMPARE(about.findChild<QLabel *>("Picture1")->pixmap().size(), QSize(56, 56));
    QVERIFY(!about.findChild<QLabel *>("Picture2")->pixmap().isNull());
    QVERIFY(!about.windowIcon().isNull());
}

void TestFrmAbout::labelsReadable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("label");
    for (const bool dark : { false, true }) {
        for (const char *label : { "lblTitle", "lblVersion", "lblDescription", "Label1", "Label2" })
            QTest::addRow("%s %s", dark ? "dark Fusion" : "default", label) << dark << label;
    }
}

void TestFrmAbout::labelsReadable()
{
    QFETCH(bool, dark);
    QFETCH(QString, label);
    // Style and palette are in place before the widgets are built. The saved palette goes back
    // right after the window is rendered, before the image is examined.
    const QPalette previous = QApplication::palette();
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (dark)
        QApplication::setPalette(darkFusionPalette());
    Form1 form;
    auto about = std::make_unique<frmAbout>(&form);
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));
    // RGB32 fixes the alpha byte, so that equal colours are equal QRgb keys in the count below.
    const QImage image = about->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QApplication::setPalette(previous);

    const auto *widget = about->findChild<QLabel *>(label);
    QVERIFY(widget);
    // mapTo() adds up the offsets of the parents between label and window, since the image covers
    // the whole window.
    const QRect area(widget->mapTo(about.get(), QPoint(0, 0)), widget->size());
    QVERIFY(image.rect().contains(area));
    // The ground is the commonest colour in the label's area, the text the one that stands out
    // most against it.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    // Starts at a ratio of 1 against itself, so a label that draws nothing keeps text equal to
    // ground.
    QRgb text = ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (contrast(it.key(), ground) > contrast(text, ground))
            text = it.key();
    }
    // Counts the pixels that are not the ground colour: in an area of 1,968 with 1,700 of ground,
    // 268.
    QVERIFY2(area.width() * area.height() - most >= 10, "the label draws its text");
    const double ratio = contrast(text, ground);
    // 4.5 to 1 is the WCAG AA minimum for text of normal size.
    QVERIFY2(ratio >= 4.5,
             qPrintable(QStringLiteral("text %1 on %2: %3:1")
                                .arg(QColor(text).name(), QColor(ground).name())
                                .arg(ratio, 0, 'f', 2)));
}

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
