// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "frmAbout.h"
#include "metrics.h"
#include "modalanswerer.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tagwell::ui;

class TestFrmAbout : public QObject
{
    Q_OBJECT

private slots:
    void madeAnewAndDestroyed_data();
    void madeAnewAndDestroyed();
    void layout();
};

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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.findChildren<frmAbout *>().isEmpty());
    }
    QCOMPARE(seen.size(), 2);
    QVERIFY(seen[0].isNull() && seen[1].isNull());
}

void TestFrmAbout::layout()
{
    Form1 form;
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

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
