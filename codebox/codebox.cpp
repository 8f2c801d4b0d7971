// SPDX-License-Identifier: MIT
#include "codebox.h"

#include "accessibility.h"
#include "codeutf8.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace tagwell::ui {

namespace {

// The space a text document leaves around its text.
constexpr int documentMargin = 4;

// Tells screen readers that `removed` at `pos` was replaced with `inserted`, in the event class
// that each kind of change has: the bridge to them reads the event as that class.
void announceTextChange(QObject *box, qsizetype pos, const QString &removed,
                        const QString &inserted)
{
    // Setting an empty text in an empty box comes here, and no event is sent.
    if (removed.isEmpty() && inserted.isEmpty())
        return;
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(box, int(pos), inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(box, int(pos), removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(box, int(pos), removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

// m_rewrap is given m_wrapper and calls m_document.text() while the members are being initialised,
// so the class must declare m_document before m_rewrap. The lambda is only stored with the box's
// pointer here, and reads the scroll bar and the line metrics when it is called.
CodeBox::CodeBox(QWidget *parent)
    : QAbstractScrollArea(parent), m_rewrap(m_wrapper, m_document.text(), [this] {
          return std::pair<qsizetype, qsizetype>(firstVisibleLine(), visibleLineCount());
      })
{
    installCodeBoxAccessibility();
    m_document.setFollower(&m_rewrap);
    // The view stays on the same text while the lines before it are wrapped again.
    connect(&m_rewrap, &BackgroundWrap::linesAboutToChange, this,
            [this] { m_rewrapTop = m_wrapper.lineStart(firstVisibleLine()); });
    connect(&m_rewrap, &BackgroundWrap::linesChanged, this, [this] {
        updateScrollBars();
        verticalScrollBar()->setValue(int(m_wrapper.lineAt(m_rewrapTop)));
        viewport()->update();
    });
    connect(&m_document, &TextDocument::contentsChange, this, &CodeBox::announceChange);
    // A bar that came and went with the text's length would change the viewport's width, and with
    // it the wrapping of every line.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAcceptDrops(true);
    // The selection stays as visible while another control has the focus.
    QPalette shades = palette();
    for (const QPalette::ColorRole role : { QPalette::Highlight, QPalette::HighlightedText })
        shades.setBrush(QPalette::Inactive, role, shades.brush(QPalette::Active, role));
    setPalette(shades);
    // A null event stands for the first font change: it measures the line metrics, by which other
    // methods divide, and wraps the text for the first time.
    changeEvent(nullptr);
}

CodeBox::~CodeBox() = default;

QString CodeBox::text() const
{
    return textRange(0, store().size());
}

// Both ends are clamped, the end to no less than the start, so a reversed range gives an empty
// string: in a text of ten characters, (8, 3) becomes (8, 8) and (6, 50) becomes (6, 10).
QString CodeBox::textRange(qsizetype start, qsizetype end) const
{
    start = std::clamp<qsizetype>(start, 0, store().size());
    end = std::clamp<qsizetype>(end, start, store().size());
    QString text = store().mid(start, end - start);
    // A line end typed within a paragraph is a line end like any other to the code's readers.
    if (text.contains(QChar::LineSeparator))
        text.replace(QChar::LineSeparator, u'\n');
    return text;
}

QString CodeBox::selectedText() const
{
    return textRange(selectionStart(), selectionEnd());
}

// Replaces everything without going through afterEdit(): the cursor goes to 0, the view to the
// top, and both cursor signals are emitted even if neither value changed. The screen-reader
// events, in contrast, are sent only for what did change, so the old cursor and selection are
// noted first.
void CodeBox::setText(const QString &text)
{
    const qsizetype oldPosition = m_position;
    const bool hadSelection = hasSelection();
    // Only a listener needs the old text, which can be megabytes.
    const QString removed = QAccessible::isActive() ? store().text() : QString();
    m_document.setText(text);
    m_position = m_anchor = 0;
    m_wantedX = -1;
    verticalScrollBar()->setValue(0);
    if (QAccessible::isActive()) {
        announceTextChange(this, 0, removed, text);
        if (oldPosition != 0) {
            QAccessibleTextCursorEvent event(this, 0);
            QAccessible::updateAccessibility(&event);
        }
        if (hadSelection) {
            QAccessibleTextSelectionEvent event(this, 0, 0);
            QAccessible::updateAccessibility(&event);
        }
    }
    afterTextChange();
    emit selectionChanged();
    emit cursorPositionChanged();
}

void CodeBox::clear()
{
    setText(QString());
}

// Replaces the selection; without one the removed length is 0 and this is a plain insertion. The
// old cursor and anchor are kept before the document changes, so that afterEdit() can tell which
// signals are due.
void CodeBox::insertRun(qsizetype length, const std::function<void(QChar *)> &write)
{
    const qsizetype oldPosition = m_position;
    const qsizetype oldAnchor = m_anchor;
    const qsizetype cursor =
            m_document.writeRun(selectionStart(), selectionEnd() - selectionStart(), length, write);
    afterEdit(oldPosition, oldAnchor, cursor);
}

void CodeBox::insertLatin1Run(qsizetype length, const std::function<void(char *)> &write,
                              char16_t block)
{
    const qsizetype oldPosition = m_position;
    const qsizetype oldAnchor = m_anchor;
    const qsizetype cursor = m_document.writeLatin1Run(
            selectionStart(), selectionEnd() - selectionStart(), length, write, block);
    afterEdit(oldPosition, oldAnchor, cursor);
}

void CodeBox::typeText(const QString &text)
{
    std::vector<TextDocument::Replacement> changes;
    // Typing "a" over a selected "xyz" makes two changes, a removal and an insertion, both at the
    // selection's start, so they are handed over as one block. Text with a line end is a block
    // too, even without a selection.
    const bool block = hasSelection() || text.contains(u'\n');
    if (hasSelection())
        changes.push_back({ selectionStart(), selectionEnd() - selectionStart(), {} });
    changes.push_back({ selectionStart(), 0, text });
    edit(changes, block, EditHistory::InsertStyle::Typed);
}

// An empty or reversed range does nothing. Other bounds go to the document as given, unlike those
// of setSelection(), which are clamped.
void CodeBox::removeText(qsizetype start, qsizetype end)
{
    if (start < end)
        edit({ { start, end - start, {} } }, false, EditHistory::InsertStyle::Typed);
}

void CodeBox::deleteSelection()
{
    if (hasSelection())
        edit({ { selectionStart(), selectionEnd() - selectionStart(), {} } }, true,
             EditHistory::InsertStyle::Typed);
}

void CodeBox::setSelection(qsizetype anchor, qsizetype position)
{
    moveSelection(anchor, position, true);
}

// Each end is clamped by itself: in a text of ten characters, anchor 2 and position 50 select from
// 2 to 10. The position may lie before the anchor. Scrolling comes before selectionUpdated(), so
// that whoever hears its signals finds the view already in place.
void CodeBox::moveSelection(qsizetype anchor, qsizetype position, bool scroll)
{
    const qsizetype oldPosition = m_position;
    const qsizetype oldAnchor = m_anchor;
    m_anchor = std::clamp<qsizetype>(anchor, 0, store().size());
    m_position = std::clamp<qsizetype>(position, 0, store().size());
    m_wantedX = -1;
    m_pageYValid = false;
    if (scroll)
        ensurePositionVisible(m_position);
    selectionUpdated(oldPosition, oldAnchor);
}

void CodeBox::setCursor(qsizetype position, bool keepAnchor)
{
    setSelection(keepAnchor ? m_anchor : position, position);
}

// Compares the new cursor and anchor with the old ones and reports only what differs. From anchor
// 3 and position 7 to 3 and 3, the cursor moved and a selection went away, so both signals are
// emitted; from 3 and 3 to 5 and 5, only the cursor's.
void CodeBox::selectionUpdated(qsizetype oldPosition, qsizetype oldAnchor)
{
    if (oldPosition == m_position && oldAnchor == m_anchor)
        return;
    restartBlink();
    viewport()->update();
    if (QAccessible::isActive()) {
        if (oldPosition != m_position) {
            QAccessibleTextCursorEvent event(this, int(m_position));
            QAccessible::updateAccessibility(&event);
        }
        // The selection changed only if there is one now or there was one before.
        if (hasSelection() || oldPosition != oldAnchor) {
            QAccessibleTextSelectionEvent event(this, int(selectionStart()), int(selectionEnd()));
            QAccessible::updateAccessibility(&event);
        }
    }
    if (oldPosition != m_position)
        emit cursorPositionChanged();
    if (hasSelection() || oldPosition != oldAnchor)
        emit selectionChanged();
}

// `added` is a length: the new text is read from the store, so this must run when the document
// already holds the change.
void CodeBox::announceChange(qsizetype pos, const QString &removed, qsizetype added)
{
    if (QAccessible::isActive())
        announceTextChange(this, pos, removed, store().mid(pos, added));
}

void CodeBox::edit(const std::vector<TextDocument::Replacement> &changes, bool block,
                   EditHistory::InsertStyle style)
{
    const qsizetype oldPosition = m_position;
    const qsizetype oldAnchor = m_anchor;
    // The document is changed before afterEdit() starts, which is why the old cursor and anchor
    // are copied above; undo() and redo() rely on the same order.
    afterEdit(oldPosition, oldAnchor, m_document.replace(changes, block, style));
}

// The common end of the edits that go through the document's replace, run, undo and redo calls.
// `cursor` is the document's answer; a negative one leaves the cursor and selection alone and
// emits nothing.
void CodeBox::afterEdit(qsizetype oldPosition, qsizetype oldAnchor, qsizetype cursor)
{
    if (cursor < 0)
        return;
    m_position = m_anchor = cursor;
    m_wantedX = -1;
    // Must come before the scrolling: it sets the scroll bar's new range, and a cursor on a line
    // just added at the end could not be reached within the old one.
    afterTextChange();
    ensurePositionVisible(m_position);
    selectionUpdated(oldPosition, oldAnchor);
}

void CodeBox::undo()
{
    const qsizetype oldPosition = m_position;
    const qsizetype oldAnchor = m_anchor;
    afterEdit(oldPosition, oldAnchor, m_document.undo());
}

void CodeBox::redo()
{
    const qsizetype oldPosition = m_position;
    const qsizetype oldAnchor = m_anchor;
    afterEdit(oldPosition, oldAnchor, m_document.redo());
}

void CodeBox::afterTextChange()
{
    updateScrollBars();
    viewport()->update();
    emit textChanged();
}

void CodeBox::cut()
{
    if (!hasSelection())
        return;
    // Copying comes first, as the deletion leaves no selection to copy.
    copy();
    deleteSelection();
}

void CodeBox::copy() const
{
    // Without a selection the clipboard keeps what it has. The clipboard takes ownership of the
    // data, hence release().
    if (hasSelection())
        QGuiApplication::clipboard()->setMimeData(
                codeMimeData(codeUtf8(store(), selectionStart(), selectionEnd())).release());
}

void CodeBox::paste()
{
    insertFromMimeData(QGuiApplication::clipboard()->mimeData(), -1);
}

void CodeBox::selectAll()
{
    // As in a plain text editor, selecting everything leaves the view where it is.
    moveSelection(0, store().size(), false);
}

qsizetype CodeBox::firstVisibleLine() const
{
    // The bar's value counts wrapped lines. After the text has shrunk it can still be past the end
    // until updateScrollBars() runs, so it is capped at the last line.
    return std::min<qsizetype>(verticalScrollBar()->value(), m_wrapper.lineCount() - 1);
}

namespace {

// The distance from a line's top to the next one's in a plain text editor: the line's height,
// less a negative leading rounded towards zero.
[[nodiscard]] qreal lineSpacing(const QTextLine &line)
{
    // With a height of 16 and a leading of -2.5, ceil() gives -2 and the spacing is 14. A positive
    // leading adds nothing here.
    return line.height() + std::min<qreal>(0, std::ceil(line.leading()));
}

} // namespace

// The line's y in the viewport; painting and hit testing both use it, so that a click lands on the
// line drawn there.
qreal CodeBox::lineTop(qsizetype line) const
{
    return qreal(line) * m_lineHeight - scrollOffset();
}

qreal CodeBox::scrollOffset() const
{
    // Scrolled, a plain text editor puts the bottom of the text of the line above the top line
    // at the top edge, so the top line sits a little below it.
    const qsizetype top = firstVisibleLine();
    return top == 0 ? -documentMargin : qreal(top - 1) * m_lineHeight + m_textHeight;
}

int CodeBox::visibleLineCount() const
{
    // The last line in view takes its whole height, the others their spacing.
    const qreal room = viewport()->height() - documentMargin - 1 - m_lineOverlap;
    // For a viewport 105 high, a line height of 14 and an overlap of 2, the room is 98 and 7 lines
    // fit: six spacings of 14 and a last line of 16 make 100.
    return std::max(0, int(room / m_lineHeight));
}

void CodeBox::updateScrollBars()
{
    QScrollBar *bar = verticalScrollBar();
    const qsizetype lines = m_wrapper.lineCount();
    // As a plain text editor counts them: the lines that fit at the end, each as tall as its
    // fonts make it (a fallback font can make a line taller), the last with the margin below
    // it; only those few are laid out. A paragraph's last line takes its whole height, the
    // others only their spacing, which a font with a negative leading (Tahoma) makes smaller.
    const qreal room = viewport()->height() - documentMargin - 1;
    qreal used = documentMargin;
    qsizetype visible = 0;
    // Counts upwards from the last line and stops at the first that does not fit, so the cost
    // depends on the view's height and not on the text's length.
    while (visible < lines) {
        const qsizetype line = lines - 1 - visible;
        const auto layout = layoutLine(line, m_wrapper.lineOption(line));
        const QTextLine laidOut = layout->lineAt(0);
        // The last line is tested first, because there is no next line whose start could be asked
        // for. Otherwise the character just before the next line tells a paragraph's end from a
        // wrap.
        const bool paragraphEnd =
                line + 1 == lines || store().at(m_wrapper.lineStart(line + 1) - 1) == u'\n';
        used += paragraphEnd ? laidOut.height() : lineSpacing(laidOut);
        if (used > room)
            break;
        ++visible;
    }
    // With 100 lines of which the last 20 fit, the range is 0 to 80. When all fit, the maximum is
    // 0 and nothing scrolls.
    bar->setRange(0, int(std::max<qsizetype>(0, lines - visible)));
    // At least 1, even when a single line is taller than the view.
    bar->setPageStep(int(std::max<qsizetype>(1, visible)));
    bar->setSingleStep(1);
}

// Wraps for the current font and width, less a margin on both sides: a viewport 300 wide gives
// lines of 292. The text position at the top is noted before, since the line numbers mean
// something else afterwards.
void CodeBox::rewrapAll()
{
    const qsizetype topStart = m_wrapper.lineStart(firstVisibleLine());
    m_rewrap.rewrap(font(), std::max(0, viewport()->width() - 2 * documentMargin));
    updateScrollBars();
    verticalScrollBar()->setValue(int(m_wrapper.lineAt(topStart)));
    viewport()->update();
}

void CodeBox::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Only a new width changes the wrapping; a new height just changes how many lines fit. The
    // width must be worked out as in rewrapAll(), or every resize would wrap the whole text again.
    if (m_wrapper.lineWidth() != std::max(0, viewport()->width() - 2 * documentMargin))
        rewrapAll();
    else
        updateScrollBars();
}

void CodeBox::changeEvent(QEvent *event)
{
    if (event)
        QAbstractScrollArea::changeEvent(event);
    if (!event || event->type() == QEvent::FontChange) {
        // A single blank is laid out to measure the font. Including the leading matches
        // layoutLine(), so that the heights measured here agree with those of the lines drawn.
        QTextLayout probe(QStringLiteral(" "), font());
        probe.beginLayout();
        QTextLine line = probe.createLine();
        line.setLeadingIncluded(true);
        probe.endLayout();
        // At least 1, because visibleLineCount() and positionAt() divide by it.
        m_lineHeight = std::max<qreal>(1, lineSpacing(line));
        // What a line's full height has beyond its spacing: 2 for a height of 16 and a spacing of
        // 14, and 0 unless the leading is negative enough to round to -1 or less.
        m_lineOverlap = line.height() - lineSpacing(line);
        m_textHeight = line.naturalTextRect().height();
        // Comes after the metrics, which the wrapping's view callback and the scroll bars use.
        rewrapAll();
    }
}

void CodeBox::scrollContentsBy(int, int)
{
    // The bar moves in lines, not pixels, so the picture cannot be shifted by the distances given;
    // it is painted anew from the new top line.
    viewport()->update();
}

// Builds a layout of one wrapped line at (0, 0), anew on each call; callers add the margin and the
// line's top. Positions within it count from the line's start, not the text's.
std::unique_ptr<QTextLayout> CodeBox::layoutLine(qsizetype line, const QTextOption &option) const
{
    const qsizetype start = m_wrapper.lineStart(line);
    const qsizetype end = m_wrapper.lineEnd(store(), line);
    auto layout = std::make_unique<QTextLayout>(store().mid(start, end - start), font());
    QTextOption noWrap = option;
    // The wrapper has already chosen where the line ends. If the layout wrapped again, the rest
    // would fall outside the one QTextLine created here and would not show.
    noWrap.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(noWrap);
    layout->setCacheEnabled(true);
    // Text still being composed by an input method is not in the store, so it is added to the
    // cursor's line only. For a line starting at 40 and a cursor at 43 it goes in at 3, and a
    // format that starts at 1 within it applies from 4.
    if (!m_preedit.isEmpty() && m_wrapper.lineAt(m_position) == line) {
        layout->setPreeditArea(int(m_position - start), m_preedit);
        QList<QTextLayout::FormatRange> formats;
        for (const QInputMethodEvent::Attribute &a : m_preeditAttributes) {
            if (a.type != QInputMethodEvent::TextFormat)
                continue;
            const QTextCharFormat format = qvariant_cast<QTextFormat>(a.value).toCharFormat();
            if (format.isValid())
                formats.append({ int(m_position - start) + a.start, a.length, format });
        }
        layout->setFormats(formats);
    }
    layout->beginLayout();
    QTextLine textLine = layout->createLine();
    textLine.setLeadingIncluded(true);
    textLine.setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}

// The cursor's offset within the composed text: where the input method puts it, or else the end.
// It is 0 when nothing is being composed, so paintEvent() can add it without a test.
qsizetype CodeBox::preeditCursor() const
{
    if (m_preedit.isEmpty())
        return 0;
    for (const QInputMethodEvent::Attribute &a : m_preeditAttributes) {
        if (a.type == QInputMethodEvent::Cursor)
            return a.start;
    }
    return m_preedit.size();
}

// Gives an x in the viewport, margin included. Unlike positionRect() it does not clamp the
// position, so the caller must pass one within the text.
qreal CodeBox::positionX(qsizetype pos) const
{
    const qsizetype line = m_wrapper.lineAt(pos);
    const auto layout = layoutLine(line, m_wrapper.lineOption(line));
    return documentMargin + layout->lineAt(0).cursorToX(int(pos - m_wrapper.lineStart(line)));
}

QRect CodeBox::positionRect(qsizetype pos) const
{
    pos = std::clamp<qsizetype>(pos, 0, store().size());
    const qsizetype line = m_wrapper.lineAt(pos);
    const auto layout = layoutLine(line, m_wrapper.lineOption(line));
    qsizetype offset = pos - m_wrapper.lineStart(line);
    // Only the cursor itself moves along with the composed text; another position on the line
    // keeps its own offset.
    if (!m_preedit.isEmpty() && pos == m_position)
        offset += preeditCursor();
    const qreal x = layout->lineAt(0).cursorToX(int(offset));
    // Rounded as a plain text editor rounds it: the line's place in whole pixels, less the
    // scroll offset cut to whole pixels.
    const int top = qRound(qreal(line) * m_lineHeight) - int(scrollOffset());
    // Spacing plus overlap is the line's full height, so the rectangle covers the whole cursor
    // even when lines overlap.
    return QRect(int(documentMargin + x), top, 1, int(m_lineHeight + m_lineOverlap));
}

QRectF CodeBox::characterRect(qsizetype pos) const
{
    if (pos < 0 || pos >= store().size())
        return {};
    const qsizetype line = m_wrapper.lineAt(pos);
    const auto layout = layoutLine(line, m_wrapper.lineOption(line));
    const qsizetype offset = pos - m_wrapper.lineStart(line);
    const QTextLine textLine = layout->lineAt(0);
    const qreal x1 = textLine.cursorToX(int(offset));
    // A paragraph's line end is not part of the laid-out line: in "ab" and a line end, the latter
    // has offset 2 and the text length is 2, so its rectangle is 0 wide.
    const qreal x2 = offset < textLine.textLength() ? textLine.cursorToX(int(offset + 1)) : x1;
    // In right-to-left text the next position lies to the left, so the smaller x is the edge and
    // the width is the absolute difference.
    return QRectF(documentMargin + std::min(x1, x2), lineTop(line), std::abs(x2 - x1),
                  m_lineHeight);
}

qsizetype CodeBox::positionAt(QPointF point) const
{
    const qsizetype top = firstVisibleLine();
    const qreal offset = (point.y() - lineTop(top)) / m_lineHeight;
    const qsizetype line = std::clamp<qsizetype>(top + qsizetype(std::floor(offset)), 0,
                                                 m_wrapper.lineCount() - 1);
    const auto layout = layoutLine(line, m_wrapper.lineOption(line));
    const qsizetype start = m_wrapper.lineStart(line);
    qsizetype pos = start + layout->lineAt(0).xToCursor(point.x() - documentMargin);
    // Past a wrapped line's end the insertion point stays on that line, before its blank.
    if (line + 1 < m_wrapper.lineCount() && pos >= m_wrapper.lineStart(line + 1))
        pos = std::max(start, lineEndForCursor(line));
    return pos;
}

void CodeBox::ensurePositionVisible(qsizetype pos)
{
    // Lines not yet wrapped again around the position are wrapped first, so that the view that
    // shows it stays so; the top line keeps its text meanwhile.
    if (m_rewrap.isPending()) {
        const qsizetype topStart = m_wrapper.lineStart(firstVisibleLine());
        if (m_rewrap.wrapAround(pos, visibleLineCount() + 1)) {
            updateScrollBars();
            verticalScrollBar()->setValue(int(m_wrapper.lineAt(topStart)));
        }
    }
    // Asked for only now, as the wrapping above may have given the position another line number.
    const qsizetype line = m_wrapper.lineAt(pos);
    QScrollBar *bar = verticalScrollBar();
    const int visible = std::max(1, visibleLineCount());
    if (line < bar->value())
        bar->setValue(int(line));
    else if (line >= bar->value() + visible)
        bar->setValue(int(line - visible + 1));
}

// Shows the cursor at once after each move, so that it does not vanish while it travels. The flash
// time covers a whole cycle, so 1000 ms switches it every 500; at 0 or below it stays shown
// without blinking.
void CodeBox::restartBlink()
{
    m_cursorShown = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0)
        m_blinkTimer.start(flash / 2, this);
    else
        m_blinkTimer.stop();
}

void CodeBox::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blinkTimer.timerId()) {
        m_cursorShown = !m_cursorShown;
        // Repaints only the cursor's place, one pixel wider on each side because positionRect()
        // cuts x to whole pixels.
        viewport()->update(positionRect(m_position).adjusted(-1, 0, 1, 0));
    } else if (event->timerId() == m_tripleClickTimer.timerId()) {
        // The timer would go on firing until stopped, and only one shot is wanted.
        m_tripleClickTimer.stop();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

void CodeBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    // The selection looks the same with or without the focus.
    QTextCharFormat selected;
    selected.setBackground(palette().brush(QPalette::Active, QPalette::Highlight));
    selected.setForeground(palette().brush(QPalette::Active, QPalette::HighlightedText));
    painter.setPen(palette().color(QPalette::Text));

    const qsizetype first = firstVisibleLine();
    const qsizetype lines = m_wrapper.lineCount();
    const qsizetype cursorLine = m_wrapper.lineAt(m_position);
    const qsizetype selStart = selectionStart();
    const qsizetype selEnd = selectionEnd();
    for (qsizetype line = first; line < lines; ++line) {
        const qreal top = lineTop(line);
        // QRect::bottom() is the last row inside the area, so the first row outside is one
        // further.
        if (top >= area.bottom() + 1)
            break;
        const qsizetype start = m_wrapper.lineStart(line);
        if (top + m_lineHeight < area.top())
            continue;
        const qsizetype end = m_wrapper.lineEnd(store(), line);
        const auto layout = layoutLine(line, m_wrapper.lineOption(line));
        QList<QTextLayout::FormatRange> selections;
        // The blanks a line wrapped at show no selection, as in a plain text editor.
        qsizetype shownEnd = end;
        if (line + 1 < lines && end == m_wrapper.lineStart(line + 1)) {
            while (shownEnd > start && store().at(shownEnd - 1).isSpace())
                --shownEnd;
        }
        // Cuts the selection to this line and counts it from the line's start: a selection from 2
        // to 9 on a line from 4 to 12 is drawn from 0 with a length of 5.
        if (selStart < shownEnd && selEnd > start) {
            const qsizetype from = std::max(selStart, start);
            const qsizetype to = std::min(selEnd, shownEnd);
            if (to > from)
                selections.append({ int(from - start), int(to - from), selected });
        }
        const QPointF origin(documentMargin, top);
        layout->draw(&painter, origin, selections);
        // A selected line end shows as a blank's width of selection.
        if (end < store().size() && store().at(end) == u'\n' && selStart <= end && selEnd > end) {
            const qreal x = documentMargin + layout->lineAt(0).naturalTextWidth();
            painter.fillRect(
                    QRectF(x, top, QFontMetricsF(font()).horizontalAdvance(u' '), m_lineHeight),
                    selected.background());
        }
        // The cursor needs the focus and the blink's shown phase. The drop position below needs
        // neither, as text may be dragged in from elsewhere; a negative one means there is none.
        if (line == cursorLine && hasFocus() && m_cursorShown)
            layout->drawCursor(&painter, origin, int(m_position - start + preeditCursor()), 1);
        if (m_dropPosition >= 0 && m_wrapper.lineAt(m_dropPosition) == line)
            layout->drawCursor(&painter, origin, int(m_dropPosition - start), 1);
    }
}

bool CodeBox::event(QEvent *event)
{
    // Accepting this event keeps the key from a shortcut of the window or menu, and it arrives
    // here as an ordinary key press instead.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        static const QKeySequence::StandardKey taken[] = {
            QKeySequence::Copy,
            QKeySequence::Cut,
            QKeySequence::Paste,
            QKeySequence::Undo,
            QKeySequence::Redo,
            QKeySequence::SelectAll,
            QKeySequence::Delete,
            QKeySequence::DeleteEndOfWord,
            QKeySequence::DeleteStartOfWord,
            QKeySequence::MoveToStartOfDocument,
            QKeySequence::MoveToEndOfDocument,
            QKeySequence::SelectStartOfDocument,
            QKeySequence::SelectEndOfDocument,
            QKeySequence::MoveToNextWord,
            QKeySequence::MoveToPreviousWord,
            QKeySequence::SelectNextWord,
            QKeySequence::SelectPreviousWord,
        };
        for (const QKeySequence::StandardKey standard : taken) {
            if (key->matches(standard)) {
                event->accept();
                return true;
            }
        }
        const QString text = key->text();
        // Printable keys are claimed as well, so that a one-letter shortcut elsewhere cannot
        // swallow typing. Shift is allowed, as it only picks the character; with Ctrl or Alt the
        // key is left to shortcuts.
        if (!text.isEmpty() && text.at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void CodeBox::focusInEvent(QFocusEvent *event)
{
    emit focusGained(event->reason());
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
    viewport()->update();
}

void CodeBox::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // Only the timer stops; the cursor itself goes away because paintEvent() asks for the focus,
    // hence the repaint.
    m_blinkTimer.stop();
    viewport()->update();
}

} // namespace tagwell::ui
