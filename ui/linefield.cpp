// SPDX-License-Identifier: MIT
#include "linefield.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <optional>

namespace tagwell::ui {

namespace {

// A line edit's margins inside its frame.
constexpr int horizontalMargin = 2;
constexpr int verticalMargin = 1;
// How far around a position the boundaries of characters and words are first looked for.
constexpr qsizetype boundaryReach = 256;

// What is drawn for `text`: controls and separators as blanks, as a line edit draws them, so that
// no font's box for a missing glyph shows; the text itself keeps them.
QString shownForm(QStringView text)
{
    // One blank takes the place of one character, so the length stays the same and a position in
    // the layout is also a position in the text. It also keeps the layout to a single line, since
    // a text layout breaks its line at U+2028.
    QString shown = text.toString();
    for (QChar &c : shown) {
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = u' ';
    }
    return shown;
}

// One laid-out line of the text from `first`, `count` characters long.
class Stretch
{
public:
    // `count` may run past the end of the text: mid() stops there, and size() tells how many
    // characters were laid out. Callers give positions counted from the start of the text, while
    // the layout counts from `first`; with `first` 10, position 14 of the text is position 4 of
    // the layout.
    Stretch(const QString &text, qsizetype first, qsizetype count, const QFont &font,
            qsizetype preeditAt = -1, const QString &preedit = QString())
        : m_first(first), m_layout(shownForm(QStringView(text).mid(first, count)), font)
    {
        // Text still being composed by an input method enters the layout alone, never the text,
        // and only if its place lies in this stretch, both ends included.
        if (!preedit.isEmpty() && preeditAt >= first && preeditAt <= first + count)
            m_layout.setPreeditArea(int(preeditAt - first), preedit);
        QTextOption option = m_layout.textOption();
        option.setWrapMode(QTextOption::NoWrap);
        m_layout.setTextOption(option);
        // A text layout throws most of its data away after endLayout() unless caching is on; the
        // measuring and drawing done later use that data again.
        m_layout.setCacheEnabled(true);
        m_layout.beginLayout();
        // No width is set and wrapping is off, so the one line takes in the whole stretch. The
        // line is a handle into m_layout and is valid only as long as that object lives.
        m_line = m_layout.createLine();
        m_layout.endLayout();
    }

    [[nodiscard]] qreal xOf(qsizetype position) const
    {
        return m_line.cursorToX(int(position - m_first));
    }
    [[nodiscard]] qsizetype positionAt(qreal x) const
    {
        // The nearer gap between two characters wins: in a run of characters 8 px wide, x 11 gives
        // the position after the first and x 13 the one after the second.
        return m_first + m_line.xToCursor(x, QTextLine::CursorBetweenCharacters);
    }
    [[nodiscard]] qreal width() const { return m_line.naturalTextWidth(); }
    [[nodiscard]] qreal height() const { return m_line.height(); }
    [[nodiscard]] qsizetype first() const { return m_first; }
    [[nodiscard]] qsizetype size() const { return m_layout.text().size(); }
    QTextLayout &layout() { return m_layout; }

private:
    qsizetype m_first;
    QTextLayout m_layout;
    QTextLine m_line;
};

// The characters at which a text layout ends a word, besides blanks.
bool isWordSeparator(QChar c)
{
    // An underscore is not in the list, so "a_b" is stepped over as one word, while "a-b" is a
    // word, a separator and a word.
    switch (c.unicode()) {
    case '.':
    case ',':
    case '?':
    case '!':
    case '@':
    case '#':
    case '$':
    case ':':
    case ';':
    case '-':
    case '<':
    case '>':
    case '[':
    case ']':
    case '(':
    case ')':
    case '{':
    case '}':
    case '=':
    case '/':
    case '+':
    case '%':
    case '&':
    case '^':
    case '*':
    case '\'':
    case '"':
    case '`':
    case '~':
    case '|':
    case '\\':
        return true;
    default:
        return false;
    }
}

// Moves `position` off the second half of a surrogate pair.
qsizetype onBoundary(const QString &text, qsizetype position)
{
    // Positions count UTF-16 units, and a character beyond U+FFFF takes two of them. If one fills
    // units 3 and 4, position 4 becomes 3; a cursor left at 4 would let an edit cut the character
    // in half.
    if (position > 0 && position < text.size() && text.at(position).isLowSurrogate()
        && text.at(position - 1).isHighSurrogate())
        return position - 1;
    return position;
}

// Shows a LineField to assistive tools as editable text. It keeps no state: each call is passed on
// to the field, and offsets are the field's own positions, narrowed to int. Changes made through
// it go through the field's setText(), not through the field's undoable edits.
class LineFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface
{
public:
    explicit LineFieldAccessible(LineField *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The class has several bases, each at its own address within the object, so the cast to
        // the right base must come before the pointer turns into a void pointer.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            field()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.selectableText = true;
        s.focusable = true;
        return s;
    }

