// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

namespace tagwell::ui {

// The main window's code box: a multi-line text box that always shows a vertical scroll bar,
// wraps at its width, keeps its selection visible while another control has the focus, and
// leaves Tab to the focus chain. It tells of every gain of focus before a mouse press that
// brought it is handled, so the press still places the insertion point as in any text box.
class CodeBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CodeBox(QWidget *parent = nullptr);

    // The exact text, byte for byte as typed or inserted; a line end is "\n".
    [[nodiscard]] QString text() const;
    [[nodiscard]] qsizetype length() const;
    // Replaces the whole text, empties the undo history and puts the insertion point at the start.
    void setText(const QString &text);
    // Inserts `run` in place of the selection as one undo step; the insertion point ends behind
    // it, with no selection, and is scrolled into view.
    void insertRun(QStringView run);

    // The insertion point and the selection's other end, in UTF-16 positions.
    [[nodiscard]] qsizetype position() const;
    [[nodiscard]] qsizetype anchor() const;
    [[nodiscard]] qsizetype selectionStart() const;
    [[nodiscard]] qsizetype selectionEnd() const;
    [[nodiscard]] bool hasSelection() const;
    [[nodiscard]] QString selectedText() const;
    // Selects from `anchor` to `position`, the insertion point; equal values select nothing.
    void setSelection(qsizetype anchor, qsizetype position);
    // Where the insertion point is drawn when it stands at `position`, in viewport coordinates.
    [[nodiscard]] QRect cursorRectAt(qsizetype position) const;

signals:
    void focusGained(Qt::FocusReason reason);

protected:
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace tagwell::ui
