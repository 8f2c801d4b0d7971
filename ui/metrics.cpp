// SPDX-License-Identifier: MIT
#include "metrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace tagwell::ui {

QFont windowFont()
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setStyleHint(QFont::SansSerif);
    // Qt turns points into pixels at the screen's logical dpi; the controls are laid out at 96.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    font.setPointSizeF(7.5 * 96.0 / dpi);
    return font;
}

} // namespace tagwell::ui
