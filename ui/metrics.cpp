// SPDX-License-Identifier: MIT
#include "metrics.h"

#include "version.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tagwell::ui {

namespace {

// The Options window's sentence, whose run of blanks the Break number field covers: the field's
// left edge and width within the label, in twips.
const char *const breakSentence =
        QT_TRANSLATE_NOOP("tagwell::ui::frmOptions", "Insert <BR> after every          images.");
constexpr int breakFieldLeft = 1800 - 120;
constexpr int breakFieldWidth = 375;

// The largest size tried, in pixels, when no interface font is known; and the smallest.
constexpr qreal largestPixelSize = 16.0;
constexpr qreal smallestPixelSize = 6.0;

// Qt turns points into pixels at the screen's logical dpi; the controls are laid out at 96.
[[nodiscard]] qreal screenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

[[nodiscard]] QFont atPixelSize(QFont font, qreal pixels)
{
    font.setPointSizeF(pixels * 72.0 / screenDpi());
    return font;
}

// With `blanks`, the Break number field must also lie over the blanks of its sentence.
[[nodiscard]] bool fits(const CaptionedControl &control, const QFont &font, bool blanks = true)
{
    const QSize size = twipsSize(control.twips.width(), control.twips.height());
    const QFontMetrics metrics(font);
    switch (control.kind) {
    case CaptionedControl::Kind::Button: {
        QPushButton button(control.caption);
        button.setFont(font);
        button.resize(size);
        const QStyle *style = button.style();
        const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button)
                + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
        return metrics.horizontalAdvance(control.caption) + frame <= size.width()
                && metrics.height() <= size.height();
    }
    case CaptionedControl::Kind::Frame: {
        QGroupBox box(control.caption);
        box.setFont(font);
        box.resize(size);
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = control.caption;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                        QStyle::SC_GroupBoxLabel, &box);
        return label.width() >= metrics.horizontalAdvance(control.caption)
                && label.right() < size.width();
    }
    case CaptionedControl::Kind::Label: {
        QLabel label(control.caption);
        label.setFont(font);
        label.resize(size);
        const QRect contents = label.contentsRect();
        // The rule the window tests hold every font to: a label may be one pixel less than the
        // line height, no more.
        if (metrics.horizontalAdvance(control.caption) > contents.width()
            || metrics.height() > size.height() + 1)
            return false;
        if (!blanks || !control.holdsField)
            return true;
        const BlankRun run = fieldBlanks(control.caption);
        if (run.length == 0)
            return false;
        const int blanksStart =
                contents.x() + metrics.horizontalAdvance(control.caption.left(run.start));
        const int blanksEnd = contents.x()
                + metrics.horizontalAdvance(control.caption.left(run.start + run.length));
        const int fieldLeft = fromTwips(breakFieldLeft);
        return fieldLeft >= blanksStart && fieldLeft + fromTwips(breakFieldWidth) <= blanksEnd;
    }
    }
    return false;
}

[[nodiscard]] bool allFit(const QFont &font, bool blanks = true)
{
    const QList<CaptionedControl> controls = captionedControls();
    return std::all_of(controls.cbegin(), controls.cend(), [&](const CaptionedControl &control) {
        return fits(control, font, blanks);
    });
}

[[nodiscard]] QFont measuredFont()
{
    const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const qreal systemPixels = system.pixelSize() > 0 ? system.pixelSize()
            : system.pointSizeF() > 0                 ? system.pointSizeF() * screenDpi() / 72.0
                                                      : largestPixelSize;
    // Half-pixel steps down from the interface font's own size.
    const qreal largest = std::floor(systemPixels * 2.0) / 2.0;
    for (qreal pixels = largest; pixels > smallestPixelSize; pixels -= 0.5) {
        if (allFit(atPixelSize(system, pixels)))
            return atPixelSize(system, pixels);
    }
    // A face whose blanks are narrow (Tahoma) has no size at which the field covers them: then
    // the largest at which every caption fits, rather than the smallest, which no one can read.
    qreal pixels = largest;
    for (; pixels > smallestPixelSize; pixels -= 0.5) {
        if (allFit(atPixelSize(system, pixels), false))
            break;
    }
    return atPixelSize(system, pixels);
}

} // namespace

BlankRun fieldBlanks(QStringView sentence)
{
    BlankRun longest;
    for (qsizetype i = 0; i < sentence.size();) {
        qsizetype end = i;
        while (end < sentence.size() && sentence[end] == u' ')
            ++end;
        if (end - i > longest.length)
            longest = { i, end - i };
        i = end == i ? i + 1 : end;
    }
    // A single blank is a word break, not room for the field.
    return longest.length >= 2 ? longest : BlankRun{};
}

QString preferredWindowFamily()
{
    return QStringLiteral("DejaVu Sans Condensed");
}

