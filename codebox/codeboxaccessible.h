// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

#include <utility>

namespace tagwell::ui {

class CodeBox;

// The code box as a screen reader sees it: an editable multi-line text with its caret,
// selection and character rectangles.
class CodeBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit CodeBoxAccessible(CodeBox *box);

    void *interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] QString text(QAccessible::Text type) const override;
    [[nodiscard]] QAccessible::State state() const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    [[nodiscard]] int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    // The unit at, before and after an offset: a character (grapheme cluster), a word, a
    // sentence, a visual line, a paragraph, or the whole text, bounded as a plain text editor
    // bounds them. Only the unit is read, never the whole text.
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const override;
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int *startOffset, int *endOffset) const override;
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int *startOffset, int *endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    [[nodiscard]] QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    [[nodiscard]] CodeBox *box() const;
    // Where the unit of `type` at `offset` starts and ends.
    [[nodiscard]] std::pair<qsizetype, qsizetype> unitAt(qsizetype offset,
                                                         QAccessible::TextBoundaryType type) const;
    [[nodiscard]] qsizetype wordStart(qsizetype offset) const;
    [[nodiscard]] std::pair<qsizetype, qsizetype> sentenceAt(qsizetype offset) const;
    [[nodiscard]] QString unitText(std::pair<qsizetype, qsizetype> unit, int *startOffset,
                                   int *endOffset) const;
};

} // namespace tagwell::ui
