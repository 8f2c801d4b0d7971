// SPDX-License-Identifier: MIT
#include "altletters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tagwell::ui {

namespace {

class AltLetterFilter : public QObject
{
public:
    explicit AltLetterFilter(QObject *parent) : QObject(parent) { setObjectName(filterName()); }

    [[nodiscard]] static QString filterName() { return QStringLiteral("tagwellAltLetterFilter"); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        // Text boxes are the widgets that take input methods; a menu or a list keeps its own
        // Alt handling.
        if (!static_cast<QWidget *>(watched)->testAttribute(Qt::WA_InputMethodEnabled))
            return false;
        return isAltCharacter(*static_cast<const QKeyEvent *>(event));
    }

private:
    [[nodiscard]] static bool isAltCharacter(const QKeyEvent &key)
    {
        const Qt::KeyboardModifiers modifiers = key.modifiers();
        // AltGr arrives as Ctrl+Alt on Windows and without Alt (as a group switch) on X11: the
        // character it composes is text.
        if (!modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::ControlModifier)
            || modifiers.testFlag(Qt::GroupSwitchModifier))
            return false;
        const QString text = key.text();
        return !text.isEmpty() && QChar::isPrint(text.toUcs4().constFirst());
    }
};

} // namespace

void guardAltLetters()
{
#ifdef Q_OS_MACOS
    // There Alt is Option, which composes characters.
    return;
#endif
    QCoreApplication *app = QCoreApplication::instance();
    if (!app
        || app->findChild<QObject *>(AltLetterFilter::filterName(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new AltLetterFilter(app));
}

} // namespace tagwell::ui