    // Text
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // The field holds one selection at most, so 0 is the only index with an answer; otherwise
        // both offsets stay 0.
        if (selectionIndex != 0 || !field()->hasSelectedText())
            return;
        *startOffset = int(field()->selectionStart());
        *endOffset = int(field()->selectionEnd());
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        // With a single selection to hold, adding one replaces the one before.
        field()->setSelection(startOffset, endOffset);
    }
    // Putting the cursor where it already is brings the anchor to it, which drops the selection
    // and leaves the text alone.
    void removeSelection(int) override { field()->setCursorPosition(field()->cursorPosition()); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        field()->setSelection(startOffset, endOffset);
    }
    int cursorPosition() const override { return int(field()->cursorPosition()); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }
    QRect characterRect(int) const override
    {
        const QRect local = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return QRect(field()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &) const override { return cursorPosition(); }
    void scrollToSubstring(int, int endIndex) override { field()->setCursorPosition(endIndex); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        const QString &all = field()->text();
        if (boundaryType == QAccessible::CharBoundary && offset >= 0 && offset < all.size()) {
            // A surrogate pair is given out as one character: with its first half at offset 3, the
            // range is 3 to 5. The cut to the text's size below is for a lone first half at the
            // very end.
            const int end = offset + (all.at(offset).isHighSurrogate() ? 2 : 1);
            *startOffset = offset;
            *endOffset = std::min<int>(end, int(all.size()));
            return all.mid(*startOffset, *endOffset - *startOffset);
        }
        // One line: every other boundary holds the whole text.
        *startOffset = 0;
        *endOffset = int(all.size());
        return all;
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override
    {
        // Only single characters have a neighbour here. For the other boundaries the whole text is
        // one unit, so nothing comes before it, which -1 for both offsets and an empty string
        // report.
        if (boundaryType == QAccessible::CharBoundary && offset > 0)
            return textAtOffset(offset - 1, boundaryType, startOffset, endOffset);
        *startOffset = *endOffset = -1;
        return QString();
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override
    {
        if (boundaryType == QAccessible::CharBoundary && offset + 1 < characterCount())
            return textAtOffset(offset + 1, boundaryType, startOffset, endOffset);
        *startOffset = *endOffset = -1;
        return QString();
    }

    // Editable text
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // Deleting is a replacement by nothing and inserting is a replacement of an empty range,
        // so both come through here. As setText() puts the result in place, the undo and redo
        // lists are emptied and the cursor goes to the end of the text.
        QString all = field()->text();
        all.replace(startOffset, endOffset - startOffset, text);
        field()->setText(all);
    }

private:
    [[nodiscard]] LineField *field() const { return static_cast<LineField *>(widget()); }
};

QAccessibleInterface *lineFieldAccessible(const QString &className, QObject *object)
{
    // Qt asks the factory about objects of other classes too, and null leaves those to it. The
    // name must equal the class's full name with its namespaces: after a renaming the test would
    // fail without any message, and the field would lose its text interface.
    if (className == QLatin1String("tagwell::ui::LineField") && object->isWidgetType())
        return new LineFieldAccessible(static_cast<LineField *>(object));
    return nullptr;
}

} // namespace

LineField::LineField(QWidget *parent) : QWidget(parent)
{
    // The initialiser of a static local runs once, so the factory is installed with the first
    // field made, however many follow.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(lineFieldAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_KeyCompression);
    setAttribute(Qt::WA_MacShowFocusRect);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
}

// Starts afresh: the cursor goes to the end, and both lists are emptied because their entries hold
// positions in the old text. That happens even if the text is the same, but textChanged is emitted
// only for a different one, so two objects that set each other's text do not go round for ever.
void LineField::setText(const QString &text)
{
    const bool differs = text != m_text;
    m_text = text;
    m_cursor = m_anchor = m_text.size();
    m_undo.clear();
    m_redo.clear();
    m_lastKind = Kind::Other;
    m_first = 0;
    keepCursorVisible();
    update();
    if (differs)
        emit textChanged(m_text);
}

void LineField::setCursorPosition(qsizetype position)
{
    setSelection(position, position);
}

// Accepts any numbers: both ends are brought into 0 to the text's size and off the middle of a
// surrogate pair. Setting m_lastKind to Other closes the current undo step, so that characters
// typed before and after a cursor move are undone apart, even if the cursor comes back to the same
// place.
void LineField::setSelection(qsizetype anchor, qsizetype position)
{
    m_anchor = onBoundary(m_text, std::clamp<qsizetype>(anchor, 0, m_text.size()));
    m_cursor = onBoundary(m_text, std::clamp<qsizetype>(position, 0, m_text.size()));
    m_lastKind = Kind::Other;
    keepCursorVisible();
    restartBlink();
    update();
}

void LineField::selectAll()
{
    setSelection(0, m_text.size());
}

QString LineField::selectedText() const
{
    const qsizetype from = std::min(m_anchor, m_cursor);
    return m_text.mid(from, std::max(m_anchor, m_cursor) - from);
}

// The room for the text: the style's line edit contents less the margins. Scrolling, hit testing,
// painting and the cursor rectangle all measure from it, so they agree on where the text begins.
// QWidget's function of this name is not virtual; calls in this class get this one.
QRect LineField::contentsRect() const
{
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = rect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    return style()
            ->subElementRect(QStyle::SE_LineEditContents, &option, this)
            .adjusted(horizontalMargin, verticalMargin, -horizontalMargin, -verticalMargin);
}

// Room for 17 times the width of "x" and a line at least 14 px high, to which the style adds its
// frame. With a font 16 px high and an "x" of 6 px, the contents are 106 by 18 px.
QSize LineField::sizeHint() const
{
    const QFontMetrics metrics(font());
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const int h = qMax(metrics.height(), 14) + 2 * verticalMargin;
    const int w = metrics.horizontalAdvance(u'x') * 17 + 2 * horizontalMargin;
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}

QSize LineField::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    const int h = metrics.height() + 2 * verticalMargin;
    const int w = metrics.maxWidth() + 2 * horizontalMargin;
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}

// Lays the stretch out anew on each call, so the cost grows with its length; keepCursorVisible()
// therefore compares the length with its reach before it calls.
qreal LineField::widthOf(qsizetype from, qsizetype to) const
{
    return Stretch(m_text, from, to - from, font()).width();
}

// Sets m_first, the first character drawn, after a change of text, cursor or width. A cursor left
// of the view becomes the first character; one past the right edge pulls the view along just far
// enough. Other code counts on m_first never being beyond m_cursor.
void LineField::keepCursorVisible()
{
    const int width = contentsRect().width();
    // No character is narrower than a pixel but the few that have no width at all: a stretch of
    // twice the box's width in characters always reaches past its edge, and lays out in no time.
    const qsizetype reach = 2 * qsizetype(std::max(width, 1)) + 16;
    // Finds the leftmost start from which the text up to `end` fits the box, by dropping
    // characters from the left. With a box of 100 px, characters of 8 px and `end` 20, the whole
    // is 160 px wide; dropping 7 leaves 104 px, dropping 8 leaves 96 px, so the answer is 8.
    const auto firstShowingUpTo = [&](qsizetype end) {
        const qsizetype start = std::max<qsizetype>(0, end - reach);
        const Stretch back(m_text, start, end - start, font());
        const qreal right = back.xOf(end);
        qsizetype first = start;
        while (first < end && right - back.xOf(first) > width)
            ++first;
        return onBoundary(m_text, first);
    };
    // The text may have become shorter than the old start of the view, and the measuring below
    // needs a start within it.
    m_first = std::min(m_first, m_text.size());
    if (m_cursor < m_first)
        m_first = m_cursor;
    else if (m_cursor - m_first > reach || widthOf(m_first, m_cursor) > width)
        m_first = firstShowingUpTo(m_cursor);
    // After a deletion at the end the text moves back in, as far as it fills the box.
    if (m_first > 0 && m_text.size() - m_first <= reach && widthOf(m_first, m_text.size()) < width)
        m_first = std::min(m_first, firstShowingUpTo(m_text.size()));
}

// Lays out as many characters as paintEvent() does and from the same m_first, so a click lands on
// what is drawn there. Points left or right of the text give the nearest end of what is laid out.
qsizetype LineField::positionAt(int x) const
{
    const QRect box = contentsRect();
    const qsizetype count = 2 * qsizetype(std::max(box.width(), 1)) + 16;
    const Stretch shown(m_text, m_first, count, font());
    return onBoundary(m_text,
                      std::clamp<qsizetype>(shown.positionAt(x - box.left()), 0, m_text.size()));
}

// Gives the position one character or word to the right, and the text's size once there is nothing
// further. By words, "images/animals/" is crossed with stops at 6, 7, 14 and 15, since a slash is
// a run of its own.
qsizetype LineField::nextPosition(qsizetype from, bool words) const
{
    const qsizetype size = m_text.size();
    if (from >= size)
        return size;
    if (words) {
        // As a text layout skips words: a run of separators or a word, then the blanks after it.
        qsizetype at = from;
        if (isWordSeparator(m_text.at(at))) {
            while (at < size && isWordSeparator(m_text.at(at)))
                ++at;
        } else {
            while (at < size && !m_text.at(at).isSpace() && !isWordSeparator(m_text.at(at)))
                ++at;
        }
        while (at < size && m_text.at(at).isSpace())
            ++at;
        return at;
    }
    // What counts as one character may be several code points, such as a letter with combining
    // marks. Only a window around `from` is examined, so the cost of a key press does not grow
    // with the text; if no boundary can be relied on within it, the window is doubled until it
    // reaches the end of the text.
    for (qsizetype reach = boundaryReach;; reach *= 2) {
        const qsizetype end = std::min(size, from + reach);
        const qsizetype start = std::max<qsizetype>(0, from - reach);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme,
                                   QStringView(m_text).mid(start, end - start).toString());
        finder.setPosition(from - start);
        const qsizetype at = finder.toNextBoundary();
        // The stretch's own end is a boundary only where the text ends too.
        if (at >= 0 && (start + at < end || end == size))
            return start + at;
        if (end == size)
            return size;
    }
}

