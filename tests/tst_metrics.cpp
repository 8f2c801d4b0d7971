// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "frmAbout.h"
#include "frmHowTo.h"
#include "frmOptions.h"
#include "metrics.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTest>

using namespace tagwell::ui;

class TestMetrics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twipsToPixels();
    void captionsFit_data();
    void captionsFit();
    void breakNumberFieldCoversTheBlanks();

private:
    std::unique_ptr<Form1> m_form;
    QList<QWidget *> m_windows;
};

void TestMetrics::initTestCase()
{
    m_form = std::make_unique<Form1>();
    m_windows = { m_form.get(), m_form->options(), m_form->howTo(), new frmAbout(m_form.get()) };
    for (QWidget *window : m_windows) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
}

void TestMetrics::twipsToPixels()
{
    QCOMPARE(fromTwips(1440), 96);
    QCOMPARE(twipsRect(120, 240, 1575, 2040), QRect(8, 16, 105, 136));
}

void TestMetrics::captionsFit_data()
{
    QTest::addColumn<QWidget *>("control");
    for (QWidget *window : m_windows) {
        const QList<QWidget *> controls = window->findChildren<QWidget *>();
        for (QWidget *control : controls) {
            const bool captioned = qobject_cast<QPushButton *>(control)
                    || qobject_cast<QGroupBox *>(control)
                    || (qobject_cast<QLabel *>(control)
                        && !qobject_cast<QLabel *>(control)->text().isEmpty());
            if (captioned && control->window() == window && !control->objectName().isEmpty()) {
                QTest::addRow("%s %s", qPrintable(window->objectName()),
                              qPrintable(control->objectName()))
                        << control;
            }
        }
    }
}

void TestMetrics::captionsFit()
{
    QFETCH(QWidget *, control);
    const QFontMetrics metrics = control->fontMetrics();
    QCOMPARE(control->font().family(), windowFont().family());

    if (auto *button = qobject_cast<QPushButton *>(control)) {
        const int frame =
                2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button)
                + button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int needed = metrics.horizontalAdvance(button->text()) + frame;
        QVERIFY2(needed <= button->width(),
                 qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                    .arg(button->text())
                                    .arg(needed)
                                    .arg(button->width())));
        QVERIFY(metrics.height() <= button->height());
    } else if (auto *box = qobject_cast<QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        QVERIFY(label.width() >= metrics.horizontalAdvance(box->title()));
        QVERIFY2(label.right() < box->width(), qPrintable(box->title()));
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        const int needed = metrics.horizontalAdvance(label->text());
        QVERIFY2(needed <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                    .arg(label->text())
                                    .arg(needed)
                                    .arg(label->contentsRect().width())));
        QVERIFY(metrics.height() <= label->height() + 1);
    }
}

void TestMetrics::breakNumberFieldCoversTheBlanks()
{
    const auto *label = m_form->options()->findChild<QLabel *>("Label2");
    const auto *field = m_form->options()->findChild<QLineEdit *>("txtBreakNumber");
    QCOMPARE(label->parentWidget(), field->parentWidget());

    const QString before = QStringLiteral("Insert <BR> after every");
    QVERIFY(label->text().startsWith(before + QString(10, u' ') + "images."));
    const QFontMetrics metrics = label->fontMetrics();
    const int textLeft = label->x() + label->contentsRect().x();
    const int blanksStart = textLeft + metrics.horizontalAdvance(before);
    const int blanksEnd = textLeft + metrics.horizontalAdvance(before + QString(10, u' '));
    QVERIFY2(field->x() >= blanksStart && field->x() + field->width() <= blanksEnd,
             qPrintable(QStringLiteral("field %1..%2, blanks %3..%4")
                                .arg(field->x())
                                .arg(field->x() + field->width())
                                .arg(blanksStart)
                                .arg(blanksEnd)));
    // The field is drawn over the label, not under it.
    const QObjectList siblings = field->parentWidget()->children();
    QVERIFY(siblings.indexOf(field) > siblings.indexOf(label));
}

QTEST_MAIN(TestMetrics)
#include "tst_metrics.moc"
