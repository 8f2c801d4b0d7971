// SPDX-License-Identifier: MIT
#include "codeboxaccessible.h"

#include "accessibility.h"
#include "codebox.h"

#include <QScrollBar>

namespace tagwell::ui {

namespace {

QAccessibleInterface *codeBoxFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(CodeBox::staticMetaObject.className())) {
        if (auto *box = qobject_cast<CodeBox *>(object))
            return new CodeBoxAccessible(box);
    }
    return nullptr;
}

} // namespace

void installCodeBoxAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(codeBoxFactory);
        return true;
    }();
    (void)installed;
}

CodeBoxAccessible::CodeBoxAccessible(CodeBox *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{ }

CodeBox *CodeBoxAccessible::box() const
{
    return static_cast<CodeBox *>(widget());
}

void *CodeBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString CodeBoxAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(type);
}

QAccessible::State CodeBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.multiLine = true;
    s.selectableText = true;
    s.focusable = true;
    return s;
}

void CodeBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && box()->hasSelection()) {
        *startOffset = int(box()->selectionStart());
        *endOffset = int(box()->selectionEnd());
    }
}

int CodeBoxAccessible::selectionCount() const
{
    return box()->hasSelection() ? 1 : 0;
}

void CodeBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void CodeBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->setSelection(box()->position(), box()->position());
}

void CodeBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset);
}

int CodeBoxAccessible::cursorPosition() const
{
    return int(box()->position());
}

void CodeBoxAccessible::setCursorPosition(int position)
{
    box()->setSelection(position, position);
}

QString CodeBoxAccessible::text(int startOffset, int endOffset) const
{
    return box()->textRange(startOffset, endOffset);
}

int CodeBoxAccessible::characterCount() const
{
    return int(box()->length());
}

QRect CodeBoxAccessible::characterRect(int offset) const
{
    const QRectF rect = box()->characterRect(offset);
    if (rect.isNull())
        return {};
    const QPoint origin = box()->viewport()->mapToGlobal(QPoint(0, 0));
    return rect.toAlignedRect().translated(origin);
}

int CodeBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = box()->viewport()->mapFromGlobal(point);
    if (!box()->viewport()->rect().contains(local))
        return -1;
    return int(box()->positionAt(local));
}

void CodeBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    box()->ensurePositionVisible(endIndex);
    box()->ensurePositionVisible(startIndex);
}

QString CodeBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One font and colour throughout.
    *startOffset = 0;
    *endOffset = offset < 0 ? 0 : characterCount();
    return QString();
}

void CodeBoxAccessible::deleteText(int startOffset, int endOffset)
{
    box()->removeText(startOffset, endOffset);
}

void CodeBoxAccessible::insertText(int offset, const QString &text)
{
    box()->setSelection(offset, offset);
    box()->typeText(text);
}

void CodeBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    box()->setSelection(startOffset, endOffset);
    box()->typeText(text);
}

} // namespace tagwell::ui
