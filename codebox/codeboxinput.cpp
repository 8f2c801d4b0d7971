// SPDX-License-Identifier: MIT
// The code box's keyboard, mouse, drag and drop, input method and context menu.
#include "codebox.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QStyleHints>

namespace tagwell::ui {

// Turns key presses, mouse gestures, drops, input method events and menu choices into selection
// changes and text edits. The functions near the start map one text position to another by
// character, word, paragraph or wrapped line; the event handlers pick a target with them and pass
// it to setCursor, moveSelection or edit. Positions count UTF-16 units; a line is a wrapped line,
// while a paragraph ends at '\n'. The wanted x, the page height, the press state and the drop
// position carry over from one event to the next, so the order in which they are saved and written
// matters.
bool isWordSeparator(QChar c)
{
    switch (c.unicode()) {
    case u'.':
    case u',':
    case u'?':
    case u'!':
    case u'@':
    case u'#':
    case u'$':
    case u':':
    case u';':
    case u'-':
    case u'<':
    case u'>':
    case u'[':
    case u']':
    case u'(':
    case u')':
    case u'{':
    case u'}':
    case u'=':
    case u'/':
    case u'+':
    case u'%':
    case u'&':
    case u'^':
    case u'*':
    case u'\'':
    case u'"':
    case u'`':
    case u'~':
    case u'|':
    case u'\\':
        return true;
    // An underscore is not in the list, so foo_bar is crossed in one word step, while foo-bar
    // takes three: foo, the hyphen, bar.
    default:
        return false;
    }
}

namespace {

// Input methods see the paragraph around the insertion point, at most this much on either side
// of it: the tag run is one paragraph of megabytes.
constexpr qsizetype inputMethodReach = 1024;

// The '\n' is left out so that runs of blanks stop at the paragraph's end. A line separator
// (U+2028) does count as blank.
bool isBlank(QChar c)
{
    return c.isSpace() && c != u'\n';
}

// Line ends as the box keeps them.
QString plainLineEnds(QString text)
{
    // The pair goes first: were the lone '\r' replaced before it, "a\r\nb" would get two line ends
    // instead of one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar &c : text) {
        // U+2028 is left as it is, since it breaks a line within a paragraph.
        if (c == u'\r' || c == QChar::ParagraphSeparator)
            c = u'\n';
    }
    return text;
}

// A selection made with the keyboard is offered to other programs as the primary selection, as
// one made with the mouse is.
void offerPrimarySelection(const CodeBox &box)
{
    // With nothing selected, the primary selection keeps what it had; it is not emptied.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (box.hasSelection() && clipboard->supportsSelection())
        clipboard->setText(box.selectedText(), QClipboard::Selection);
}

} // namespace

// A grapheme cluster's end or start as a text layout finds it: its rules depend on the scripts
// and directions around, so a stretch of the paragraph on either side is laid out with it.
qsizetype CodeBox::clusterStep(qsizetype pos, bool forward) const
{
    constexpr qsizetype context = 64;
    const qsizetype size = store().size();
    // The stretch stops at the paragraph's own line ends when they are near. With pos 200 and no
    // '\n' within reach, it runs from 136 to 264 and the offset is 64, so laying it out costs the
    // same however long the paragraph is.
    const qsizetype before = store().lastIndexOf(u'\n', std::max<qsizetype>(0, pos - context), pos);
    const qsizetype from = before >= 0 ? before + 1 : std::max<qsizetype>(0, pos - context);
    const qsizetype after = store().indexOf(u'\n', pos, std::min(size, pos + context));
    const qsizetype to = after >= 0 ? after : std::min(size, pos + context);
    QTextLayout layout(store().mid(from, to - from), font());
    // The options of the line that holds pos are used here too, so the cluster is sought under the
    // same settings as that line.
    layout.setTextOption(m_wrapper.lineOption(m_wrapper.lineAt(pos)));
    const int offset = int(pos - from);
    return from
            + (forward ? layout.nextCursorPosition(offset) : layout.previousCursorPosition(offset));
}

// Steps over one grapheme cluster, or over a single '\n', which clusterStep never sees because its
// stretch ends before it. At the end of the text it stays there.
qsizetype CodeBox::nextCharacter(qsizetype pos) const
{
    if (pos >= store().size())
        return store().size();
    if (store().at(pos) == u'\n')
        return pos + 1;
    // At least one unit on, even if the layout finds no later stop in its stretch, so that a step
    // before the end makes progress.
    return std::max(pos + 1, clusterStep(pos, true));
}