// The mirror of nextPosition(), but blanks are skipped first and then the word or the run of
// separators, so the result is the start of a word: in "red fox", position 4 leads to 0 and
// position 7 to 4.
qsizetype LineField::previousPosition(qsizetype from, bool words) const
{
    if (from <= 0)
        return 0;
    if (words) {
        qsizetype at = from;
        while (at > 0 && m_text.at(at - 1).isSpace())
            --at;
        if (at > 0 && isWordSeparator(m_text.at(at - 1))) {
            while (at > 0 && isWordSeparator(m_text.at(at - 1)))
                --at;
        } else {
            while (at > 0 && !m_text.at(at - 1).isSpace() && !isWordSeparator(m_text.at(at - 1)))
                --at;
        }
        return at;
    }
    for (qsizetype reach = boundaryReach;; reach *= 2) {
        const qsizetype start = std::max<qsizetype>(0, from - reach);
        const qsizetype end = std::min(m_text.size(), from + reach);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme,
                                   QStringView(m_text).mid(start, end - start).toString());
        finder.setPosition(from - start);
        const qsizetype at = finder.toPreviousBoundary();
        // The start of the window is a boundary merely because the window was cut there. It counts
        // only where the text starts too; otherwise a wider window is tried.
        if (at > 0 || (at == 0 && start == 0))
            return start + at;
        if (start == 0)
            return 0;
    }
}

