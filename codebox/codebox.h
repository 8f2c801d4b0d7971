// SPDX-License-Identifier: MIT
#pragma once

// The code box, a plain-text editor component on Qt Widgets that depends on nothing else of the
// program, cut by concern:
// - TextDocument (textdocument.h) holds the text in a gap buffer (TextStore), where each
//   character came from (OriginMap) and the undo history (EditHistory), and makes every edit,
//   undo and redo, merging typed characters and deletions as a text document's undo stack does;
// - LineWrapper (wrap/linewrapper.h) follows the document's changes (TextFollower) and knows
//   where each line starts, laid out as Qt's text layout would wrap each paragraph, long runs
//   by widths measured once (wrap/plainwrap.h) where that is allowed (wrap/measuredwrap.h);
//   after a width or font change, BackgroundWrap (wrap/backgroundwrap.h) follows the document in
//   its place and wraps a long text again, the lines in view first and the rest on a thread;
// - CodeBox, below, paints and scrolls the lines it shows and takes keys, the mouse, drops and
//   input methods (codeboxinput.cpp); CodeBoxAccessible (codeboxaccessible.h) is what screen
//   readers see of it.
// An edit takes the room it needs before the text changes or takes its change back, so that
// memory running short leaves the box as it was.

#include "textdocument.h"
#include "wrap/backgroundwrap.h"
#include "wrap/linewrapper.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPointer>
#include <QTextLayout>

#include <functional>
#include <new>

QT_BEGIN_NAMESPACE
class QMenu;
class QMimeData;
QT_END_NAMESPACE

namespace tagwell::ui {

// The code box: a plain-text editor that keeps its text in a gap buffer, wraps it incrementally
// and lays out and paints only the lines it shows, so that a keystroke costs the same in a
// million tags as in ten. Its lines wrap at word boundaries, or anywhere in a word longer than a
// line, at the widget's width; there is always a vertical scroll bar and never a horizontal one.
class CodeBox : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit CodeBox(QWidget *parent = nullptr);
    ~CodeBox() override;

    // The exact text, as typed or inserted; a line end, also one typed with Shift+Return, is
    // "\n".
    [[nodiscard]] QString text() const;
    [[nodiscard]] qsizetype length() const { return store().size(); }
    // Replaces the whole text; the undo history is emptied, the insertion point goes to the start.
    void setText(const QString &text);
    // Empties the box and its undo history.
    void clear();
    // Inserts a run of `length` characters, which `write` writes straight into the text, at the
    // insertion point in place of the selection, as one undo step; the insertion point ends
    // behind the run, with no selection, and is scrolled into view.
    void insertRun(qsizetype length, const std::function<void(QChar *)> &write);
    // The same for a run of characters of at most U+00FF, which `write` writes one byte each:
    // the box then keeps them in a byte each while its text allows. Or of ASCII and the block
    // of 128 code points from `block` on, a byte from 0x80 standing for `block` + (byte - 0x80).
    void insertLatin1Run(qsizetype length, const std::function<void(char *)> &write,
                         char16_t block = TextStore::latin1Block);

    [[nodiscard]] qsizetype position() const { return m_position; }
    [[nodiscard]] qsizetype anchor() const { return m_anchor; }
    [[nodiscard]] qsizetype selectionStart() const { return std::min(m_position, m_anchor); }
    [[nodiscard]] qsizetype selectionEnd() const { return std::max(m_position, m_anchor); }
    [[nodiscard]] bool hasSelection() const { return m_position != m_anchor; }
    [[nodiscard]] QString selectedText() const;
    // Selects from `anchor` to `position` (the insertion point); equal values: no selection.
    void setSelection(qsizetype anchor, qsizetype position);
    // Where the insertion point is drawn when it stands at `position`, in viewport coordinates.
    [[nodiscard]] QRect cursorRectAt(qsizetype position) const { return positionRect(position); }
    [[nodiscard]] bool canUndo() const { return m_document.canUndo(); }
    [[nodiscard]] bool canRedo() const { return m_document.canRedo(); }
    [[nodiscard]] QMenu *createStandardContextMenu(QWidget *parent = nullptr);

    // The text with its undo history, and where its lines start, as a plain text editor gives
    // its document and its layout.
    [[nodiscard]] const TextDocument &document() const { return m_document; }
    [[nodiscard]] const LineWrapper &lines() const { return m_wrapper; }
    // Whether a long text is still being wrapped again after the width or the font changed;
    // until then the lines not yet come to are the old ones (backgroundwrap.h).
    [[nodiscard]] bool isRewrapping() const { return m_rewrap.isPending(); }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    void selectAll();

signals:
    // Every gain of the keyboard focus, before any mouse press that brought it is handled.
    void focusGained(Qt::FocusReason reason);
    void textChanged();
    void selectionChanged();
    void cursorPositionChanged();
    // An edit that a key, a paste, a drop, undo or a menu entry asked for did not run for want
    // of memory; the box is as it was.
    void outOfMemory();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The screen reader's view reads the text and its units as the box's own moves find them.
    friend class CodeBoxAccessible;

    enum class Unit { Character, Word, Line };

