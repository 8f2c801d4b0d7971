// SPDX-License-Identifier: MIT
#include "codeboxaccessible.h"

#include "accessibility.h"
#include "codebox.h"

#include <QScrollBar>
#include <QTextBoundaryFinder>

namespace tagwell::ui {

namespace {

// Qt asks a factory with the class names of an object, from its own class up through its bases, so
// a subclass of CodeBox gets this interface too once the search reaches CodeBox. The name compared
// comes from the meta-object and so includes the namespace. A null result leaves the object to
// other factories.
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
    // The initializer of a static local runs once, on the first call, so later calls install
    // nothing.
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
    // The cast holds because the constructor takes nothing but a CodeBox.
    return static_cast<CodeBox *>(widget());
}

void *CodeBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The result travels as a void pointer, and with several base classes each base part has its
    // own address. The cast to the interface asked for must therefore come first; a plain `this`
    // would point at the wrong part.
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
    // The box has one selection, so adding one replaces what was selected.
    setSelection(0, startOffset, endOffset);
}

void CodeBoxAccessible::removeSelection(int selectionIndex)
{
    // Both ends go to the insertion point, which therefore stays where it was.
    if (selectionIndex == 0)
        box()->setSelection(box()->position(), box()->position());
}

void CodeBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The start becomes the anchor and the end the insertion point, so an end before the start
    // selects backwards.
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

std::pair<qsizetype, qsizetype> CodeBoxAccessible::unitAt(qsizetype offset,
                                                          QAccessible::TextBoundaryType type) const
{
    const CodeBox *b = box();
    const qsizetype count = b->store().size();
    // At the end of the text (where the caret is after Print Code) the unit is the one that
    // ends there: the last line, the last word.
    if (offset > count)
        return { count, count };
    // textBeforeOffset comes here with -1 when the unit it started from begins at 0.
    if (offset < 0)
        return { 0, 0 };
    switch (type) {
    case QAccessible::CharBoundary:
        return { offset, b->nextCharacter(offset) };
    case QAccessible::WordBoundary: {
        // From the word's start to its end, before any blanks after it.
        const qsizetype start = wordStart(offset);
        // The end of the text is tested first, as there is no character to read there. At a line
        // end or the end of the text the word is empty.
        if (start >= count || b->store().at(start) == u'\n')
            return { start, start };
        qsizetype end = b->nextWord(start);
        // Where the next word starts behind blanks, they are taken off again: in "one  two", an
        // end of 5 goes back to 3. The bound at `start` stops the loop if there is nothing but
        // blanks.
        while (end > start && b->store().at(end - 1).isSpace())
            --end;
        return { start, end };
    }
    case QAccessible::SentenceBoundary:
        return sentenceAt(offset);
    case QAccessible::LineBoundary: {
        // The line as it is shown, without the blank it wraps at.
        const qsizetype line = b->m_wrapper.lineAt(offset);
        return { b->m_wrapper.lineStart(line), b->lineEndForCursor(line) };
    }
    case QAccessible::ParagraphBoundary:
        return { b->paragraphStart(offset), b->paragraphEnd(offset) };
    case QAccessible::NoBoundary:
        break;
    }
    // Without a boundary type the unit is the whole text.
    return { 0, count };
}

qsizetype CodeBoxAccessible::wordStart(qsizetype offset) const
{
    // As a text cursor moves to the start of a word: from the character after the offset back
    // by a word, unless the offset starts its paragraph; at a paragraph's end only a word
    // just before it counts.
    const CodeBox *b = box();
    const TextStore &text = b->store();
    // Offset 0 is tested first, so that a character before the offset exists here and in the next
    // branch.
    if (offset == 0 || text.at(offset - 1) == u'\n')
        return offset;
    if (offset == text.size() || text.at(offset) == u'\n') {
        const QChar before = text.at(offset - 1);
        return before.isSpace() || isWordSeparator(before) ? offset : b->previousWord(offset);
    }
    // At a word's first character, a search from the offset itself would find the word before. In
    // "one two" at offset 4, starting from 5 finds 4, where starting from 4 would find 0.
    return b->previousWord(offset + 1);
}

std::pair<qsizetype, qsizetype> CodeBoxAccessible::sentenceAt(qsizetype offset) const
{
    // Sentences are found within the paragraph, as a text cursor knows no sentences.
    const CodeBox *b = box();
    const qsizetype start = b->paragraphStart(offset);
    const qsizetype end = b->paragraphEnd(offset);
    const QString paragraph = b->store().mid(start, end - start);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, paragraph);
    const qsizetype within = offset - start;
    finder.setPosition(within);
    qsizetype previous = within;
    // At a sentence's start the finder stays put, or it would slip into the sentence before.
    // Otherwise it moves back, and the next boundary is then looked for from there: in "Hi. Yo."
    // at 5 it goes to 4, then to 7. In a paragraph starting at 10 that gives 14 to 17.
    if (!(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
        previous = finder.toPreviousBoundary();
    const qsizetype next = finder.toNextBoundary();
    // The finder returns -1 when it has no boundary on a side; the paragraph's own start or end
    // then stands in.
    return { previous >= 0 ? start + previous : start, next >= 0 ? start + next : end };
}

QString CodeBoxAccessible::unitText(std::pair<qsizetype, qsizetype> unit, int *startOffset,
                                    int *endOffset) const
{
    *startOffset = int(unit.first);
    *endOffset = int(unit.second);
    return box()->textRange(unit.first, unit.second);
}

QString CodeBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int *startOffset, int *endOffset) const
{
    return unitText(unitAt(offset, boundaryType), startOffset, endOffset);
}

QString CodeBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    // Before the first unit there is none: at -1 the unit is empty.
    const auto unit = unitAt(offset, boundaryType);
    // The position just before a unit belongs to its predecessor: in "ab\ncd" at offset 4 the
    // paragraph is 3 to 5, and position 2 leads to the paragraph from 0 to 2.
    return unitText(unitAt(unit.first - 1, boundaryType), startOffset, endOffset);
}

QString CodeBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    // After the last unit there is none (the unit at the end is that last unit again).
    const auto unit = unitAt(offset, boundaryType);
    const qsizetype count = box()->length();
    if (unit.second >= count)
        return unitText({ count, count }, startOffset, endOffset);
    return unitText(unitAt(unit.second, boundaryType), startOffset, endOffset);
}

int CodeBoxAccessible::characterCount() const
{
    return int(box()->length());
}

QRect CodeBoxAccessible::characterRect(int offset) const
{
    const QRectF rect = box()->characterRect(offset);
    // An empty rectangle must leave before the translation, which would give it a place on the
    // screen.
    if (rect.isNull())
        return {};
    const QPoint origin = box()->viewport()->mapToGlobal(QPoint(0, 0));
    // Rounding goes outwards, so that the whole character is covered: from 10.4 to 17.6 becomes 10
    // to 18.
    return rect.toAlignedRect().translated(origin);
}

int CodeBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = box()->viewport()->mapFromGlobal(point);
    // positionAt finds the nearest text position, so without this test a point outside the view
    // would also get one.
    if (!box()->viewport()->rect().contains(local))
        return -1;
    return int(box()->positionAt(local));
}

void CodeBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The start comes last, so that it is the end left in view when the range is taller than the
    // view.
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
    // typeText takes no offset and works at the insertion point, so that moves first; what was
    // selected before is no longer selected.
    box()->setSelection(offset, offset);
    box()->typeText(text);
}

void CodeBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // The range is selected so that the typed text takes its place.
    box()->setSelection(startOffset, endOffset);
    box()->typeText(text);
}

} // namespace tagwell::ui