// The last step of an edit, of an undo and of a redo. The signal comes after the view has been put
// right, so a slot that reads the field or sets a new text finds it in order.
void LineField::changed()
{
    keepCursorVisible();
    restartBlink();
    update();
    emit textChanged(m_text);
}

// The one way for undoable edits: replaces `removeLength` characters at `position` by `inserted`,
// records the step and leaves the cursor behind the new text. The caller gives a range within the
// text. An edit that would change nothing returns at once, so it neither adds a step nor empties
// the redo list.
void LineField::apply(qsizetype position, qsizetype removeLength, const QString &inserted,
                      Kind kind)
{
    if (removeLength == 0 && inserted.isEmpty())
        return;
    // A step can grow only by an edit of its own kind that follows it directly. Cursor moves, undo
    // and redo set m_lastKind to Other, which ends it.
    Edit *last =
            kind != Kind::Other && kind == m_lastKind && !m_undo.empty() ? &m_undo.back() : nullptr;
    // Typing grows a step if it goes on where the step's text ends: "a" put in at 5 and then "b"
    // at 6 become one step that inserts "ab" at 5. Typing over a selection removes text and so
    // begins a new step.
    if (last && kind == Kind::Typing && removeLength == 0
        && last->position + last->inserted.size() == position) {
        last->inserted += inserted;
    } else if (last && kind == Kind::Backspace && last->inserted.isEmpty()
               && position + removeLength == last->position) {
        // Backspace works leftwards, so what it removes now stood before what it removed earlier.
        // Removing position 4 and then 3 gives one step at 3 with both characters in their old
        // order.
        last->removed.prepend(m_text.mid(position, removeLength));
        last->position = position;
    } else if (last && kind == Kind::Delete && last->inserted.isEmpty()
               && position == last->position) {
        last->removed += m_text.mid(position, removeLength);
    } else {
        // Taken before the text and the cursor change below: undo() needs the removed characters
        // and the old selection as they were.
        m_undo.push_back({ kind, position, m_text.mid(position, removeLength), inserted, m_anchor,
                           m_cursor });
    }
    // Undone steps hold positions in the text as it was before this edit and could not be applied
    // to the new one.
    m_redo.clear();
    // Copied before the replacement, as the characters are gone afterwards, and only if an
    // assistive tool is there to be told of them.
    const QString removed =
            QAccessible::isActive() ? m_text.mid(position, removeLength) : QString();
    m_text.replace(position, removeLength, inserted);
    m_cursor = m_anchor = position + inserted.size();
    m_lastKind = kind;
    if (QAccessible::isActive()) {
        if (!removed.isEmpty()) {
            QAccessibleTextRemoveEvent event(this, int(position), removed);
            QAccessible::updateAccessibility(&event);
        }
        if (!inserted.isEmpty()) {
            QAccessibleTextInsertEvent event(this, int(position), inserted);
            QAccessible::updateAccessibility(&event);
        }
    }
    changed();
}

