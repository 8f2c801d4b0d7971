// SPDX-License-Identifier: MIT
#include "codebox.h"

#include <QFocusEvent>

namespace tagwell::ui {

// Sets up a wrapping plain text box and lets callers work on its content by position, without a
// QTextCursor of their own. Queries read the document or a copy of the text cursor; a moved copy
// changes the box's selection only once setTextCursor() hands it back. Positions agree between
// text(), length() and the selection methods.
CodeBox::CodeBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    QPalette shades = palette();
    // Gives the unfocused selection the same colours as the focused one.
    for (const QPalette::ColorRole role : { QPalette::Highlight, QPalette::HighlightedText })
        shades.setBrush(QPalette::Inactive, role, shades.brush(QPalette::Active, role));
    setPalette(shades);
}

QString CodeBox::text() const
{
    // Unlike toPlainText(), keeps non-breaking spaces as they are.
    QString text = document()->toRawText();
    // One character replaces one, so indexes into the result still match cursor positions, as
    // selectedText() needs.
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

qsizetype CodeBox::length() const
{
    return document()->characterCount() - 1; // without the closing paragraph separator
}

void CodeBox::setText(const QString &text)
{
    setPlainText(text);
}

void CodeBox::insertRun(QStringView run)
{
    // One insertion: one undo step, and the long line is laid out once.
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(run.toString());
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

qsizetype CodeBox::position() const
{
    return textCursor().position();
}

qsizetype CodeBox::anchor() const
{
    return textCursor().anchor();
}

qsizetype CodeBox::selectionStart() const
{
    return textCursor().selectionStart();
}

qsizetype CodeBox::selectionEnd() const
{
    return textCursor().selectionEnd();
}

bool CodeBox::hasSelection() const
{
    return textCursor().hasSelection();
}

QString CodeBox::selectedText() const
{
    return text().sliced(selectionStart(), selectionEnd() - selectionStart());
}

void CodeBox::setSelection(qsizetype anchor, qsizetype position)
{
    QTextCursor cursor = textCursor();
    // The first move drops the old selection and sets the anchor. With anchor 5 and position 2,
    // the selection runs from 2 to 5 and the insertion point is at 2.
    cursor.setPosition(int(anchor));
    cursor.setPosition(int(position), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QRect CodeBox::cursorRectAt(qsizetype position) const
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(int(position));
    return cursorRect(cursor);
}

void CodeBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    emit focusGained(event->reason());
}

} // namespace tagwell::ui