// The mirror of nextCharacter: a '\n' just before pos is one step by itself, and position 0 stays
// 0.
qsizetype CodeBox::previousCharacter(qsizetype pos) const
{
    if (pos <= 0)
        return 0;
    if (store().at(pos - 1) == u'\n')
        return pos - 1;
    const qsizetype previous = clusterStep(pos, false);
    // A layout that finds no earlier stop gives pos back; one unit back is taken then, so the step
    // still moves.
    return previous < pos ? previous : pos - 1;
}

// Walks back over wrapped lines until the unit before a line's start is a '\n'. The cost grows
// with the number of wrapped lines between pos and the paragraph's start, not with its characters.
qsizetype CodeBox::paragraphStart(qsizetype pos) const
{
    qsizetype line = m_wrapper.lineAt(pos);
    while (line > 0 && store().at(m_wrapper.lineStart(line) - 1) != u'\n')
        --line;
    return m_wrapper.lineStart(line);
}

// Walks forward until the next line's start follows a '\n', or to the last line. The result lies
// before the line end, which is why unitAt adds one to take it in.
qsizetype CodeBox::paragraphEnd(qsizetype pos) const
{
    qsizetype line = m_wrapper.lineAt(pos);
    const qsizetype last = m_wrapper.lineCount() - 1;
    while (line < last && store().at(m_wrapper.lineStart(line + 1) - 1) != u'\n')
        ++line;
    return m_wrapper.lineEnd(store(), line);
}

// Crosses one run of separators or of word characters, then the blanks behind it. In "foo.bar baz"
// the stops from 0 are 3, 4, 8 and 11. A '\n' ends the walk and is a step of its own, so a move
// never runs from one paragraph into the words of the next.
qsizetype CodeBox::nextWord(qsizetype pos) const
{
    const qsizetype size = store().size();
    if (pos >= size)
        return size;
    if (store().at(pos) == u'\n')
        return pos + 1;
    const auto within = [&](qsizetype p) { return p < size && store().at(p) != u'\n'; };
    if (isWordSeparator(store().at(pos))) {
        while (within(pos) && isWordSeparator(store().at(pos)))
            ++pos;
    } else {
        // Starting on a blank, this loop does nothing and the one for blanks below makes the whole
        // move.
        while (within(pos) && !isBlank(store().at(pos)) && !isWordSeparator(store().at(pos)))
            ++pos;
    }
    while (within(pos) && isBlank(store().at(pos)))
        ++pos;
    return pos;
}

// Skips blanks first and then one run, the other way round from nextWord, so that both stop at the
// start of a run. In "foo.bar baz" the stops from 11 are 8, 4, 3 and 0.
qsizetype CodeBox::previousWord(qsizetype pos) const
{
    if (pos <= 0)
        return 0;
    if (store().at(pos - 1) == u'\n')
        return pos - 1;
    const auto within = [&](qsizetype p) { return p > 0 && store().at(p - 1) != u'\n'; };
    while (within(pos) && isBlank(store().at(pos - 1)))
        --pos;
    // The blanks may have led to the paragraph's start, so this must ask again before it reads the
    // unit at pos - 1.
    if (within(pos) && isWordSeparator(store().at(pos - 1))) {
        while (within(pos) && isWordSeparator(store().at(pos - 1)))
            --pos;
    } else {
        while (within(pos) && !isBlank(store().at(pos - 1))
               && !isWordSeparator(store().at(pos - 1)))
            --pos;
    }
    return pos;
}

// The run of one kind around pos, within its paragraph: blanks, separators or word characters. In
// "ab, cd" position 1 gives 0 to 2 and position 2 gives only the comma, 2 to 3.
std::pair<qsizetype, qsizetype> CodeBox::wordAt(qsizetype pos) const
{
    const qsizetype size = store().size();
    if (size == 0)
        return { 0, 0 };
    // At the end of the text or of a paragraph there is no character to the right, so the one to
    // the left decides: a double click behind the last word still selects it.
    qsizetype probe = pos < size && store().at(pos) != u'\n' ? pos : pos - 1;
    // An empty paragraph has no character on either side, and the range is empty.
    if (probe < 0 || store().at(probe) == u'\n')
        return { pos, pos };
    const auto kind = [&](qsizetype p) {
        const QChar c = store().at(p);
        return isBlank(c) ? 0 : isWordSeparator(c) ? 1 : 2;
    };
    const int k = kind(probe);
    qsizetype start = probe;
    qsizetype end = probe + 1;
    while (start > 0 && store().at(start - 1) != u'\n' && kind(start - 1) == k)
        --start;
    while (end < size && store().at(end) != u'\n' && kind(end) == k)
        ++end;
    return { start, end };
}