// Puts the text in place of the selection, or at the cursor if nothing is selected. Only typed
// text may join the step before it; a paste or a drop is undone by itself.
void LineField::insert(const QString &text, bool typing)
{
    const qsizetype from = std::min(m_anchor, m_cursor);
    apply(from, std::max(m_anchor, m_cursor) - from, text, typing ? Kind::Typing : Kind::Other);
}

void LineField::removeSelection()
{
    insert(QString());
}

void LineField::undo()
{
    if (m_undo.empty())
        return;
    Edit edit = std::move(m_undo.back());
    m_undo.pop_back();
    // The reverse of apply(): the inserted characters give way to the removed ones. The step
    // itself is not altered, so redo() can use the same record the other way round.
    m_text.replace(edit.position, edit.inserted.size(), edit.removed);
    // Where a line edit leaves the insertion point: a selection that was replaced comes back
    // selected; typing and pasting are taken back to where they began; keys that removed
    // characters put it behind them (Backspace) or before them (Delete).
    if (edit.anchorBefore != edit.cursorBefore) {
        m_anchor = edit.anchorBefore;
        m_cursor = edit.cursorBefore;
    } else if (!edit.inserted.isEmpty() || edit.kind == Kind::Delete) {
        m_anchor = m_cursor = edit.position;
    } else {
        m_anchor = m_cursor = edit.position + edit.removed.size();
    }
    m_redo.push_back(std::move(edit));
    // Without this, the next key could be merged into an older step that is now at the back of the
    // list.
    m_lastKind = Kind::Other;
    changed();
}

void LineField::redo()
{
    if (m_redo.empty())
        return;
    Edit edit = std::move(m_redo.back());
    m_redo.pop_back();
    // The step goes back on the undo list as it was, with the selection from before the edit, so
    // it can be undone and redone repeatedly.
    m_text.replace(edit.position, edit.removed.size(), edit.inserted);
    m_cursor = m_anchor = edit.position + edit.inserted.size();
    m_undo.push_back(std::move(edit));
    m_lastKind = Kind::Other;
    changed();
}

void LineField::copy() const
{
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

void LineField::cut()
{
    if (!hasSelectedText())
        return;
    copy();
    removeSelection();
}

void LineField::paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    // With a selection and no text on the clipboard, the selection is still removed, as an empty
    // text takes its place.
    if (!text.isEmpty() || hasSelectedText())
        insert(text);
}

// Offers the selected text for pasting with the middle button, on platforms that have such a
// second clipboard, as X11 does. It is called when a selection by mouse is finished, not for one
// made with the keys.
void LineField::copyToSelection() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && hasSelectedText())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

// Moves the cursor for keys, mouse and drags. With `select` the anchor stays, so the selection
// grows or shrinks from there; without it both ends meet and the selection is gone. Assistive
// tools are told after the move, with the position as clamped.
void LineField::moveTo(qsizetype position, bool select)
{
    setSelection(select ? m_anchor : position, position);
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent event(this, int(m_cursor));
        QAccessible::updateAccessibility(&event);
    }
}