    [[nodiscard]] const TextStore &store() const { return m_document.text(); }
    // The text from `start` to `end` as text() has it.
    [[nodiscard]] QString textRange(qsizetype start, qsizetype end) const;
    // Edits as the keyboard, the mouse, the menu and a screen reader make them.
    void typeText(const QString &text);
    void removeText(qsizetype start, qsizetype end);
    void deleteSelection();
    // Applies the replacements as one undo step (or a single mergeable edit when `block` is
    // false); the insertion point goes behind the last insertion.
    void edit(const std::vector<TextDocument::Replacement> &changes, bool block,
              EditHistory::InsertStyle style);
    // After an edit, undo or redo that leaves the insertion point at `cursor` (-1: nothing
    // changed).
    void afterEdit(qsizetype oldPosition, qsizetype oldAnchor, qsizetype cursor);
    // Tells screen readers of a change of the document's text.
    void announceChange(qsizetype pos, const QString &removed, qsizetype added);
    void afterTextChange();
    // Runs an edit that leaves the box as it was when an allocation in it fails, and reports such
    // a failure through outOfMemory() instead of letting it leave the event handler.
    template<typename Work>
    void runGuarded(Work &&work)
    {
        try {
            work();
        } catch (const std::bad_alloc &) {
            emit outOfMemory();
        }
    }
    // What the event handlers do; the handlers report memory that runs short in them.
    void handleKey(QKeyEvent *event);
    void handleDrop(QDropEvent *event);
    void handleInputMethod(QInputMethodEvent *event);
    void insertFromMimeData(const QMimeData *data, qsizetype pos);

    void setCursor(qsizetype position, bool keepAnchor);
    void moveSelection(qsizetype anchor, qsizetype position, bool scroll);
    [[nodiscard]] qreal positionX(qsizetype pos) const;
    // Where in the text being composed the input method puts the insertion point.
    [[nodiscard]] qsizetype preeditCursor() const;
    // Where the text that input methods see starts; their positions count from there.
    [[nodiscard]] qsizetype inputMethodBase() const;
    void selectionUpdated(qsizetype oldPosition, qsizetype oldAnchor);
    void rewrapAll();
    [[nodiscard]] qreal lineHeight() const { return m_lineHeight; }
    [[nodiscard]] qsizetype firstVisibleLine() const;
    // The rectangle of the insertion point or of a character, in viewport coordinates.
    [[nodiscard]] QRect positionRect(qsizetype pos) const;
    [[nodiscard]] QRectF characterRect(qsizetype pos) const;
    // The text position nearest to a point of the viewport.
    [[nodiscard]] qsizetype positionAt(QPointF point) const;
    void ensurePositionVisible(qsizetype pos);
    void updateScrollBars();
    [[nodiscard]] int visibleLineCount() const;
    [[nodiscard]] qreal lineTop(qsizetype line) const;
    // Where the top of the view is in the text's own coordinates.
    [[nodiscard]] qreal scrollOffset() const;
    [[nodiscard]] std::unique_ptr<QTextLayout> layoutLine(qsizetype line,
                                                          const QTextOption &option) const;
    void restartBlink();

    // Cursor movement.
    [[nodiscard]] qsizetype clusterStep(qsizetype pos, bool forward) const;
    [[nodiscard]] qsizetype nextCharacter(qsizetype pos) const;
    [[nodiscard]] qsizetype previousCharacter(qsizetype pos) const;
    [[nodiscard]] qsizetype nextWord(qsizetype pos) const;
    [[nodiscard]] qsizetype previousWord(qsizetype pos) const;
    [[nodiscard]] qsizetype lineEndForCursor(qsizetype line) const;
    [[nodiscard]] qsizetype paragraphStart(qsizetype pos) const;
    [[nodiscard]] qsizetype paragraphEnd(qsizetype pos) const;
    [[nodiscard]] qsizetype verticalMove(qsizetype pos, qsizetype lines);
    [[nodiscard]] std::pair<qsizetype, qsizetype> wordAt(qsizetype pos) const;
    [[nodiscard]] std::pair<qsizetype, qsizetype> unitAt(qsizetype pos, Unit unit) const;
    [[nodiscard]] bool moveKey(QKeyEvent *event);
    void pageMove(int direction, bool keepAnchor);
    void dragSelectTo(QPointF point);

    TextDocument m_document;
    LineWrapper m_wrapper;
    BackgroundWrap m_rewrap;
    // The text at the view's top while the background wrap changes the lines.
    qsizetype m_rewrapTop = 0;
    qsizetype m_position = 0;
    qsizetype m_anchor = 0;
    qreal m_lineHeight = 0;
    qreal m_textHeight = 0;
    qreal m_lineOverlap = 0; // how much a line's height exceeds its spacing
    // The x the insertion point keeps on moves up and down, or negative to take it afresh.
    qreal m_wantedX = -1;
    // The height in the view that the insertion point keeps over a run of page moves.
    qreal m_pageY = 0;
    bool m_pageYValid = false;

    QBasicTimer m_blinkTimer;
    bool m_cursorShown = true;

    // Mouse: the unit being selected and the first selection made by a double or triple click.
    Unit m_selectUnit = Unit::Character;
    std::pair<qsizetype, qsizetype> m_selectOrigin{ 0, 0 };
    bool m_selecting = false;
    bool m_maybeDrag = false;
    QPoint m_pressPoint;
    QBasicTimer m_tripleClickTimer;
    QPoint m_tripleClickPoint;
    qsizetype m_dropPosition = -1;

    QString m_preedit;
    QList<QInputMethodEvent::Attribute> m_preeditAttributes;
};

// The characters that a move by words steps over on their own, as a text layout does.
[[nodiscard]] bool isWordSeparator(QChar c);

} // namespace tagwell::ui