std::pair<qsizetype, qsizetype> CodeBox::unitAt(qsizetype pos, Unit unit) const
{
    switch (unit) {
    case Unit::Word:
        return wordAt(pos);
    case Unit::Line: {
        // A paragraph with its line end, as a triple click selects it.
        const qsizetype end = paragraphEnd(pos);
        // The last paragraph may have no '\n' behind it, so the added unit is held to the text's
        // size.
        return { paragraphStart(pos), std::min(store().size(), end + 1) };
    }
    case Unit::Character:
        break;
    }
    return { pos, pos };
}

// The last position that is still on this line. If "hello world" wraps behind the blank, the next
// line starts at 6, and 6 would put the insertion point there; the result is 5.
qsizetype CodeBox::lineEndForCursor(qsizetype line) const
{
    const qsizetype end = m_wrapper.lineEnd(store(), line);
    // A line wrapped at a blank ends before it; one wrapped inside a word ends where the next
    // starts, as in a plain text editor.
    if (line + 1 < m_wrapper.lineCount() && end == m_wrapper.lineStart(line + 1)
        && end > m_wrapper.lineStart(line) && store().at(end - 1).isSpace())
        return end - 1;
    return end;
}

// Finds the position on another wrapped line nearest to the wanted x. It moves nothing itself, and
// gives -1 if there is no such line, in which case the wanted x is left untouched.
qsizetype CodeBox::verticalMove(qsizetype pos, qsizetype lines)
{
    const qsizetype line = m_wrapper.lineAt(pos);
    const qsizetype target = line + lines;
    if (target < 0 || target >= m_wrapper.lineCount())
        return -1;
    // A negative wanted x means that none is set. It is taken from pos only then, so a run of
    // moves through short lines keeps aiming at the column where it started.
    if (m_wantedX < 0)
        m_wantedX = positionX(pos);
    const auto layout = layoutLine(target, m_wrapper.lineOption(target));
    const qsizetype start = m_wrapper.lineStart(target);
    qsizetype result = start + layout->lineAt(0).xToCursor(m_wantedX - 4);
    // The end of the target line can be the same position as the start of the next, and would then
    // count as a place on that next line.
    if (target + 1 < m_wrapper.lineCount() && result >= m_wrapper.lineStart(target + 1)) {
        result = std::max(start, lineEndForCursor(target));
        // A line that breaks inside a word ends where the next one starts, which is on the next
        // line: the move stops before the last character so that it reaches the line it aims
        // at. (A plain text editor sometimes stays at the end and so shows the insertion point
        // a line further down.)
        if (result >= m_wrapper.lineStart(target + 1))
            result = std::max(start, previousCharacter(result));
    }
    return result;
}

