// SPDX-License-Identifier: MIT
#include "frmAbout.h"

#include "version.h"

#include "appicon.h"
#include "application.h"
#include "metrics.h"
#include "pushbutton.h"

#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tagwell::ui {

namespace {

QLabel *placeLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                   bool black = false)
{
    auto *label = placeChild<QLabel>(parent, name, geometry, text);
    if (black) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    return label;
}

QLabel *placePicture(QWidget *parent, const char *name, const QRect &geometry, const QString &file,
                     bool framed)
{
    auto *picture = placeChild<QLabel>(parent, name, geometry);
    // QIcon, unlike QPixmap, also loads "name@2x.png" beside the file for a screen of scale 2.
    picture->setPixmap(QIcon(file).pixmap(QImageReader(file).size()));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (framed)
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return picture;
}

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About %1").arg(applicationTitle()));
    setWindowIcon(applicationIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(windowFont());
    // Drawn for a light ground: the black labels stay readable whatever the desktop's palette.
    setPalette(QPalette(QColor(0xf0, 0xf0, 0xf0)));
    setFixedSize(twipsSize(3135, 1845));

    Frame1 = placeChild<QGroupBox>(this, "Frame1", twipsRect(120, 0, 2895, 1455));
    Picture1 = placePicture(Frame1, "Picture1", twipsRect(120, 240, 765, 735),
                            QStringLiteral(":/about-picture.png"), true);
    //: The program's full name, as a title; 123 px wide. Usually kept as it is.
    lblTitle = placeLabel(Frame1, "lblTitle", twipsRect(960, 360, 1845, 240), tr("Html Tagwell"),
                          true);
    //: %1 is the version number, such as 1.0; the label is 59 px wide.
    lblVersion = placeLabel(Frame1, "lblVersion", twipsRect(960, 600, 885, 225),
                            tr("Version %1").arg(QStringLiteral(TAGWELL_VERSION)));
    //: Under the version: anyone may pass the program on; 91 px wide.
    lblDescription = placeLabel(Frame1, "lblDescription", twipsRect(960, 840, 1365, 210),
                                tr("Free to share"), true);
    //: Starts the line "From [a heart] the Tagwell team", read as "made with love by": the
    //: label is 41 px wide and stands left of the heart.
    Label1 = placeLabel(Frame1, "Label1", twipsRect(360, 1080, 615, 255), tr("From"));
    Picture2 = placePicture(Frame1, "Picture2", twipsRect(960, 1080, 255, 255),
                            QStringLiteral(":/about-heart.png"), false);
    //: Ends the line "From [a heart] the Tagwell team", right of the heart; 97 px wide.
    Label2 = placeLabel(Frame1, "Label2", twipsRect(1200, 1080, 1455, 255), tr("the Tagwell team"));

    //: Button that closes the window; 49 px wide.
    cmdOk = placeChild<PushButton>(this, "cmdOk", twipsRect(1200, 1560, 735, 255), tr("Ok"));
    cmdOk->setFocus();
    connect(cmdOk, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    Form_Load();
}

void frmAbout::Form_Load()
{
    //: Window title; %1 is the program's name, Tagwell.
    setWindowTitle(tr("About %1").arg(applicationTitle()));
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::cmdOK_Click()
{
    close();
}

} // namespace tagwell::ui