QFont windowFont()
{
    // The choice is kept as a description; a font held past the application's end is not.
    static QString chosen;
    if (chosen.isEmpty()) {
#ifdef Q_OS_WIN
        // The system's dialog font, at the size at which every caption fits: a face found by
        // name could be any font the system maps it to.
        const bool preferred = false;
#else
        const bool preferred = QFontDatabase::hasFamily(preferredWindowFamily());
#endif
        if (preferred) {
            QFont font(preferredWindowFamily());
            font.setStyleHint(QFont::SansSerif);
            font.setPointSizeF(7.5 * 96.0 / screenDpi());
            chosen = font.toString();
        } else {
            chosen = measuredFont().toString();
        }
    }
    QFont font;
    font.fromString(chosen);
    return font;
}

QList<CaptionedControl> captionedControls()
{
    using Kind = CaptionedControl::Kind;
    // The windows' own texts, in their contexts, so that each is translated as the window shows it.
    struct Entry
    {
        Kind kind;
        const char *context;
        const char *source;
        QSize twips;
    };
    static const Entry entries[] = {
        { Kind::Frame,
          "tagwell::ui::Form1",
          QT_TRANSLATE_NOOP("tagwell::ui::Form1", "Image List"),
          { 1815, 2895 } },
        { Kind::Button,
          "tagwell::ui::Form1",
          QT_TRANSLATE_NOOP("tagwell::ui::Form1", "Print Code"),
          { 1095, 255 } },
        { Kind::Frame,
          "tagwell::ui::Form1",
          QT_TRANSLATE_NOOP("tagwell::ui::Form1", "Image Folder"),
          { 3735, 615 } },
        { Kind::Button,
          "tagwell::ui::Form1",
          QT_TRANSLATE_NOOP("tagwell::ui::Form1", "Browse..."),
          { 975, 255 } },
        { Kind::Frame,
          "tagwell::ui::Form1",
          QT_TRANSLATE_NOOP("tagwell::ui::Form1", "Html Code"),
          { 3735, 2175 } },
        { Kind::Button,
          "tagwell::ui::Form1",
          QT_TRANSLATE_NOOP("tagwell::ui::Form1", "Copy To Clipboard"),
          { 1575, 255 } },
        { Kind::Button,
          "tagwell::ui::Form1",
          QT_TRANSLATE_NOOP("tagwell::ui::Form1", "Clear Code"),
          { 1455, 255 } },
        { Kind::Frame,
          "tagwell::ui::frmOptions",
          QT_TRANSLATE_NOOP("tagwell::ui::frmOptions", "File location"),
          { 3135, 975 } },
        { Kind::Label,
          "tagwell::ui::frmOptions",
          QT_TRANSLATE_NOOP("tagwell::ui::frmOptions", "Example - images/animals/"),
          { 1935, 255 } },
        { Kind::Frame,
          "tagwell::ui::frmOptions",
          QT_TRANSLATE_NOOP("tagwell::ui::frmOptions", "Break <BR>"),
          { 3135, 615 } },
        { Kind::Label, "tagwell::ui::frmOptions", breakSentence, { 2895, 255 } },
        { Kind::Button,
          "tagwell::ui::frmOptions",
          QT_TRANSLATE_NOOP("tagwell::ui::frmOptions", "Ok"),
          { 975, 255 } },
        { Kind::Button,
          "tagwell::ui::frmOptions",
          QT_TRANSLATE_NOOP("tagwell::ui::frmOptions", "Clear"),
          { 975, 255 } },
        { Kind::Button,
          "tagwell::ui::frmHowTo",
          QT_TRANSLATE_NOOP("tagwell::ui::frmHowTo", "Ok"),
          { 1215, 315 } },
        { Kind::Frame, nullptr, "", { 2895, 1455 } },
        { Kind::Label,
          "tagwell::ui::frmAbout",
          QT_TRANSLATE_NOOP("tagwell::ui::frmAbout", "Html Tagwell"),
          { 1845, 240 } },
        { Kind::Label,
          "tagwell::ui::frmAbout",
          QT_TRANSLATE_NOOP("tagwell::ui::frmAbout", "Version %1"),
          { 885, 225 } },
        { Kind::Label,
          "tagwell::ui::frmAbout",
          QT_TRANSLATE_NOOP("tagwell::ui::frmAbout", "Free to share"),
          { 1365, 210 } },
        { Kind::Label,
          "tagwell::ui::frmAbout",
          QT_TRANSLATE_NOOP("tagwell::ui::frmAbout", "From"),
          { 615, 255 } },
        { Kind::Label,
          "tagwell::ui::frmAbout",
          QT_TRANSLATE_NOOP("tagwell::ui::frmAbout", "the Tagwell team"),
          { 1455, 255 } },
        { Kind::Button,
          "tagwell::ui::frmAbout",
          QT_TRANSLATE_NOOP("tagwell::ui::frmAbout", "Ok"),
          { 735, 255 } },
    };
    QList<CaptionedControl> controls;
    for (const Entry &entry : entries) {
        QString caption = entry.context ? QCoreApplication::translate(entry.context, entry.source)
                                        : QString();
        if (entry.source == std::string_view("Version %1"))
            caption = caption.arg(QStringLiteral(TAGWELL_VERSION));
        controls.append({ entry.kind, caption, entry.twips, entry.source == breakSentence });
    }
    return controls;
}

} // namespace tagwell::ui
