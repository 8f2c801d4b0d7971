// SPDX-License-Identifier: MIT
#include "messagebox.h"

#include "metrics.h"
#include "pushbutton.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>

namespace tagwell::ui {

MessageBox::MessageBox(const QString &title, const QString &text, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                      | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("messageBox"));
    setWindowTitle(title);
    setFont(windowFont());
    setModal(true);

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("messageText"));
    m_text->setTextFormat(Qt::PlainText); // folder names are shown as they are, never as markup
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setText(text);
    // A long sentence wraps at about half a screen, as message boxes do; a path without blanks
    // stays whole and widens the box instead.
    m_text->setWordWrap(true);
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int softLimit = screen ? std::min(screen->availableSize().width() / 2, 500) : 500;
    const int natural = m_text->fontMetrics().horizontalAdvance(text);
    m_text->setMinimumWidth(std::min(natural, softLimit));

    // Pressed by Enter while it has the focus; never a default button that takes Enter from
    // anywhere, as the windows' buttons are not either.
    //: The message box's one button
    auto *ok = new PushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    m_ok = ok;
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A text taller than most of the screen (a path of thousands of characters) scrolls, so
    // that the box and its button stay on the screen.
    const QSize room = screen ? screen->availableSize() : QSize(800, 600);
    m_text->setMaximumWidth(room.width() * 9 / 10);
    const int textWidth = std::max(m_text->minimumWidth(), m_text->minimumSizeHint().width());
    const int tallest = room.height() * 2 / 3;
    if (m_text->heightForWidth(textWidth) > tallest) {
        auto *scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("messageScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        scroll->setWidget(m_text);
        scroll->setFixedSize(textWidth + scroll->verticalScrollBar()->sizeHint().width(), tallest);
        layout->addWidget(scroll);
    } else {
        layout->addWidget(m_text);
    }
    layout->addSpacing(layout->spacing());
    layout->addLayout(buttons);
    m_ok->setFocus();
}

QString MessageBox::text() const
{
    return m_text->text();
}

void showMessage(QWidget *parent, const QString &title, const QString &text)
{
    MessageBox box(title, text, parent);
    box.exec();
}

} // namespace tagwell::ui
