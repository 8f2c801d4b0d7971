// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QStringView>
#include <QWidget>

#include <utility>

namespace tagwell::ui {

// Window and control sizes are given in twips, 1/1440 inch; at 96 dots per inch 15 twips make one
// device-independent pixel, which Qt's high-DPI scaling then maps to the screen.
constexpr int twipsPerPixel = 15;

[[nodiscard]] constexpr int fromTwips(int twips)
{
    return twips / twipsPerPixel;
}

[[nodiscard]] constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(fromTwips(left), fromTwips(top), fromTwips(width), fromTwips(height));
}

[[nodiscard]] constexpr QSize twipsSize(int width, int height)
{
    return QSize(fromTwips(width), fromTwips(height));
}

// Makes a child control of `parent` with its object name, at its place given in pixels.
template<typename Widget, typename... Args>
Widget *placeChild(QWidget *parent, const char *name, const QRect &geometry, Args &&...args)
{
    auto *widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// The one font of all four windows. DejaVu Sans Condensed at 10 pixels where it is installed,
// with which every caption fits its control and the Options window's Break number field covers
// the blanks left for it. Elsewhere the system's interface font, at the largest size at which
// the same holds. Chosen once per run.
[[nodiscard]] QFont windowFont();

[[nodiscard]] QString preferredWindowFamily();

// A control whose caption the window font must fit: what it is, its caption, its size in twips,
// and whether the Break number field lies over the caption's run of blanks.
struct CaptionedControl
{
    enum class Kind { Button, Frame, Label };
    Kind kind;
    QString caption;
    QSize twips;
    bool holdsField = false;
};

// Every captioned control of the four windows, with its caption in the installed translation.
[[nodiscard]] QList<CaptionedControl> captionedControls();

// Where the Break number field goes in its sentence: the sentence's longest run of two or more
// blanks, by index and length; length 0 where there is none.
struct BlankRun
{
    qsizetype start = 0;
    qsizetype length = 0;
};
[[nodiscard]] BlankRun fieldBlanks(QStringView sentence);

} // namespace tagwell::ui