// Scrolls first, then walks the insertion point line by line until it is back at its old height in
// the view. The direction is 1 for down and -1 for up; with keepAnchor the selection is extended
// instead of dropped.
void CodeBox::pageMove(int direction, bool keepAnchor)
{
    // The view moves by a page, starting at the first line that did not fit or ending at the
    // first that did; the insertion point keeps its height in the view, as in a plain text
    // editor, over a run of page moves.
    ensurePositionVisible(m_position);
    // The height is measured only at the first of a run of page moves. Measuring it each time
    // would let small differences from whole-line scrolling add up.
    if (!m_pageYValid)
        m_pageY = lineTop(m_wrapper.lineAt(m_position));
    qreal y = m_pageY;
    const qsizetype top = firstVisibleLine();
    const qsizetype lines = m_wrapper.lineCount();
    QScrollBar *bar = verticalScrollBar();
    if (direction > 0) {
        qsizetype next = top;
        // Finds the first line that does not fit in full, which becomes the new top line.
        while (next < lines && lineTop(next) + m_lineHeight <= viewport()->height())
            ++next;
        // The rest of the text already fits, so nothing scrolls; the bottom of the view as the
        // goal lets the walk go on to the last line.
        if (next >= lines)
            y = viewport()->height();
        else
            bar->setValue(int(next));
    } else {
        const qreal wanted = scrollOffset() - viewport()->height();
        // Already at the top: a goal of 0 takes the insertion point to the first line.
        if (top == 0)
            y = 0;
        bar->setValue(int(std::max<qreal>(0, std::ceil(wanted / m_lineHeight))));
    }
    const qreal wantedX = m_wantedX;
    qsizetype pos = m_position;
    // At least one line, then on until the insertion point is back at its height; with no line
    // to go to, the selection stays as it is.
    if (verticalMove(pos, direction) < 0) {
        m_wantedX = wantedX;
        m_pageYValid = true;
        return;
    }
    for (qsizetype next = verticalMove(pos, direction); next >= 0;
         next = verticalMove(pos, direction)) {
        // Each step must reach another line, or the loop would never end.
        const qsizetype step = m_wrapper.lineAt(next) - m_wrapper.lineAt(pos);
        // Moving down needs a positive step and moving up a negative one; anything else means that
        // the move did not leave its line.
        if (direction > 0 ? step <= 0 : step >= 0)
            break;
        pos = next;
        const qreal at = lineTop(m_wrapper.lineAt(pos));
        if (direction > 0 ? at >= y : at <= y)
            break;
    }
    const qreal keptX = m_wantedX;
    // The wanted x and the page height's flag are written after this call, so whatever it does to
    // them, the next page move continues this run.
    moveSelection(keepAnchor ? m_anchor : pos, pos, false);
    m_wantedX = wantedX < 0 ? keptX : wantedX;
    m_pageYValid = true;
}

// Returns true if the key is a move, even one that had nowhere to go, so that the caller accepts
// it. The target comes from the helpers above, and the select form of a key keeps the anchor.
bool CodeBox::moveKey(QKeyEvent *event)
{
    enum class To {
        NextChar,
        PreviousChar,
        NextWord,
        PreviousWord,
        NextLine,
        PreviousLine,
        LineStart,
        LineEnd,
        ParagraphStart,
        ParagraphEnd,
        DocumentStart,
        DocumentEnd,
        NextPage,
        PreviousPage,
    };
    struct Move
    {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        To to;
    };
    // The first row that matches wins, so the order counts where a platform gives two moves the
    // same keys.
    static const Move moves[] = {
        { QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, To::NextChar },
        { QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, To::PreviousChar },
        { QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, To::NextWord },
        { QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, To::PreviousWord },
        { QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, To::NextLine },
        { QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, To::PreviousLine },
        { QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, To::LineStart },
        { QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, To::LineEnd },
        { QKeySequence::MoveToStartOfBlock, QKeySequence::SelectStartOfBlock, To::ParagraphStart },
        { QKeySequence::MoveToEndOfBlock, QKeySequence::SelectEndOfBlock, To::ParagraphEnd },
        { QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
          To::DocumentStart },
        { QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, To::DocumentEnd },
        { QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, To::NextPage },
        { QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, To::PreviousPage },
    };
    for (const Move &m : moves) {
        const bool select = event->matches(m.select);
        if (!select && !event->matches(m.move))
            continue;
        const qsizetype pos = m_position;
        const qsizetype line = m_wrapper.lineAt(pos);
        qsizetype target = pos;
        switch (m.to) {
        case To::NextChar:
            // Without Shift, a selection collapses to the end it is moved towards, as in a
            // plain text editor.
            target = hasSelection() && !select ? selectionEnd() : nextCharacter(pos);
            break;
        case To::PreviousChar:
            target = hasSelection() && !select ? selectionStart() : previousCharacter(pos);
            break;
        // Unlike the character moves, word moves start from the insertion point even when a
        // selection is dropped.
        case To::NextWord:
            target = nextWord(pos);
            break;
        case To::PreviousWord:
            target = previousWord(pos);
            break;
        case To::NextLine:
        case To::PreviousLine: {
            // Saved before verticalMove, which sets the wanted x if there was none, and put back
            // after setCursor, so that repeated Up and Down keep one column.
            const qreal wanted = m_wantedX;
            target = verticalMove(pos, m.to == To::NextLine ? 1 : -1);
            // Nowhere to go: the selection stays as it is.
            if (target < 0)
                return true;
            const qreal kept = m_wantedX;
            setCursor(target, select);
            m_wantedX = wanted < 0 ? kept : wanted;
            ensurePositionVisible(m_position);
            return true;
        }
        case To::LineStart:
            target = m_wrapper.lineStart(line);
            break;
        case To::LineEnd:
            target = lineEndForCursor(line);
            break;
        case To::ParagraphStart:
            target = paragraphStart(pos);
            break;
        case To::ParagraphEnd:
            target = paragraphEnd(pos);
            break;
        case To::DocumentStart:
            target = 0;
            break;
        case To::DocumentEnd:
            target = store().size();
            break;
        case To::NextPage:
        case To::PreviousPage:
            // The page move sets the selection and the wanted x itself, so the common ending below
            // must not run after it.
            pageMove(m.to == To::NextPage ? 1 : -1, select);
            return true;
        }
        setCursor(target, select);
        ensurePositionVisible(m_position);
        return true;
    }
    return false;
}

