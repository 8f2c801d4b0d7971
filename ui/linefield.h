// SPDX-License-Identifier: MIT
#pragma once

#include <QBasicTimer>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace tagwell::ui {

// A single-line text box for texts of any length that stays as quick at a megabyte as at a word:
// it lays out only the stretch of text it shows, where a line edit lays out and draws its whole
// text at every key. Keys, mouse, clipboard, undo and the context menu are a line edit's.
class LineField : public QWidget
{
    Q_OBJECT

public:
    explicit LineField(QWidget *parent);

    [[nodiscard]] const QString &text() const { return m_text; }
    void setText(const QString &text);
    void clear() { setText(QString()); }

    [[nodiscard]] qsizetype cursorPosition() const { return m_cursor; }
    void setCursorPosition(qsizetype position);
    // Selects from `anchor` to `position`, where the insertion point then stands.
    void setSelection(qsizetype anchor, qsizetype position);
    void selectAll();
    [[nodiscard]] bool hasSelectedText() const { return m_anchor != m_cursor; }
    [[nodiscard]] qsizetype selectionStart() const { return std::min(m_anchor, m_cursor); }
    [[nodiscard]] qsizetype selectionEnd() const { return std::max(m_anchor, m_cursor); }
    [[nodiscard]] QString selectedText() const;

    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void textChanged(const QString &text);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Keys that a line edit merges into one undo step while they follow each other.
    enum class Kind { Other, Typing, Backspace, Delete };
    struct Edit
    {
        Kind kind;
        qsizetype position;
        QString removed;
        QString inserted;
        qsizetype anchorBefore;
        qsizetype cursorBefore;
    };

    [[nodiscard]] QRect contentsRect() const;
    // Replaces the selection with `text`; typing merges with the typing before it in one undo
    // step.
    void insert(const QString &text, bool typing = false);
    void removeSelection();
    void apply(qsizetype position, qsizetype removeLength, const QString &inserted, Kind kind);
    void moveTo(qsizetype position, bool select);
    [[nodiscard]] qsizetype nextPosition(qsizetype from, bool words) const;
    [[nodiscard]] qsizetype previousPosition(qsizetype from, bool words) const;
    [[nodiscard]] qsizetype positionAt(int x) const;
    // The width of text[from, to) as laid out in this font.
    [[nodiscard]] qreal widthOf(qsizetype from, qsizetype to) const;
    void keepCursorVisible();
    void changed();
    void restartBlink();
    void copyToSelection() const;
    [[nodiscard]] bool handleStandardKey(QKeyEvent *event);

    QString m_text;
    qsizetype m_cursor = 0;
    qsizetype m_anchor = 0;
    qsizetype m_first = 0; // the first character shown
    std::vector<Edit> m_undo;
    std::vector<Edit> m_redo;
    Kind m_lastKind = Kind::Other;
    bool m_cursorShown = false;
    bool m_selecting = false;
    QBasicTimer m_blink;
    // What an input method is composing at the insertion point, shown but not yet text.
    QString m_preedit;
    int m_preeditCursor = 0;
};

} // namespace tagwell::ui
