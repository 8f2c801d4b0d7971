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
    setWindowTitle(QStringLiteral("About Tagwell"));
    setWindowIcon(applicationIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(windowFont());
    // Drawn for a light ground: the black labels stay readable whatever the desktop's palette.
    setPalette(QPalette(QColor(0xf0, 0xf0, 0xf0)));
    setFixedSize(twipsSize(3135, 1845));

    Frame1 = placeChild<QGroupBox>(this, "Frame1", twipsRect(120, 0, 2895, 1455));
    Picture1 = placePicture(Frame1, "Picture1", twipsRect(120, 240, 765, 735),
                            QStringLiteral(":/about-picture.png"), true);
    lblTitle = placeLabel(Frame1, "lblTitle", twipsRect(960, 360, 1845, 240),
                          QStringLiteral("Html Tagwell"), true);
    lblVersion = placeLabel(Frame1, "lblVersion", twipsRect(960, 600, 885, 225),
                            QStringLiteral("Version " TAGWELL_VERSION));
    lblDescription = placeLabel(Frame1, "lblDescription", twipsRect(960, 840, 1365, 210),
                                QStringLiteral("Free to share"), true);
    Label1 = placeLabel(Frame1, "Label1", twipsRect(360, 1080, 615, 255), QStringLiteral("From"));
    Picture2 = placePicture(Frame1, "Picture2", twipsRect(960, 1080, 255, 255),
                            QStringLiteral(":/about-heart.png"), false);
    Label2 = placeLabel(Frame1, "Label2", twipsRect(1200, 1080, 1455, 255),
                        QStringLiteral("the Tagwell team"));

    cmdOk = placeChild<PushButton>(this, "cmdOk", twipsRect(1200, 1560, 735, 255),
                                   QStringLiteral("Ok"));
    cmdOk->setFocus();
    connect(cmdOk, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    Form_Load();
}

void frmAbout::Form_Load()
{
    setWindowTitle(QStringLiteral("About ") + applicationTitle());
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
