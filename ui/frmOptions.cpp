// SPDX-License-Identifier: MIT
#include "frmOptions.h"

#include "appicon.h"
#include "messagebox.h"
#include "metrics.h"
#include "pushbutton.h"
#include "linefield.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tagwell::ui {

frmOptions::frmOptions(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmOptions"));
    //: Window title
    setWindowTitle(tr("Options"));
    setWindowIcon(applicationIcon());
    setFont(windowFont());
    resize(twipsSize(3375, 2085));

    //: Frame caption over the text put before every image name; the frame is 209 px wide.
    Frame1 = placeChild<QGroupBox>(this, "Frame1", twipsRect(120, 0, 3135, 975),
                                   tr("File location"));
    txtFileLocation =
            placeChild<LineField>(Frame1, "txtFileLocation", twipsRect(120, 240, 2895, 285));
    //: An example of a File location, under its box; the label is 129 px wide. The path
    //: itself may be translated too, with a slash at its end.
    Label1 = placeChild<QLabel>(Frame1, "Label1", twipsRect(120, 600, 1935, 255),
                                tr("Example - images/animals/"));

    //: Frame caption: the line break tag put after a number of images; 209 px wide.
    Frame2 = placeChild<QGroupBox>(this, "Frame2", twipsRect(120, 1080, 3135, 615),
                                   tr("Break <BR>"));
    // The field lies over the label's run of blanks, so that the two read as one sentence.
    //: One sentence with the Break number field in it: the 25 px wide field is drawn over the
    //: run of blanks, 112 px from the label's left edge, so that run must reach from before
    //: 112 px to past 137 px (add or remove blanks). The label is 193 px wide.
    Label2 = placeChild<QLabel>(Frame2, "Label2", twipsRect(120, 240, 2895, 255),
                                tr("Insert <BR> after every          images."));
    Label2->setTextFormat(Qt::PlainText);
    txtBreakNumber =
            placeChild<QLineEdit>(Frame2, "txtBreakNumber", twipsRect(1800, 240, 375, 285));
    txtBreakNumber->setMaxLength(3);
    txtBreakNumber->raise();

    //: Button that closes the window; 65 px wide.
    cmdOptionsOk =
            placeChild<PushButton>(this, "cmdOptionsOk", twipsRect(480, 1800, 975, 255), tr("Ok"));
    //: Button that empties both boxes; 65 px wide.
    Command1 =
            placeChild<PushButton>(this, "Command1", twipsRect(1920, 1800, 975, 255), tr("Clear"));

    //: Screen reader's name of the File location box.
    txtFileLocation->setAccessibleName(tr("File location", "accessible name"));
    txtFileLocation->setAccessibleDescription(
            tr("Put before every image name, for example images/animals/"));
    //: Screen reader's name of the field in the sentence "Insert <BR> after every ... images."
    txtBreakNumber->setAccessibleName(tr("Break number"));
    txtBreakNumber->setAccessibleDescription(
            tr("Insert <BR> after every this many images; 0 for none"));

    setTabOrder(txtFileLocation, txtBreakNumber);
    setTabOrder(txtBreakNumber, cmdOptionsOk);
    setTabOrder(cmdOptionsOk, Command1);

    connect(cmdOptionsOk, &QPushButton::clicked, this, &frmOptions::cmdOptionsOk_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOptions::Command1_Click);
}

OptionTexts frmOptions::texts() const
{
    return { txtFileLocation->text(), txtBreakNumber->text() };
}

void frmOptions::setBreakNumber(const QString &text)
{
    txtBreakNumber->setText(text);
}

void frmOptions::setTexts(const OptionTexts &texts)
{
    txtFileLocation->setText(texts.fileLocation);
    txtBreakNumber->setText(texts.breakNumber);
}

void frmOptions::showEvent(QShowEvent *event)
{
    m_textsWhenShown = texts();
    txtFileLocation->setFocus();
    QDialog::showEvent(event);
}

void frmOptions::keyPressEvent(QKeyEvent *event)
{
    // Escape does not close this window, nor does Enter in a field: only "Ok" and the close box
    // do. A focused button takes Enter itself.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

QString frmOptions::refusalTitle()
{
    //: Title of the message that refuses a Break number
    return tr("Oh No!");
}

void frmOptions::reject()
{
    // Leaving through the close box must not keep a Break number that "Ok" would refuse.
    setTexts(m_textsWhenShown);
    QDialog::reject();
}

void frmOptions::cmdOptionsOk_Click()
{
    const BreakNumberVerdict verdict = acceptBreakNumber(txtBreakNumber->text()).verdict;
    if (verdict == BreakNumberVerdict::Accepted) {
        accept();
        return;
    }
    showMessage(this, refusalTitle(), refusalMessage(verdict));
    txtBreakNumber->setFocus();
}

void frmOptions::Command1_Click()
{
    setTexts(OptionTexts::cleared());
}

} // namespace tagwell::ui