// An exception must not pass through Qt's event loop, so running out of memory stops here and
// becomes a signal. The key still counts as handled.
void CodeBox::keyPressEvent(QKeyEvent *event)
{
    try {
        handleKey(event);
    } catch (const std::bad_alloc &) {
        event->accept();
        emit outOfMemory();
    }
}

// Commands are tried first, then moves, then deletions, and typed text last, so a key that has a
// meaning on this platform is not also inserted as text.
void CodeBox::handleKey(QKeyEvent *event)
{
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        offerPrimarySelection(*this);
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (moveKey(event)) {
        if (event->modifiers() & Qt::ShiftModifier)
            offerPrimarySelection(*this);
    } else if (event->matches(QKeySequence::Delete)) {
        if (hasSelection())
            deleteSelection();
        else
            removeText(m_position, nextCharacter(m_position));
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        if (hasSelection())
            deleteSelection();
        else
            edit({ { m_position, nextWord(m_position) - m_position, {} } }, true,
                 EditHistory::InsertStyle::Typed);
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        if (hasSelection()) {
            deleteSelection();
        } else {
            const qsizetype start = previousWord(m_position);
            edit({ { start, m_position - start, {} } }, true, EditHistory::InsertStyle::Typed);
        }
    } else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
        if (hasSelection()) {
            deleteSelection();
        } else if (m_position > 0) {
            // One code point, both halves of a surrogate pair.
            qsizetype start = m_position - 1;
            if (start > 0 && store().at(start).isLowSurrogate()
                && store().at(start - 1).isHighSurrogate())
                --start;
            removeText(start, m_position);
        }
    } else if (event->matches(QKeySequence::InsertParagraphSeparator)) {
        typeText(QStringLiteral("\n"));
    } else if (event->matches(QKeySequence::InsertLineSeparator)) {
        // U+2028 starts a new line without ending the paragraph: the paragraph functions look only
        // for '\n'. codeUtf8 writes it as '\n' in the end.
        typeText(QString(QChar::LineSeparator));
    } else {
        const QString text = event->text();
        // A character beyond U+FFFF comes as two units, and neither half is printable by itself,
        // so the pair is joined before the test.
        char32_t first = text.isEmpty() ? 0 : text.at(0).unicode();
        if (text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate())
            first = QChar::surrogateToUcs4(text.at(0), text.at(1));
        if (!text.isEmpty() && (QChar::isPrint(first) || first == u'\t')
            && !(event->modifiers() & Qt::ControlModifier)) {
            typeText(text);
        } else {
            // Left unaccepted, the key can go on to the parent widget. The early return also skips
            // the lines below, which are for handled keys.
            event->ignore();
            return;
        }
    }
    event->accept();
    m_cursorShown = true;
}