// Returns true for a key that stands for a command even if there was nothing to do, such as undo
// with an empty list, so the key goes no further. False lets keyPressEvent() try Backspace and
// text. In a box of one line, the start or end of line, block and document are the same place.
bool LineField::handleStandardKey(QKeyEvent *event)
{
    const auto is = [event](QKeySequence::StandardKey key) { return event->matches(key); };
    if (is(QKeySequence::Undo))
        undo();
    else if (is(QKeySequence::Redo))
        redo();
    else if (is(QKeySequence::SelectAll))
        selectAll();
    else if (is(QKeySequence::Copy))
        copy();
    else if (is(QKeySequence::Paste))
        paste();
    else if (is(QKeySequence::Cut))
        cut();
    else if (is(QKeySequence::MoveToStartOfLine) || is(QKeySequence::MoveToStartOfBlock)
             || is(QKeySequence::MoveToStartOfDocument))
        moveTo(0, false);
    else if (is(QKeySequence::MoveToEndOfLine) || is(QKeySequence::MoveToEndOfBlock)
             || is(QKeySequence::MoveToEndOfDocument))
        moveTo(m_text.size(), false);
    else if (is(QKeySequence::SelectStartOfLine) || is(QKeySequence::SelectStartOfBlock)
             || is(QKeySequence::SelectStartOfDocument))
        moveTo(0, true);
    else if (is(QKeySequence::SelectEndOfLine) || is(QKeySequence::SelectEndOfBlock)
             || is(QKeySequence::SelectEndOfDocument))
        moveTo(m_text.size(), true);
    else if (is(QKeySequence::MoveToNextChar))
        moveTo(nextPosition(m_cursor, false), false);
    else if (is(QKeySequence::MoveToPreviousChar))
        moveTo(previousPosition(m_cursor, false), false);
    else if (is(QKeySequence::SelectNextChar))
        moveTo(nextPosition(m_cursor, false), true);
    else if (is(QKeySequence::SelectPreviousChar))
        moveTo(previousPosition(m_cursor, false), true);
    else if (is(QKeySequence::MoveToNextWord))
        moveTo(nextPosition(m_cursor, true), false);
    else if (is(QKeySequence::MoveToPreviousWord))
        moveTo(previousPosition(m_cursor, true), false);
    else if (is(QKeySequence::SelectNextWord))
        moveTo(nextPosition(m_cursor, true), true);
    else if (is(QKeySequence::SelectPreviousWord))
        moveTo(previousPosition(m_cursor, true), true);
    else if (is(QKeySequence::Delete)) {
        if (hasSelectedText())
            removeSelection();
        else if (m_cursor < m_text.size())
            apply(m_cursor, nextPosition(m_cursor, false) - m_cursor, QString(), Kind::Delete);
    } else if (is(QKeySequence::DeleteEndOfWord)) {
        // As a line edit: the selection is stretched to the word's end, then removed.
        moveTo(nextPosition(m_cursor, true), true);
        // At the end of the text with nothing selected there is nothing to remove, and apply()
        // returns without a step. Otherwise the text was selected when it went, so undo brings it
        // back selected.
        removeSelection();
    } else if (is(QKeySequence::DeleteStartOfWord)) {
        moveTo(previousPosition(m_cursor, true), true);
        removeSelection();
    } else {
        return false;
    }
    return true;
}

bool LineField::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Keys the box takes itself are not shortcuts while it has the focus, as in a line edit.
        auto *key = static_cast<QKeyEvent *>(event);
        static const QKeySequence::StandardKey taken[] = {
            QKeySequence::Undo,
            QKeySequence::Redo,
            QKeySequence::SelectAll,
            QKeySequence::Copy,
            QKeySequence::Paste,
            QKeySequence::Cut,
            QKeySequence::Delete,
            QKeySequence::MoveToNextWord,
            QKeySequence::MoveToPreviousWord,
            QKeySequence::SelectNextWord,
            QKeySequence::SelectPreviousWord,
            QKeySequence::DeleteStartOfWord,
            QKeySequence::DeleteEndOfWord,
            QKeySequence::MoveToStartOfLine,
            QKeySequence::MoveToEndOfLine,
            QKeySequence::SelectStartOfLine,
            QKeySequence::SelectEndOfLine,
        };
        for (const QKeySequence::StandardKey standard : taken) {
            if (key->matches(standard)) {
                // Accepting the override makes Qt deliver the key as an ordinary key press to this
                // box instead of setting off a shortcut of the window.
                key->accept();
                return true;
            }
        }
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        // Key codes below Key_Escape are those of characters. Taking them alone, with Shift or
        // from the keypad lets a letter be typed here even if the window uses it as a shortcut;
        // with Ctrl or Alt they remain shortcuts unless listed above.
        if ((modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier
             || modifiers == Qt::KeypadModifier)
            && key->key() < Qt::Key_Escape) {
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void LineField::keyPressEvent(QKeyEvent *event)
{
    if (handleStandardKey(event)) {
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->key() == Qt::Key_Backspace
        && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        if (hasSelectedText()) {
            removeSelection();
        } else if (m_cursor > 0) {
            // One code point back, as a line edit takes it: a combining mark alone.
            qsizetype start = m_cursor - 1;
            // A character beyond U+FFFF takes two units and must go as a whole. With the cursor at
            // 2 behind such a character, `start` goes from 1 to 0 and both units are removed.
            if (start > 0 && m_text.at(start).isLowSurrogate()
                && m_text.at(start - 1).isHighSurrogate())
                --start;
            apply(start, m_cursor - start, QString(), Kind::Backspace);
        }
        event->accept();
        return;
    }
    const QString text = event->text();
    // Ctrl and Ctrl+Shift make commands, not text; AltGr (Ctrl+Alt on Windows) makes text.
    const bool command = modifiers == Qt::ControlModifier
            || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if (!text.isEmpty() && !command) {
        // Decoded to a code point first, as half of a surrogate pair has no useful category.
        // Format characters such as the zero width joiner do not count as printable but are needed
        // in some scripts; Enter and Escape carry control characters and are not inserted.
        const char32_t first = text.toUcs4().constFirst();
        if (QChar::isPrint(first) || QChar::category(first) == QChar::Other_Format) {
            insert(text, true);
            event->accept();
            return;
        }
    }
    // An ignored key goes on to the parent widget, which is how a dialog around the box gets
    // Escape and Enter.
    event->ignore();
}

// Text being composed is kept in m_preedit and only drawn; text(), the undo list and textChanged
// learn of it when the input method commits it. Each event brings the composed text anew, so an
// empty one clears it.
void LineField::inputMethodEvent(QInputMethodEvent *event)
{
    m_preedit = event->preeditString();
    m_preeditCursor = int(m_preedit.size());
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            m_preeditCursor = attribute.start;
    }
    update();
    const QString commit = event->commitString();
    // An input method may also ask for characters to be taken out without giving new ones, so an
    // empty commit can still be an edit.
    if (!commit.isEmpty() || event->replacementLength() > 0) {
        if (event->replacementLength() > 0) {
            // The start is counted from the cursor and is usually negative: with the cursor at 5,
            // a start of -3 and a length of 3, positions 2 to 5 are replaced. Clamping keeps the
            // range within the text.
            const qsizetype start =
                    std::clamp<qsizetype>(m_cursor + event->replacementStart(), 0, m_text.size());
            const qsizetype length =
                    std::min<qsizetype>(event->replacementLength(), m_text.size() - start);
            apply(start, length, commit, Kind::Other);
        } else {
            insert(commit, true);
        }
    }
    event->accept();
}