void CodeBox::mousePressEvent(QMouseEvent *event)
{
    const QPointF point = event->position();
    const qsizetype pos = positionAt(point);
    if (event->button() == Qt::MiddleButton) {
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection()) {
            // The insertion point goes to the click first, which drops the selection; the text
            // then goes in at that place and replaces nothing.
            setCursor(pos, false);
            runGuarded(
                    [&] { insertFromMimeData(clipboard->mimeData(QClipboard::Selection), pos); });
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // A third press counts only while the timer from the double click runs and close to where that
    // click was.
    const bool triple = m_tripleClickTimer.isActive()
            && (event->position().toPoint() - m_tripleClickPoint).manhattanLength()
                    < QApplication::startDragDistance();
    // Stopped on every left press, so that a fourth press starts afresh instead of selecting the
    // paragraph again.
    m_tripleClickTimer.stop();
    m_pressPoint = event->position().toPoint();
    if (triple) {
        m_selectUnit = Unit::Line;
        m_selectOrigin = unitAt(pos, Unit::Line);
        setSelection(m_selectOrigin.first, m_selectOrigin.second);
        m_selecting = true;
        return;
    }
    // A press on the selection may begin a drag or be a plain click, so the selection stays for
    // now: mouseMoveEvent starts the drag, or mouseReleaseEvent drops the selection.
    if (hasSelection() && pos >= selectionStart() && pos < selectionEnd()
        && !(event->modifiers() & Qt::ShiftModifier)) {
        m_maybeDrag = true;
        return;
    }
    m_selectUnit = Unit::Character;
    m_selecting = true;
    setCursor(pos, event->modifiers() & Qt::ShiftModifier);
}

// Qt sends this in place of the second press. It selects the word, remembers it as the origin for
// a drag by words, and starts the wait for a third press.
void CodeBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_maybeDrag = false;
    const qsizetype pos = positionAt(event->position());
    m_selectUnit = Unit::Word;
    m_selectOrigin = unitAt(pos, Unit::Word);
    setSelection(m_selectOrigin.first, m_selectOrigin.second);
    m_selecting = true;
    m_tripleClickPoint = event->position().toPoint();
    m_tripleClickTimer.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
}

void CodeBox::dragSelectTo(QPointF point)
{
    QScrollBar *bar = verticalScrollBar();
    // Outside the view each call scrolls by one line, before the position is looked up, so the
    // selection reaches into the line just shown.
    if (point.y() < 0)
        bar->setValue(bar->value() - 1);
    else if (point.y() > viewport()->height())
        bar->setValue(bar->value() + 1);
    const qsizetype pos = positionAt(point);
    if (m_selectUnit == Unit::Character) {
        moveSelection(m_anchor, pos, false);
        return;
    }
    // The unit first clicked stays selected whichever way the drag goes. With an origin of 4 to 7,
    // dragging back into a word at 0 to 3 puts the anchor at 7 and the insertion point at 0;
    // dragging on into 8 to 11 gives 4 and 11.
    const auto unit = unitAt(pos, m_selectUnit);
    if (pos < m_selectOrigin.first)
        moveSelection(m_selectOrigin.second, unit.first, false);
    else
        moveSelection(m_selectOrigin.first, std::max(unit.second, m_selectOrigin.second), false);
}

void CodeBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (m_maybeDrag) {
        if ((event->position().toPoint() - m_pressPoint).manhattanLength()
            < QApplication::startDragDistance())
            return;
        m_maybeDrag = false;
        auto *data = new QMimeData;
        data->setText(selectedText());
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        // Taken before exec, which returns only when the drag is over; by then the selection may
        // have changed.
        const qsizetype start = selectionStart();
        const qsizetype end = selectionEnd();
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction);
        // A move to another widget takes the text away from here.
        if (action == Qt::MoveAction && drag->target() != viewport() && drag->target() != this)
            runGuarded([&] {
                edit({ { start, end - start, {} } }, true, EditHistory::InsertStyle::Typed);
            });
        return;
    }
    if (m_selecting)
        dragSelectTo(event->position());
}

void CodeBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The press on the selection never became a drag, so it was a click, and the insertion point
    // goes there.
    if (m_maybeDrag && event->button() == Qt::LeftButton) {
        m_maybeDrag = false;
        setCursor(positionAt(event->position()), false);
    }
    if (m_selecting && event->button() == Qt::LeftButton) {
        m_selecting = false;
        offerPrimarySelection(*this);
    }
}