QVariant LineField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Input methods get a window of the text, not the whole of it, and the cursor and anchor must
    // be counted from the same start. With the cursor at 1000 the window begins at 744, so the
    // cursor is reported as 256, and an anchor outside is moved to the window's edge.
    const qsizetype surroundingStart = std::max<qsizetype>(0, m_cursor - boundaryReach);
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle: {
        const QRect box = contentsRect();
        const Stretch shown(m_text, m_first, m_cursor - m_first, font());
        const int x = box.left() + qRound(shown.xOf(m_cursor));
        const QFontMetrics metrics(font());
        // Centres the line in the box as paintEvent() does, so the rectangle given to input
        // methods lies on the drawn cursor: a box 17 px high and a font of 14 px leave 2 px above.
        const int top = box.top() + (box.height() - metrics.height() + 1) / 2;
        return QRect(x, top, 1, metrics.height());
    }
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return int(m_cursor - surroundingStart);
    case Qt::ImAnchorPosition:
        return int(std::clamp<qsizetype>(m_anchor - surroundingStart, 0, 2 * boundaryReach));
    case Qt::ImSurroundingText:
        return m_text.mid(surroundingStart, 2 * boundaryReach);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImHints:
        return int(inputMethodHints());
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void LineField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = rect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

    const QRect box = contentsRect();
    painter.setClipRect(box);
    // Enough characters to fill the box however far the text goes on, so painting a very long text
    // costs no more than a short one.
    const qsizetype count = 2 * qsizetype(std::max(box.width(), 1)) + 16;
    Stretch shown(m_text, m_first, count, font(), m_cursor, m_preedit);
    const QFontMetrics metrics(font());
    const qreal top = box.top() + (box.height() - metrics.height() + 1) / 2;

    QList<QTextLayout::FormatRange> selections;
    // The layout knows only the drawn stretch, so the selection is cut to it and counted from
    // m_first. With m_first 10 and a selection from 5 to 14, the range starts at 0 and is 4 long.
    const qsizetype from = std::max(std::min(m_anchor, m_cursor), m_first);
    const qsizetype to = std::min(std::max(m_anchor, m_cursor), m_first + shown.size());
    if (to > from) {
        QTextLayout::FormatRange range;
        range.start = int(from - m_first);
        range.length = int(to - from);
        range.format.setBackground(palette().brush(QPalette::Highlight));
        range.format.setForeground(palette().brush(QPalette::HighlightedText));
        selections.append(range);
    }
    painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    shown.layout().draw(&painter, QPointF(box.left(), top), selections);
    if (hasFocus() && m_cursorShown && m_cursor >= m_first && m_cursor <= m_first + shown.size()) {
        const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
        // The layout holds the composed text at the cursor, so the cursor is drawn that many
        // places further on.
        const int preedit = m_preedit.isEmpty() ? 0 : m_preeditCursor;
        shown.layout().drawCursor(&painter, QPointF(box.left(), top),
                                  int(m_cursor - m_first) + preedit, width);
    }
}

// Shows the cursor at once and begins a new period, so that it does not vanish while keys move it.
void LineField::restartBlink()
{
    m_cursorShown = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time covers one showing and one hiding, so the timer runs at half of it: 1000 ms
    // gives a change each 500 ms. Below 2 the half would be 0; then the timer stops and the cursor
    // stays shown.
    if (hasFocus() && flash >= 2)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
}

void LineField::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_blink.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_cursorShown = !m_cursorShown;
    update();
}

void LineField::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // How much text fits depends on the width, so the start of the view is worked out again.
    keepCursorVisible();
}

void LineField::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    // Reaching the box by key selects its text, ready to be typed over. A click does not, since
    // the press has its own place for the cursor.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason)
        selectAll();
    restartBlink();
    update();
    QWidget::focusInEvent(event);
}

void LineField::focusOutEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    // The selection is given up when the focus goes to another widget, but kept when the window is
    // left or a popup opens; the context menu is one, and its commands work on the selection.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        m_anchor = m_cursor;
    m_blink.stop();
    m_cursorShown = false;
    update();
    QWidget::focusOutEvent(event);
}

void LineField::mousePressEvent(QMouseEvent *event)
{
    const qsizetype position = positionAt(qRound(event->position().x()));
    if (event->button() == Qt::LeftButton) {
        moveTo(position, event->modifiers().testFlag(Qt::ShiftModifier));
        // Remembers that the button went down in the text, so that mouse moves extend the
        // selection from there until the release.
        m_selecting = true;
        event->accept();
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection()) {
            // The text goes where the click was, not over the selection, which this call drops.
            setCursorPosition(position);
            const QString text = clipboard->text(QClipboard::Selection);
            if (!text.isEmpty())
                insert(text);
            event->accept();
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void LineField::mouseMoveEvent(QMouseEvent *event)
{
    if (m_selecting && event->buttons().testFlag(Qt::LeftButton)) {
        moveTo(positionAt(qRound(event->position().x())), true);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void LineField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_selecting) {
        m_selecting = false;
        copyToSelection();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void LineField::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const qsizetype position = positionAt(qRound(event->position().x()));
    // One further than the click, so that the word under it is found and not the one before. In
    // "red fox" a click at 4 searches back from 5 and finds 4; from 4 itself it would pass the
    // blank and find 0.
    const qsizetype next = std::min(position + 1, m_text.size());
    const qsizetype start = previousPosition(next, true);
    qsizetype end = nextPosition(start, true);
    // nextPosition() takes in the blanks after a word; they are dropped from the selection, though
    // not further back than the click. In "red fox" a double click at 1 gives 0 to 4 and then 0 to
    // 3.
    while (end > position && m_text.at(end - 1).isSpace())
        --end;
    setSelection(start, end);
    copyToSelection();
    event->accept();
}

void LineField::dragEnterEvent(QDragEnterEvent *event)
{
    // Unless the drag is accepted on entering, no move or drop events follow it.
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void LineField::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event->mimeData()->hasText())
        return;
    // The insertion point follows the drag to show where the text will go.
    moveTo(positionAt(qRound(event->position().x())), false);
    event->acceptProposedAction();
}

void LineField::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasText())
        return;
    moveTo(positionAt(qRound(event->position().x())), false);
    insert(event->mimeData()->text());
    event->acceptProposedAction();
    // A reason other than Tab or a shortcut keeps focusInEvent() from selecting the text, so the
    // cursor stays behind what was dropped.
    setFocus(Qt::OtherFocusReason);
}

void LineField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    const auto add = [&](const char *name, const QString &caption, QKeySequence::StandardKey key,
                         bool enabled, auto slot) {
        // The shortcut is only written into the caption, after a tab that sets it in the menu's
        // right-hand column. The action has no shortcut of its own; the key itself is handled by
        // handleStandardKey().
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction *action = menu.addAction(shortcut.isEmpty() ? caption : caption + u'\t' + shortcut);
        action->setObjectName(QLatin1String(name));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    add("edit-undo", tr("&Undo"), QKeySequence::Undo, !m_undo.empty(), [this] { undo(); });
    add("edit-redo", tr("&Redo"), QKeySequence::Redo, !m_redo.empty(), [this] { redo(); });
    menu.addSeparator();
    add("edit-cut", tr("Cu&t"), QKeySequence::Cut, hasSelectedText(), [this] { cut(); });
    add("edit-copy", tr("&Copy"), QKeySequence::Copy, hasSelectedText(), [this] { copy(); });
    add("edit-paste", tr("&Paste"), QKeySequence::Paste,
        !QGuiApplication::clipboard()->text().isEmpty(), [this] { paste(); });
    // UnknownKey yields an empty key sequence, so the caption stands without a shortcut.
    add("edit-delete", tr("Delete"), QKeySequence::UnknownKey, hasSelectedText(),
        [this] { removeSelection(); });
    menu.addSeparator();
    add("select-all", tr("Select All"), QKeySequence::SelectAll, !m_text.isEmpty(),
        [this] { selectAll(); });
    // Runs until the menu is closed, so the menu and its actions can live on the stack, and the
    // states set above hold while it is open.
    menu.exec(event->globalPos());
}

} // namespace tagwell::ui