// The entries are enabled by the state at this moment, so the menu is to be built anew for each
// showing. It belongs to the given parent, or to the box if there is none.
QMenu *CodeBox::createStandardContextMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent ? parent : this);
    const auto add = [&](const char *name, const QString &caption, QKeySequence::StandardKey key,
                         bool enabled, auto handler) {
        QString text = caption;
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        // The shortcut is only shown as text behind a tab; the keys themselves are handled in
        // handleKey. "Delete" passes UnknownKey, which has no text, and so gets no tab.
        if (!shortcut.isEmpty())
            text += u'\t' + shortcut;
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [this, handler] { runGuarded(handler); });
    };
    // The entries' access keys differ from each other.
    add("edit-undo", tr("&Undo"), QKeySequence::Undo, canUndo(), [this] { undo(); });
    add("edit-redo", tr("&Redo"), QKeySequence::Redo, canRedo(), [this] { redo(); });
    menu->addSeparator();
    add("edit-cut", tr("Cu&t"), QKeySequence::Cut, hasSelection(), [this] { cut(); });
    add("edit-copy", tr("&Copy"), QKeySequence::Copy, hasSelection(), [this] { copy(); });
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    add("edit-paste", tr("&Paste"), QKeySequence::Paste, clipboard && clipboard->hasText(),
        [this] { paste(); });
    add("edit-delete", tr("Delete"), QKeySequence::UnknownKey, hasSelection(),
        [this] { deleteSelection(); });
    menu->addSeparator();
    add("select-all", tr("Select All"), QKeySequence::SelectAll, !store().isEmpty(),
        [this] { selectAll(); });
    return menu;
}

void CodeBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // popup returns at once, so the menu has to outlive this function and delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// A negative pos means the insertion point, with the selection replaced; any other pos inserts
// there and leaves the selected text in place. Data without text changes nothing.
void CodeBox::insertFromMimeData(const QMimeData *data, qsizetype pos)
{
    if (!data || !data->hasText())
        return;
    const QString text = plainLineEnds(data->text());
    std::vector<TextDocument::Replacement> changes;
    if (pos < 0 && hasSelection()) {
        changes.push_back({ selectionStart(), selectionEnd() - selectionStart(), {} });
        pos = selectionStart();
    } else if (pos < 0) {
        pos = m_position;
    }
    // Removal and insertion go to edit together, as one change. Each position counts in the text
    // as the changes before it leave it.
    changes.push_back({ pos, 0, text });
    edit(changes, true, EditHistory::InsertStyle::Fragment);
}

void CodeBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_dropPosition = positionAt(event->position());
    viewport()->update();
}

void CodeBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    const qsizetype pos = positionAt(event->position());
    // Dropping a selection onto itself does nothing.
    const bool self = event->source() == this || event->source() == viewport();
    // Only the inside is refused here. The two edges remain open because a copy may be dropped
    // there; handleDrop turns away a move to them.
    if (self && pos > selectionStart() && pos < selectionEnd())
        event->ignore();
    else
        event->acceptProposedAction();
    m_dropPosition = pos;
    viewport()->update();
}

void CodeBox::dragLeaveEvent(QDragLeaveEvent *)
{
    // A value of -1 means that there is no drop position.
    m_dropPosition = -1;
    viewport()->update();
}

void CodeBox::dropEvent(QDropEvent *event)
{
    try {
        handleDrop(event);
    } catch (const std::bad_alloc &) {
        // handleDrop may have accepted the event before the edit failed, so this takes the
        // acceptance back.
        event->ignore();
        emit outOfMemory();
    }
}

void CodeBox::handleDrop(QDropEvent *event)
{
    m_dropPosition = -1;
    const QMimeData *data = event->mimeData();
    if (!data->hasText()) {
        event->ignore();
        return;
    }
    qsizetype pos = positionAt(event->position());
    const bool self = event->source() == this || event->source() == viewport();
    std::vector<TextDocument::Replacement> changes;
    if (self && event->dropAction() == Qt::MoveAction) {
        // A move to either edge of the selection would leave the text as it was, so no edit is
        // made.
        if (pos >= selectionStart() && pos <= selectionEnd()) {
            event->ignore();
            viewport()->update();
            return;
        }
        // Moved within the box: one step takes it away and puts it at the drop point.
        const qsizetype start = selectionStart();
        const qsizetype length = selectionEnd() - start;
        changes.push_back({ start, length, {} });
        // The drop point was found in the text before the removal. With "bc" of "abcdef" dropped
        // at 5, the removal leaves "adef" and the point becomes 3, which gives "adebcf".
        if (pos > start)
            pos -= length;
        // Reported as a copy, since the text has already been taken away here and the source must
        // not remove it again. acceptProposedAction would set the action back to the move.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
    const QString text = plainLineEnds(data->text());
    changes.push_back({ pos, 0, text });
    // As in a plain text editor, the insertion point ends behind the dropped text, which is
    // not selected.
    edit(changes, true, EditHistory::InsertStyle::Fragment);
    setFocus(Qt::MouseFocusReason);
}

void CodeBox::inputMethodEvent(QInputMethodEvent *event)
{
    try {
        handleInputMethod(event);
    } catch (const std::bad_alloc &) {
        event->accept();
        emit outOfMemory();
    }
}

void CodeBox::handleInputMethod(QInputMethodEvent *event)
{
    // An event with only a preedit string changes neither the text nor the selection; a
    // replacement with an empty commit string is a plain removal.
    const bool commit = !event->commitString().isEmpty() || event->replacementLength() > 0;
    if (commit) {
        std::vector<TextDocument::Replacement> changes;
        qsizetype pos = selectionStart();
        if (hasSelection())
            changes.push_back({ pos, selectionEnd() - pos, {} });
        if (event->replacementLength() > 0) {
            // The stretch to replace, relative to the insertion point, kept inside the text.
            const qsizetype left = store().size() - (selectionEnd() - pos);
            const qsizetype from = std::clamp<qsizetype>(pos + event->replacementStart(), 0, left);
            const qsizetype length =
                    std::clamp<qsizetype>(event->replacementLength(), 0, left - from);
            if (length > 0)
                changes.push_back({ from, length, {} });
            pos = from;
        }
        changes.push_back({ pos, 0, event->commitString() });
        edit(changes, true, EditHistory::InsertStyle::Typed);
    }
    for (const QInputMethodEvent::Attribute &a : event->attributes()) {
        if (a.type == QInputMethodEvent::Selection) {
            // Worked out after the commit and again for each attribute, because it depends on the
            // insertion point, which both can move.
            const qsizetype base = inputMethodBase();
            setSelection(base + a.start, base + a.start + a.length);
        }
    }
    // The preedit string is kept beside the text and never enters the store; an empty one ends the
    // composition's display.
    m_preedit = event->preeditString();
    m_preeditAttributes = event->attributes();
    viewport()->update();
    event->accept();
}

// The zero point of the positions exchanged with the input method. inputMethodQuery and
// handleInputMethod must both use it, or a selection set by the method would land elsewhere. With
// the insertion point at 5000 and no '\n' within reach, it is 3976.
qsizetype CodeBox::inputMethodBase() const
{
    const qsizetype earliest = std::max<qsizetype>(0, m_position - inputMethodReach);
    const qsizetype lineEnd = store().lastIndexOf(u'\n', earliest, m_position);
    return lineEnd >= 0 ? lineEnd + 1 : earliest;
}

QVariant CodeBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const qsizetype from = inputMethodBase();
    const qsizetype latest = std::min(store().size(), m_position + inputMethodReach);
    const qsizetype lineEnd = store().indexOf(u'\n', m_position, latest);
    const qsizetype to = lineEnd >= 0 ? lineEnd : latest;
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        // Moved by the viewport's place in the box, since the input method expects the widget's
        // coordinates.
        return QRectF(positionRect(m_position)).translated(viewport()->pos());
    case Qt::ImAnchorRectangle:
        return QRectF(positionRect(m_anchor)).translated(viewport()->pos());
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return int(m_position - from);
    case Qt::ImAnchorPosition:
        // The anchor can lie far outside the stretch that is handed out, so it is held to its
        // ends. With the insertion point at 5000, the stretch from 3976 and the anchor at 100, the
        // answer is 0.
        return int(std::clamp(m_anchor, from, to) - from);
    case Qt::ImSurroundingText:
        return textRange(from, to);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImAbsolutePosition:
        return qlonglong(m_position);
    case Qt::ImTextBeforeCursor:
        return textRange(from, m_position);
    case Qt::ImTextAfterCursor:
        return textRange(m_position, to);
    case Qt::ImHints:
        return int(inputMethodHints() | Qt::ImhMultiLine);
    case Qt::ImMaximumTextLength:
        // An invalid value stands for no limit on the length.
        return QVariant();
    case Qt::ImReadOnly:
        return false;
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

} // namespace tagwell::ui
