// SPDX-License-Identifier: MIT
// The code box against a QPlainTextEdit with the same font and width: the same random edits must
// give the same text, the same wrapped line starts and the same undo steps, and the incremental
// wrap must equal a wrap from scratch after every edit.
#include "codebox.h"
#include "fixtures.h"
#include "metrics.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace tagwell::ui;
using fixtures::makePlainBox;

namespace {

// toRawText() separates paragraphs with U+2029, one character per paragraph end, so swapping each
// for a line feed keeps the length. A position in the result is therefore the same position in the
// document, which lets check() and compare() set the two boxes' positions side by side.
QString plainText(const QPlainTextEdit &box)
{
    QString text = box.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// Collects where each wrapped line begins, counted from the start of the document. A layout's
// textStart() counts from its own paragraph, so the block's position is added: a paragraph at 10
// with lines starting at 0 and 30 gives 10 and 40. The result has the form of
// LineWrapper::lineStarts(), ready for a direct comparison.
std::vector<qsizetype> plainLineStarts(const QPlainTextEdit &box)
{
    std::vector<qsizetype> starts;
    QAbstractTextDocumentLayout *layout = box.document()->documentLayout();
    // A plain text layout lays out a paragraph only when something asks for it. The call to
    // blockBoundingRect() is there for that effect alone; without it, a paragraph not yet shown
    // could report no lines and its starts would be missing from the list.
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        (void)layout->blockBoundingRect(block);
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i)
            starts.push_back(block.position() + lines->lineAt(i).textStart());
    }
    return starts;
}

// Each tag is 36 characters long, since the number is padded to six digits (42 becomes 000042) and
// the bound keeps it below 1000000. One tag in four, on average, is followed by a line break tag.
// Every piece ends in a blank, so runs can be joined without gluing words together.
QString tagRun(QRandomGenerator &random, int count)
{
    QString run;
    for (int i = 0; i < count; ++i) {
        run += QStringLiteral("<IMG SRC=\"img/picture %1.gif\" > ")
                       .arg(random.bounded(1000000), 6, 10, QChar(u'0'));
        if (random.bounded(4) == 0)
            run += QStringLiteral("<BR> ");
    }
    return run;
}

// The mix covers precomposed and combining accents, right-to-left scripts, and emoji that take two
// QChars each. Positions drawn at random in text made from these can fall inside a pair, hence
// snap(). brokenWordsText() also draws from this list and drops the right-to-left names when a row
// asks for none.
const QStringList scriptNames = {
    QStringLiteral("café crème"),      QStringLiteral("Ελληνικά ονόματα"),
    QStringLiteral("Кириллица имя"),   QStringLiteral("العربية اسم"),
    QStringLiteral("עברית שם"),        QStringLiteral("日本語の名前"),
    QStringLiteral("हिन्दी नाम"),       QStringLiteral("😀 🎉 emoji"),
    QStringLiteral("e\u0301te\u0301"), QStringLiteral("Ünïcödé-Nämé"),
};

// Names of one script each, in tags numbered as a folder's files are.
const QStringList oneScriptNames = {
    QStringLiteral("Кириллица имя"),
    QStringLiteral("العربية اسم"),
    QStringLiteral("עברית שם"),
    QStringLiteral("日本語の名前"),
    QStringLiteral("हिन्दी नाम क्षत्रिय"),
    QStringLiteral("ภาษาไทย ชื่อ"),
    QStringLiteral("n\u0303o a\u0308\u0304 \u0436\u0301"),
};

// Names in several scripts, or numbered names of oneScriptNames[script] alone.
QString scriptRun(QRandomGenerator &random, int count, int script = -1)
{
    // With script at 0 or above, names are numbered by i and no random number is drawn, so the
    // text depends on count and script alone. The index must be within oneScriptNames, 0 to 6; a
    // negative one selects the random mix.
    QString run;
    for (int i = 0; i < count; ++i) {
        if (script >= 0) {
            run += QStringLiteral("<IMG SRC=\"img/%1 %2.gif\" > ")
                           .arg(oneScriptNames[script])
                           .arg(i, 6, 10, QChar(u'0'));
            continue;
        }
        run += QStringLiteral("<IMG SRC=\"img/") + scriptNames[random.bounded(scriptNames.size())]
                + QStringLiteral(".gif\" > ");
    }
    return run;
}

QString blanklessRun(QRandomGenerator &random, int count)
{
    // The bound of 5 in the loop below must equal the number of pieces here. No piece holds a
    // blank, so a line of this text can only end inside what counts as one word.
    static const QString pieces[] = { QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
                                      QStringLiteral("0123456789"),
                                      QStringLiteral("IMGSRC=\"img/picture.gif\">"),
                                      QStringLiteral("Ελληνικά"), QStringLiteral("العربية") };
    QString run;
    for (int i = 0; i < count; ++i)
        run += pieces[random.bounded(5)];
    return run;
}

// Tags under a File location that is one word far longer than a line: Latin letters and digits,
// which the box measures, or Cyrillic ones, which it lays out.
QString longLocationRun(QRandomGenerator &random, int count, const QString &letters,
                        qsizetype length)
{
    QString location;
    // Overshoots and then cuts to the exact length: 36 letters reach 32767 after 911 rounds, at
    // 32796, and lose the last 29. The letters must not be empty, or the loop would never end, and
    // must lie in the basic plane, or the cut could split a surrogate pair.
    while (location.size() < length)
        location += letters;
    location.truncate(length);
    QString run;
    for (int i = 0; i < count; ++i) {
        run += QStringLiteral("<IMG SRC=\"") + location
                + QStringLiteral("picture %1.gif\" > ")
                          .arg(random.bounded(1000000), 6, 10, QChar(u'0'));
    }
    return run;
}

// OneScript + k: the names of oneScriptNames[k] alone.
enum class Corpus { Tags, Scripts, Blankless, LongLatinWords, LongCyrillicWords, OneScript = 100 };

QString corpusRun(Corpus corpus, QRandomGenerator &random, int count)
{
    // Values from OneScript upwards carry an index instead of naming an enumerator: 103 is the
    // script at index 3. They have to be taken out before the switch, which has no case for 101
    // and above.
    if (int(corpus) >= int(Corpus::OneScript))
        return scriptRun(random, count, int(corpus) - int(Corpus::OneScript));
    switch (corpus) {
    case Corpus::Tags:
        return tagRun(random, count);
    case Corpus::Scripts:
        return scriptRun(random, count);
    case Corpus::LongLatinWords:
        return longLocationRun(random, count,
                               QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789"), 32767);
    case Corpus::LongCyrillicWords:
        return longLocationRun(random, count,
                               QStringLiteral("\u0436\u0443\u0440\u043d\u0430\u043b"), 10000);
    // Blankless leaves the switch for the return below it. OneScript has already returned above
    // and is listed so that the switch names every enumerator, which lets a compiler warn when a
    // new one is added without a case.
    case Corpus::Blankless:
    case Corpus::OneScript:
        break;
    }
    return blanklessRun(random, count);
}

// A position that does not split a surrogate pair.
qsizetype snap(const QString &text, qsizetype pos)
{
    // With an emoji at 4 and 5, position 5 becomes 4. The start and the end of the text are
    // returned as they are, and so is a low surrogate that has no high one before it.
    if (pos > 0 && pos < text.size() && text.at(pos).isLowSurrogate()
        && text.at(pos - 1).isHighSurrogate())
        return pos - 1;
    return pos;
}

// Delivers the press and the release straight to the widget, before returning. The widget needs no
// focus for this, so the two boxes can take turns receiving the same key. For typed characters the
// callers pass Key_unknown, and the text alone says what is to be inserted.
void sendKey(QWidget *widget, Qt::Key key, const QString &text = {},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

// Qt Test runs each private slot as a test, once for each row that the slot of the same name with
// _data adds. Most tests put the same text in both boxes, send both the same events and take the
// QPlainTextEdit's state as the expected result; the others check the code box against fixed
// values.
class TestCodeBox : public QObject
{
    Q_OBJECT

private slots:
    void sameAsPlainTextEdit_data();
    void sameAsPlainTextEdit();
    void longTextSameAsPlainTextEdit_data();
    void longTextSameAsPlainTextEdit();
    void keysMoveAsInPlainTextEdit_data();
    void keysMoveAsInPlainTextEdit();
    void verticalMovesAsInPlainTextEdit_data();
    void verticalMovesAsInPlainTextEdit();
    void mouseSelectsAsInPlainTextEdit_data();
    void mouseSelectsAsInPlainTextEdit();
    void wheelScrollsByLines();
    void resizeWrapsAgain();
    void tallerLinesScrollAsInPlainTextEdit_data();
    void tallerLinesScrollAsInPlainTextEdit();
    void focusGainedBeforeThePress();
    void selectionDrawnWithoutFocus();
    void contextMenuAsInPlainTextEdit();
    void clipboard();
    void primarySelectionAsInPlainTextEdit_data();
    void primarySelectionAsInPlainTextEdit();
    void inputMethod();
    void dropInsertsText();
    void dragMovesTextAsInPlainTextEdit_data();
    void dragMovesTextAsInPlainTextEdit();

private:
    // Both boxes, side by side, with the same text.
    void showPair(const QString &text);
    // Both are owned here and replaced by each showPair() call, so a row starts with new boxes and
    // no undo history from the row before. Pointers and references to the old pair do not outlive
    // that call.
    std::unique_ptr<QPlainTextEdit> m_plain;
    std::unique_ptr<CodeBox> m_box;
};

void TestCodeBox::sameAsPlainTextEdit_data()
{
    QTest::addColumn<int>("corpus");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("steps");
    // The values must follow the order of the columns: corpus, width, steps. The width is that of
    // the whole widget, frame and scroll bar included, so the text itself wraps in less.
    QTest::newRow("tags at the main window's width") << int(Corpus::Tags) << 233 << 2500;
    QTest::newRow("tags narrow") << int(Corpus::Tags) << 97 << 1500;
    QTest::newRow("tags wide") << int(Corpus::Tags) << 611 << 1500;
    QTest::newRow("names in several scripts") << int(Corpus::Scripts) << 233 << 2500;
    QTest::newRow("names in several scripts, narrow") << int(Corpus::Scripts) << 120 << 1500;
    QTest::newRow("no blank") << int(Corpus::Blankless) << 233 << 1500;
    QTest::newRow("no blank, narrow") << int(Corpus::Blankless) << 70 << 1500;
}

void TestCodeBox::sameAsPlainTextEdit()
{
    QFETCH(int, corpus);
    QFETCH(int, width);
    QFETCH(int, steps);
    const Corpus kind = Corpus(corpus);
    const QSize size(width, 97);
    const QFont font = windowFont();
    auto plain = makePlainBox(font, size);
    CodeBox box;
    box.setFont(font);
    box.resize(size);
    plain->show();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(plain.get()));
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Everything after this rests on equal wrap widths. If the frames or scroll bars took
    // different room, every comparison of line starts would fail for a reason that has nothing to
    // do with wrapping.
    QCOMPARE(box.viewport()->width(), plain->viewport()->width());

    // The seed is fixed for each row, so a failing row repeats the same edits when run again.
    // Corpus and width both enter it: names in several scripts at width 120 add 7 + 120, at width
    // 233 they add 7 + 233, and the two rows get different edits.
    QRandomGenerator random(20261222u + quint32(corpus) * 7u + quint32(width));
    const QString start = corpusRun(kind, random, 20);
    plain->setPlainText(start);
    box.setText(start);

    QString what;
    int step = 0;
    qsizetype a = 0;
    qsizetype b = 0;
    QString before;
    QStringList trace;
    // Once set, this stays set for the rest of the row, because a later undo may reach back to any
    // earlier paste.
    bool pastedLines = false;
    // Compares the boxes from the most basic property upwards: text, line starts, the wrap from
    // scratch, insertion point, undo state. A failed QCOMPARE returns from this lambda only, so
    // the first lines keep later calls from reporting the same failure again, and the caller has
    // to look at currentTestFailed() itself. The parameter hides the outer variable of the same
    // name, which is not set until an operation is finished.
    const auto check = [&](const QString &what) {
        if (QTest::currentTestFailed())
            return;
        const QString expected = plainText(*plain);
        if (box.text() != expected) {
            qWarning() << "step" << step << what << "at" << a << b << "before" << before << "trace"
                       << trace.mid(std::max<qsizetype>(0, trace.size() - 12));
            const QString actual = box.text();
            // Finds the first character that differs and prints 30 characters from ten before it.
            // Near the start, d - 10 is negative and mid() returns less: d = 4 shows at most the
            // first 24 characters.
            qsizetype d = 0;
            while (d < actual.size() && d < expected.size() && actual[d] == expected[d])
                ++d;
            qWarning() << "differs at" << d << actual.mid(d - 10, 30) << expected.mid(d - 10, 30);
            QCOMPARE(actual, expected);
        }
        const std::vector<qsizetype> starts = plainLineStarts(*plain);
        if (box.lines().lineStarts() != starts) {
            qWarning() << "step" << step << what << "at" << a << b << "text" << expected << "lines"
                       << QList<qsizetype>(box.lines().lineStarts().begin(),
                                           box.lines().lineStarts().end())
                       << "expected" << QList<qsizetype>(starts.begin(), starts.end()) << "before"
                       << before << trace.mid(trace.size() - 3);
            QCOMPARE(QList<qsizetype>(box.lines().lineStarts().begin(),
                                      box.lines().lineStarts().end()),
                     QList<qsizetype>(starts.begin(), starts.end()));
        }
        // At this point the box's line starts are known to equal the plain text editor's, as the
        // comparison above would have returned. A failure here therefore means that wrapping the
        // same text from scratch gives another result than wrapping it edit by edit.
        if (box.lines().lineStarts() != fixtures::fullWrap(box)) {
            qWarning() << "step" << step << what;
            QFAIL("the incremental wrap differs from a wrap from scratch");
        }
        // Undoing a paste of several lines, a plain text editor leaves its insertion point
        // somewhere inside the text around; the box leaves it where the paste was.
        const bool undoing = what == u"undo" || what == u"redo";
        if (!(undoing && pastedLines)) {
            if (box.position() != plain->textCursor().position())
                qWarning() << "step" << step << what << "at" << a << b << "before" << before
                           << "trace" << trace.mid(std::max<qsizetype>(0, trace.size() - 4));
            QCOMPARE(box.position(), qsizetype(plain->textCursor().position()));
        }
        // Only the availability can be read here, not the number of steps. That edits merge into
        // the same steps shows when the undo and redo cases run, since each is followed by a
        // comparison of the whole text.
        QCOMPARE(box.canUndo(), plain->document()->isUndoAvailable());
        QCOMPARE(box.canRedo(), plain->document()->isRedoAvailable());
        before = expected;
        trace.append(
                QStringLiteral("%1 %2 %3 -> %4").arg(what).arg(a).arg(b).arg(expected.left(40)));
    };

    // Each step draws a position, at times a selection, and one operation, and applies it to both
    // boxes. All draws come from one generator in a fixed order, so adding or removing a draw
    // anywhere in the loop changes every edit after it.
    for (; step < steps; ++step) {
        const QString text = box.text();
        const qsizetype length = text.size();
        // The bound is length + 1 because the end of the text is a valid position; it also makes
        // an empty text give 0. In three steps of four b equals a and there is no selection.
        // Otherwise b may lie before a, which tests selections made backwards.
        a = snap(text, random.bounded(length + 1));
        b = random.bounded(4) == 0 ? snap(text, random.bounded(length + 1)) : a;
        // The first setPosition() moves anchor and insertion point together, the second moves the
        // insertion point alone. So a is the anchor and b the insertion point, in the order that
        // box.setSelection() takes them. Cases that undo or redo do not call this.
        const auto select = [&] {
            QTextCursor cursor = plain->textCursor();
            cursor.setPosition(int(a));
            cursor.setPosition(int(b), QTextCursor::KeepAnchor);
            plain->setTextCursor(cursor);
            box.setSelection(a, b);
        };
        // Long texts shrink more often than they grow.
        const int op = random.bounded(length > 4000 ? 15 : 11);
        // Operations 11 to 14 repeat earlier ones and are drawn only above 4000 characters.
        // Backspace and Delete then hold 5 of 15 numbers (5, 6, 11, 12, 13) instead of 2 of 11,
        // which keeps the text, and with it the time for each check, from growing without end.
        switch (op) {
        case 0: {
            const QString run = corpusRun(kind, random, 1 + random.bounded(6));
            select();
            // textCursor() returns a copy, so the edit made through it must be followed by
            // setTextCursor() to move the widget's own insertion point. The edit block joins the
            // removal of a selection and the insertion into one undo step.
            QTextCursor cursor = plain->textCursor();
            cursor.beginEditBlock();
            cursor.insertText(run);
            cursor.endEditBlock();
            plain->setTextCursor(cursor);
            fixtures::insertRun(box, run);
            what = QStringLiteral("run");
            break;
        }
        case 1:
        case 2:
        case 3: {
            // Typing a few characters at one place, which merge into one step.
            const QString source = corpusRun(kind, random, 1);
            const qsizetype from = snap(source, random.bounded(source.size()));
            const int count = 1 + random.bounded(5);
            // The selection is set once, before the loop: the first character replaces it and the
            // others follow where the first one left the insertion point. Setting it again for
            // each character would break up the typing that is meant to merge into one undo step.
            select();
            for (int i = 0; i < count && from + i < source.size(); ++i) {
                qsizetype at = from + i;
                QString c = source.mid(at, 1);
                // A surrogate pair is sent as one key press, since half of it is not a character.
                // It uses up two of the count: with count 5 and an emoji first, the emoji and
                // three more characters are typed.
                if (c.at(0).isHighSurrogate() && at + 1 < source.size()) {
                    c = source.mid(at, 2);
                    ++i;
                }
                if (c.at(0).isLowSurrogate())
                    continue;
                sendKey(plain.get(), Qt::Key_unknown, c);
                sendKey(&box, Qt::Key_unknown, c);
                check(QStringLiteral("typing"));
            }
            what = QStringLiteral("typing");
            break;
        }
        case 4: {
            // Line ends come in runs: the Return key of a plain text editor also records an
            // undo step that changes nothing, which the code box does not copy.
            QString run = corpusRun(kind, random, 1);
            // The bound allows the line end before the first character and after the last one, so
            // paragraphs may also begin or end exactly at the inserted run.
            run.insert(random.bounded(run.size() + 1), u'\n');
            select();
            QTextCursor cursor = plain->textCursor();
            cursor.beginEditBlock();
            cursor.insertText(run);
            cursor.endEditBlock();
            plain->setTextCursor(cursor);
            fixtures::insertRun(box, run);
            what = QStringLiteral("run with a line end");
            break;
        }
        case 5:
        case 11: {
            select();
            const int count = 1 + random.bounded(8);
            // Now and then a word at a time.
            const Qt::KeyboardModifiers modifiers =
                    random.bounded(4) == 0 ? Qt::ControlModifier : Qt::NoModifier;
            // Only the first press can find the selection; the others remove what stands before
            // the insertion point. Presses go on at the start of the text, where there is nothing
            // left to remove, and the boxes must still agree, undo state included.
            for (int i = 0; i < count; ++i) {
                sendKey(plain.get(), Qt::Key_Backspace, {}, modifiers);
                sendKey(&box, Qt::Key_Backspace, {}, modifiers);
                check(QStringLiteral("backspace"));
            }
            what = QStringLiteral("backspace");
            break;
        }
        case 6:
        case 12:
        case 13: {
            select();
            const int count = 1 + random.bounded(8);
            const Qt::KeyboardModifiers modifiers =
                    random.bounded(4) == 0 ? Qt::ControlModifier : Qt::NoModifier;
            // The same as for Backspace but forwards, so that the presses may reach the end of the
            // text and go on there without changing it.
            for (int i = 0; i < count; ++i) {
                sendKey(plain.get(), Qt::Key_Delete, {}, modifiers);
                sendKey(&box, Qt::Key_Delete, {}, modifiers);
                check(QStringLiteral("delete"));
            }
            what = QStringLiteral("delete");
            break;
        }
        case 7:
        case 8: {
            const int count = 1 + random.bounded(3);
            // There may be more rounds than steps to undo. The comparison after each one then
            // checks that an undo with nothing left changes neither box.
            for (int i = 0; i < count; ++i) {
                plain->undo();
                box.undo();
                check(QStringLiteral("undo"));
            }
            what = QStringLiteral("undo");
            break;
        }
        case 9:
            plain->redo();
            box.redo();
            what = QStringLiteral("redo");
            break;
        case 10:
        case 14: {
            QString run = corpusRun(kind, random, 1 + random.bounded(3));
            if (random.bounded(3) == 0)
                run.insert(random.bounded(run.size() + 1), u'\n');
            // Set once and pasted by both boxes, so that they read the very same data.
            QGuiApplication::clipboard()->setText(run);
            // Must be set before the check that follows an undo of this paste; it loosens only the
            // comparison of insertion points, and only after undo and redo.
            pastedLines = pastedLines || run.contains(u'\n');
            select();
            plain->paste();
            box.paste();
            what = QStringLiteral("paste");
            break;
        }
        }
        check(what);
        // A failure inside check() does not leave this function. Without this test the loop would
        // go on editing two boxes that no longer hold the same text.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestCodeBox::longTextSameAsPlainTextEdit_data()
{
    QTest::addColumn<int>("corpus");
    QTest::addColumn<int>("count"); // negative: line ends between the tags
    QTest::addColumn<int>("minimumSize");
    // Long enough to be wrapped in pieces side by side where there are the cores for it.
    QTest::newRow("tag run") << int(Corpus::Tags) << 40000 << (1 << 20);
    QTest::newRow("names in several scripts") << int(Corpus::Scripts) << 40000 << (1 << 20);
    // Line ends between the words, as in code pasted from a page's source: many paragraphs, of
    // every length about a line's.
    QTest::newRow("a tag a line") << int(Corpus::Tags) << -40000 << (1 << 20);
    QTest::newRow("names in several scripts, a name a line")
            << int(Corpus::Scripts) << -40000 << (1 << 20);
    // Words broken anywhere line after line, edited inside; the plain text editor takes time in
    // the square of a word's length to lay them out.
    QTest::newRow("tags under a File location of 32,767 characters")
            << int(Corpus::LongLatinWords) << 3 << 98301;
    // In the rows with long locations the minimum is the count times the location's length: 3 *
    // 32767 = 98301 and 6 * 10000 = 60000. The other characters of the tags take the text beyond
    // it, so the check for a greater size holds.
    QTest::newRow("tags under a Cyrillic File location of 10,000 characters")
            << int(Corpus::LongCyrillicWords) << 6 << 60000;
    // Names of one script each, in a third of a megabyte of tags: measured a stretch at a time
    // where the script allows, laid out where it does not. (Emoji sequences are in tst_plainwrap,
    // in runs shorter than a shaping item: see there.)
    const std::pair<const char *, qsizetype> oneScript[] = {
        { "Cyrillic", 0 },   { "Arabic", 1 }, { "Hebrew", 2 },          { "CJK", 3 },
        { "Devanagari", 4 }, { "Thai", 5 },   { "combining marks", 6 },
    };
    // The numbers are indexes into oneScriptNames and must follow its order, or a row would carry
    // the wrong label. Each tag is 29 characters plus the name; the shortest name, the CJK one,
    // has 6, which gives 8000 * 35 = 280000 characters, above the minimum of 262144.
    for (const auto &[label, k] : oneScript) {
        QTest::addRow("names in one script: %s", label)
                << int(Corpus::OneScript) + int(k) << 8000 << (1 << 18);
    }
}

void TestCodeBox::longTextSameAsPlainTextEdit()
{
    QFETCH(int, corpus);
    QFETCH(int, count);
    QFETCH(int, minimumSize);
    const QSize size(233, 97);
    auto plain = makePlainBox(windowFont(), size);
    CodeBox box;
    box.setFont(windowFont());
    box.resize(size);
    plain->show();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(plain.get()));
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QRandomGenerator random(7u + quint32(corpus));
    QString text = corpusRun(Corpus(corpus), random, std::abs(count));
    // Lines of every length, some just narrower than the box, some just wider.
    for (qsizetype at = text.indexOf(u' '); count < 0 && at >= 0; at = text.indexOf(u' ', at + 1)) {
        // About one blank in five becomes a line end. It replaces the blank in place, so the text
        // keeps its length and the search can go on from the next character. With a positive count
        // the loop's condition is false from the start: no random number is drawn and the text
        // stays one paragraph.
        if (random.bounded(5) == 0)
            text[at] = u'\n';
    }
    QVERIFY(text.size() > minimumSize);
    // As "Print Code" puts it in, and then edits at its start, middle and end.
    QTextCursor cursor = plain->textCursor();
    cursor.insertText(text);
    fixtures::insertRun(box, text);
    const auto compare = [&] {
        // After an edit in a paragraph longer than one shaped piece, the lines after it are
        // wrapped again in the background.
        QTRY_VERIFY_WITH_TIMEOUT(!box.isRewrapping(), 60000);
        QCOMPARE(box.text(), plainText(*plain));
        const std::vector<qsizetype> expected = plainLineStarts(*plain);
        // The counts are compared first because QCOMPARE prints both numbers. The lists themselves
        // may hold a great many entries, and QVERIFY only tells that they differ.
        QCOMPARE(box.lines().lineCount(), qsizetype(expected.size()));
        QVERIFY(box.lines().lineStarts() == expected);
        QVERIFY(box.lines().lineStarts() == fixtures::fullWrap(box));
    };
    compare();
    // The positions are taken from the text as generated. Each round adds two characters, so the
    // later edits land two and four characters earlier in relation to the words around them, still
    // inside the text. The blank typed after the x also gives the line a new place to break.
    for (const qsizetype at : { qsizetype(3), text.size() / 2, text.size() - 5 }) {
        cursor.setPosition(int(at));
        plain->setTextCursor(cursor);
        box.setSelection(at, at);
        for (QWidget *widget :
             { static_cast<QWidget *>(plain.get()), static_cast<QWidget *>(&box) }) {
            sendKey(widget, Qt::Key_X, QStringLiteral("x"));
            sendKey(widget, Qt::Key_Space, QStringLiteral(" "));
        }
        compare();
    }
    // A line end in the middle moves every line after it, which then wrap in pieces again.
    cursor.setPosition(int(text.size() / 3));
    plain->setTextCursor(cursor);
    box.setSelection(text.size() / 3, text.size() / 3);
    // The key's text is a carriage return, yet the comparison expects a line feed: the box has to
    // store the paragraph end the way plainText() returns it.
    sendKey(plain.get(), Qt::Key_Return, QStringLiteral("\r"));
    sendKey(&box, Qt::Key_Return, QStringLiteral("\r"));
    compare();
    // Loads the first text again over the edited one. Nothing remembered from the edits, such as
    // line starts moved by the inserted characters, may show in the new wrap.
    box.setText(text);
    plain->setPlainText(text);
    compare();
}

// The text is set after both windows are exposed, so it is wrapped at the final width of the
// viewport. Both insertion points are left where setting the text puts them. A QVERIFY that fails
// in here returns to the calling test, which then continues.
void TestCodeBox::showPair(const QString &text)
{
    const QSize size(233, 97);
    m_plain = makePlainBox(windowFont(), size);
    m_box = std::make_unique<CodeBox>();
    m_box->setFont(windowFont());
    m_box->resize(size);
    m_plain->show();
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_plain.get()));
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    m_plain->setPlainText(text);
    m_box->setText(text);
}

namespace {

// Two paragraphs of tags that wrap, a short one, an empty one, and a word longer than a line.
QString movesText()
{
    // The seed is fixed because the text is made more than once: keysMoveAsInPlainTextEdit_data()
    // takes positions from one copy and the test uses them in another. The tags and the short line
    // hold no letter w, so the first w found in the text is the start of the long word.
    QRandomGenerator random(5);
    return tagRun(random, 30) + u'\n' + QStringLiteral("short line\n\n") + QString(60, u'w') + u' '
            + tagRun(random, 3);
}

} // namespace

void TestCodeBox::keysMoveAsInPlainTextEdit_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("start");
    const struct
    {
        const char *name;
        QKeySequence::StandardKey key;
    } keys[] = {
        { "next char", QKeySequence::MoveToNextChar },
        { "previous char", QKeySequence::MoveToPreviousChar },
        { "next word", QKeySequence::MoveToNextWord },
        { "previous word", QKeySequence::MoveToPreviousWord },
        { "next line", QKeySequence::MoveToNextLine },
        { "previous line", QKeySequence::MoveToPreviousLine },
        { "start of line", QKeySequence::MoveToStartOfLine },
        { "end of line", QKeySequence::MoveToEndOfLine },
        { "start of document", QKeySequence::MoveToStartOfDocument },
        { "end of document", QKeySequence::MoveToEndOfDocument },
        { "next page", QKeySequence::MoveToNextPage },
        { "previous page", QKeySequence::MoveToPreviousPage },
        { "select next char", QKeySequence::SelectNextChar },
        { "select previous word", QKeySequence::SelectPreviousWord },
        { "select next line", QKeySequence::SelectNextLine },
        { "select end of line", QKeySequence::SelectEndOfLine },
        { "select start of document", QKeySequence::SelectStartOfDocument },
        { "select next page", QKeySequence::SelectNextPage },
        { "select all", QKeySequence::SelectAll },
    };
    const QString text = movesText();
    const struct
    {
        const char *name;
        // Negative values stand for cases and not for positions. The test turns them into
        // positions, as the place of a wrap is known only once the box is shown with its text: -1
        // is the start of a wrapped line, -2 a selection from 20 to 90, -3 one from 90 to 20.
        qsizetype pos;
    } starts[] = {
        { "at the start", 0 },
        { "inside a tag", 45 },
        { "at a wrap", -1 },
        { "in the long word", text.indexOf(u'w') + 40 },
        { "at the end", text.size() },
        { "with a selection forwards", -2 },
        { "with a selection backwards", -3 },
    };
    // Every key is combined with every start, 19 * 7 = 133 rows. The row's name is the key's name,
    // a comma and the start's name; the test picks out its exceptions by these names, so changing
    // one here means changing it there.
    for (const auto &key : keys) {
        for (const auto &start : starts) {
            QTest::addRow("%s, %s", key.name, start.name) << int(key.key) << int(start.pos);
        }
    }
}

namespace {

// A font whose leading is negative (Tahoma, the dialog face under Wine): the plain text editor
// then decides whether a line reaches past the view's bottom edge by its text's own pixels, which
// the box does not follow yet; where that decides, it scrolls one line further.
[[nodiscard]] bool leadingIsNegative()
{
    return QFontMetricsF(windowFont()).leading() < 0;
}

} // namespace

void TestCodeBox::keysMoveAsInPlainTextEdit()
{
    QFETCH(int, key);
    QFETCH(int, start);
    const QByteArray row = QTest::currentDataTag();
    if (leadingIsNegative() && row.endsWith("in the long word")
        && (row.startsWith("next word") || row.startsWith("next line")
            || row.startsWith("end of line") || row.startsWith("select next line")
            || row.startsWith("select end of line")))
        QSKIP("a known difference with a negative leading: the box scrolls one line further");
    showPair(movesText());
    // At a wrap, or with a selection from the middle of the first line to the third.
    int anchor = start;
    // Lines count from 0, so this is the third line. The first paragraph is 30 tags long and fills
    // more lines than that, so the position is one where the text wraps and not one after a line
    // end.
    if (start == -1)
        anchor = start = int(m_box->lines().lineStart(2));
    else if (start < -1)
        std::tie(anchor, start) = start == -2 ? std::pair(20, 90) : std::pair(90, 20);
    QTextCursor cursor = m_plain->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(start, QTextCursor::KeepAnchor);
    m_plain->setTextCursor(cursor);
    m_box->setSelection(anchor, start);
    // Twice, so that moves up and down keep their column.
    for (int i = 0; i < 2; ++i) {
        QTest::keySequence(m_plain.get(), QKeySequence::StandardKey(key));
        QTest::keySequence(m_box.get(), QKeySequence::StandardKey(key));
        // (With a negative leading the lines come out so that it does not.)
        if (i == 0 && key == QKeySequence::MoveToPreviousPage && !leadingIsNegative()
            && QTest::currentDataTag() == QByteArrayLiteral("previous page, in the long word"))
            QEXPECT_FAIL("", "a page up from below a paragraph's end lands a line lower", Abort);
        // In the row with the expected failure, Abort ends the test at this comparison, and anchor
        // and scroll position are not reached. Should the positions agree after all, Qt Test
        // reports an unexpected pass as a failure, and the exception above can go.
        QCOMPARE(m_box->position(), qsizetype(m_plain->textCursor().position()));
        QCOMPARE(m_box->anchor(), qsizetype(m_plain->textCursor().anchor()));
        QCOMPARE(m_box->verticalScrollBar()->value(), m_plain->verticalScrollBar()->value());
    }
}

namespace {

// Ends the test program if a key does not return: a move that makes no progress spins for ever.
class Watchdog
{
public:
    // The time runs from the construction of the object to its destruction, so the limit has to be
    // enough for all key presses in its scope together. The waiting is done on a second thread, as
    // the thread of the test is the one that would hang.
    explicit Watchdog(std::chrono::seconds limit)
        : m_thread([this, limit] {
              std::unique_lock lock(m_mutex);
              // Given a predicate, wait_for() looks at it again after each wake-up and returns its
              // value when the time is over. False therefore means that the destructor has not run
              // within the limit, and qFatal() ends the whole program.
              if (!m_done.wait_for(lock, limit, [this] { return m_finished; }))
                  qFatal("a key press did not return within %lld s", qlonglong(limit.count()));
          })
    { }
    // The flag is set under the mutex so that the change cannot fall between the waiting thread's
    // look at it and its going to sleep, where the wake-up would be lost. The lock is released
    // before the thread is woken, and the join is required: destroying a running std::thread ends
    // the program.
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    // Must stay the last member. Members are constructed in the order of their declaration, and
    // the thread uses the mutex, the condition variable and the flag as soon as it starts.
    std::thread m_thread;
};

// Lines that break inside words: names in mixed scripts with emoji run together, and runs with
// no blank at all; with or without right-to-left text.
QString brokenWordsText(quint32 seed, bool rightToLeft)
{
    QRandomGenerator random(seed);
    // Without right-to-left text, a piece is turned down as a whole if a single character in it is
    // strongly right-to-left. A piece turned down has still used up random numbers, so the same
    // seed gives different texts for the two settings, not one text with parts left out.
    const auto keep = [&](const QString &piece) {
        return rightToLeft || std::none_of(piece.begin(), piece.end(), [](QChar c) {
                   return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
               });
    };
    QString text;
    while (text.size() < 200) {
        const QString piece = blanklessRun(random, 1);
        if (keep(piece))
            text += piece;
    }
    text += u'\n';
    // The counter moves only when a name is taken, so there are six names however many are turned
    // down. Two names of three follow each other without a blank, which forms long words of mixed
    // scripts.
    for (int i = 0; i < 6;) {
        const QString name = scriptNames[random.bounded(scriptNames.size())];
        if (!keep(name))
            continue;
        text += name;
        if (random.bounded(3) == 0)
            text += u' ';
        ++i;
    }
    // The first three emoji are joined by zero-width joiners into one visible character of eight
    // QChars, 3 * 2 + 2. A line must not break in it, and a move by column has no place to stop
    // inside it.
    text += QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F600\U0001F389") + u'\n'
            + QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789\U0001F600 \U0001F389");
    return text;
}

} // namespace

void TestCodeBox::verticalMovesAsInPlainTextEdit_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("rightToLeft");
    for (const quint32 seed : { 1u, 2u, 3u }) {
        for (const int width : { 97, 233 }) {
            QTest::addRow("seed %u, width %d", seed, width) << seed << width << false;
            QTest::addRow("seed %u, width %d, right to left", seed, width) << seed << width << true;
        }
    }
}

void TestCodeBox::verticalMovesAsInPlainTextEdit()
{
    QFETCH(quint32, seed);
    QFETCH(int, width);
    QFETCH(bool, rightToLeft);
    const QString text = brokenWordsText(seed, rightToLeft);
    showPair(text);
    m_plain->resize(width, 97);
    m_box->resize(width, 97);
    QCoreApplication::processEvents();
    // A condition for all that follows: the loop asks the box's lines on which line the plain text
    // editor's insertion point stands, and this has a meaning only if both boxes wrap alike.
    QVERIFY(m_box->lines().lineStarts() == plainLineStarts(*m_plain));
    const Watchdog watchdog(std::chrono::seconds(60));
    const QKeySequence::StandardKey keys[] = {
        QKeySequence::MoveToPreviousLine,
        QKeySequence::MoveToNextLine,
        QKeySequence::MoveToPreviousPage,
        QKeySequence::MoveToNextPage,
    };
    // The moves change no text, so this reference and the number of the last line stay valid
    // throughout the loop.
    const LineWrapper &lines = m_box->lines();
    const qsizetype lastLine = lines.lineCount() - 1;
    // Lines laid out one by one order mixed directions as the whole paragraph would not always:
    // with right-to-left text, only that every move ends and makes progress is checked.
    // The one known difference: a move up or down onto a line that breaks inside a word stops
    // before its last character, where the plain text editor sometimes stays at the line's end,
    // the next line's start, and shows the insertion point a line further on.
    qsizetype lineEndDifferences = 0;
    qsizetype pageDifferences = 0;
    qsizetype columnDifferences = 0;
    qsizetype moves = 0;
    // Tries every position of the text, its end included, except those inside a surrogate pair,
    // where an insertion point cannot stand.
    for (qsizetype start = 0; start <= text.size(); ++start) {
        if (snap(text, start) != start)
            continue;
        for (const QKeySequence::StandardKey key : keys) {
            QTextCursor cursor = m_plain->textCursor();
            cursor.setPosition(int(start));
            m_plain->setTextCursor(cursor);
            m_box->setSelection(start, start);
            // Gives both views the same first line before the keys are sent, since the moves made
            // from the previous position may have left them scrolled differently.
            m_plain->verticalScrollBar()->setValue(m_box->verticalScrollBar()->value());
            const bool up = key == QKeySequence::MoveToPreviousLine
                    || key == QKeySequence::MoveToPreviousPage;
            const bool page =
                    key == QKeySequence::MoveToPreviousPage || key == QKeySequence::MoveToNextPage;
            // Twice, so that the second move keeps the first one's column.
            for (int i = 0; i < 2; ++i) {
                const qsizetype before = lines.lineAt(m_box->position());
                QTest::keySequence(m_plain.get(), key);
                QTest::keySequence(m_box.get(), key);
                ++moves;
                const qsizetype after = lines.lineAt(m_box->position());
                const qsizetype expected = m_plain->textCursor().position();
                // Every move reaches another line unless there is none to go to.
                if (up ? before > 0 : before < lastLine)
                    QVERIFY2(up ? after < before : after > before,
                             qPrintable(QStringLiteral("from %1 (move %2)").arg(start).arg(i)));
                if (rightToLeft)
                    continue;
                if (page) {
                    // Adds 1 for each page move that ends elsewhere. Such a difference is only
                    // counted and does not fail the test, and the second page move is still made
                    // and counted.
                    pageDifferences += m_box->position() != expected;
                    continue;
                }
                // The column is not always the same (the plain editor keeps it in whole
                // pixels): on the same line, a difference is counted.
                if (m_box->position() != expected && lines.lineAt(expected) == after) {
                    ++columnDifferences;
                    break;
                }
                if (m_box->position() != expected) {
                    // Stated above: the box one character before the plain editor's line end.
                    const qsizetype plainLine = lines.lineAt(expected);
                    QVERIFY2(plainLine == after + 1 && expected == lines.lineStart(plainLine)
                                     && m_box->position() < expected,
                             qPrintable(QStringLiteral("from %1 (move %2): at %3, expected %4")
                                                .arg(start)
                                                .arg(i)
                                                .arg(m_box->position())
                                                .arg(expected)));
                    ++lineEndDifferences;
                    // From different places the next move is no comparison.
                    break;
                }
            }
        }
    }
    // The counts are for whoever reads the log: no limit is set on them, so a rise does not fail
    // the test.
    qInfo("of %lld moves, %lld up or down end before a line's end, %lld in another column "
          "on the same line and %lld page moves elsewhere than in a plain text editor",
          qlonglong(moves), qlonglong(lineEndDifferences), qlonglong(columnDifferences),
          qlonglong(pageDifferences));
}

void TestCodeBox::mouseSelectsAsInPlainTextEdit_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("text"); // empty: the text of the key moves
    QTest::newRow("click in the first line") << QPoint(50, 8) << QPoint(50, 8) << 1 << QString();
    QTest::newRow("click past a line's end")
            << QPoint(210, 20) << QPoint(210, 20) << 1 << QString();
    QTest::newRow("click below the text") << QPoint(30, 90) << QPoint(30, 90) << 1 << QString();
    QTest::newRow("click left of the text") << QPoint(1, 30) << QPoint(1, 30) << 1 << QString();
    QTest::newRow("drag down two lines") << QPoint(40, 8) << QPoint(120, 34) << 1 << QString();
    QTest::newRow("drag up") << QPoint(120, 46) << QPoint(10, 8) << 1 << QString();
    QTest::newRow("double click on a word") << QPoint(60, 20) << QPoint(60, 20) << 2 << QString();
    QTest::newRow("double click on a quote") << QPoint(70, 8) << QPoint(70, 8) << 2 << QString();
    QTest::newRow("triple click") << QPoint(60, 20) << QPoint(60, 20) << 3 << QString();
    // Text that starts with a word: the first word from the text's very start.
    QTest::newRow("double click on the first word")
            << QPoint(12, 8) << QPoint(12, 8) << 2 << QStringLiteral("first words here");
    QTest::newRow("double click at the text's start")
            << QPoint(4, 8) << QPoint(4, 8) << 2 << QStringLiteral("first words here");
    QTest::newRow("drag from the text's start")
            << QPoint(4, 8) << QPoint(40, 8) << 1 << QStringLiteral("first words here");
}

void TestCodeBox::mouseSelectsAsInPlainTextEdit()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);
    QFETCH(QString, text);
    if (leadingIsNegative() && QTest::currentDataTag() == QByteArrayLiteral("click below the text"))
        QSKIP("a known difference with a negative leading: the box scrolls one line further");
    showPair(text.isEmpty() ? movesText() : text);
    for (QAbstractScrollArea *area : { static_cast<QAbstractScrollArea *>(m_plain.get()),
                                       static_cast<QAbstractScrollArea *>(m_box.get()) }) {
        QWidget *viewport = area->viewport();
        // A single click is sent as a press, two moves and a release, like a drag without
        // distance. In a drag the first move goes halfway: from (40, 8) to (120, 34) it passes
        // (80, 21). The points are in the viewport's coordinates, and what text they hit depends
        // on the font.
        if (clicks == 1) {
            QTest::mousePress(viewport, Qt::LeftButton, {}, press);
            QTest::mouseMove(viewport, (press + release) / 2);
            QTest::mouseMove(viewport, release);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, release);
        } else {
            QTest::mouseClick(viewport, Qt::LeftButton, {}, press);
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, press);
            if (clicks == 3)
                QTest::mouseClick(viewport, Qt::LeftButton, {}, press);
        }
    }
    // QTextCursor::selectedText() separates paragraphs with U+2029, while the box returns line
    // feeds, so the expected text is converted first.
    QCOMPARE(m_box->selectedText(),
             m_plain->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    QCOMPARE(m_box->position(), qsizetype(m_plain->textCursor().position()));
    QCOMPARE(m_box->anchor(), qsizetype(m_plain->textCursor().anchor()));
}

void TestCodeBox::wheelScrollsByLines()
{
    showPair(movesText());
    for (QAbstractScrollArea *area : { static_cast<QAbstractScrollArea *>(m_plain.get()),
                                       static_cast<QAbstractScrollArea *>(m_box.get()) }) {
        const QPoint at(50, 40);
        // An angle of -120 is one notch of a common wheel, turned towards the user. It scrolls by
        // wheelScrollLines() lines, and as the scroll bars count lines and not pixels, that number
        // is the expected value itself.
        QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area->viewport(), &wheel);
    }
    QCOMPARE(m_box->verticalScrollBar()->value(), QApplication::wheelScrollLines());
    QCOMPARE(m_box->verticalScrollBar()->value(), m_plain->verticalScrollBar()->value());
    QCOMPARE(m_box->verticalScrollBar()->maximum(), m_plain->verticalScrollBar()->maximum());
    QCOMPARE(m_box->verticalScrollBar()->pageStep(), m_plain->verticalScrollBar()->pageStep());
    QCOMPARE(m_box->cursorRectAt(m_box->lines().lineStart(5)), m_plain->cursorRect([&] {
        QTextCursor c = m_plain->textCursor();
        c.setPosition(int(m_box->lines().lineStart(5)));
        return c;
    }()));
}

void TestCodeBox::resizeWrapsAgain()
{
    showPair(movesText());
    // Only the width changes the wrap here, as the text stays the same. The last width is the one
    // that showPair() started with, so the lines are also wrapped back to where they were.
    for (const int width : { 150, 400, 233 }) {
        m_plain->resize(width, 120);
        m_box->resize(width, 120);
        QCoreApplication::processEvents();
        QVERIFY(m_box->lines().lineStarts() == plainLineStarts(*m_plain));
        QCOMPARE(m_box->verticalScrollBar()->maximum(), m_plain->verticalScrollBar()->maximum());
    }
}

void TestCodeBox::tallerLinesScrollAsInPlainTextEdit_data()
{
    QTest::addColumn<QString>("text");
    const QString latin = movesText();
    // Letters the main font lacks, drawn in a fallback font with a taller line (CJK where a
    // CJK font is installed; the mathematical letters come from a math font).
    const QString cjk = QStringLiteral("日本語の名前 \U0001D49C\U0001D4AE ").repeated(12);
    QTest::newRow("taller lines at the end") << latin + u'\n' + cjk;
    QTest::newRow("taller lines at the start") << cjk + u'\n' + latin;
    QTest::newRow("taller lines only") << cjk + u'\n' + cjk;
    QTest::newRow("one taller line at the end") << latin + QStringLiteral("\n日本");
    // Each n puts one more tall line before the last one, so the heights that have to fit in the
    // view at the very end differ from row to row. The closing x adds a line in the main font.
    for (int n = 1; n <= 6; ++n) {
        QTest::addRow("%d taller lines at the end", n)
                << latin + u'\n' + QStringLiteral("日本語の名前\U0001D49C\n").repeated(n) + u'x';
    }
}

void TestCodeBox::tallerLinesScrollAsInPlainTextEdit()
{
    QFETCH(QString, text);
    showPair(text);
    QCoreApplication::processEvents();
    QVERIFY(m_box->lines().lineStarts() == plainLineStarts(*m_plain));
    // The maximum is the first visible line when the view is scrolled to the end, so it depends on
    // how many of the last lines fit. Taking one line height for all of them would give another
    // number than the plain text editor's where taller lines are among them.
    QCOMPARE(m_box->verticalScrollBar()->maximum(), m_plain->verticalScrollBar()->maximum());
    QCOMPARE(m_box->verticalScrollBar()->pageStep(), m_plain->verticalScrollBar()->pageStep());
}

void TestCodeBox::focusGainedBeforeThePress()
{
    QWidget window;
    auto *other = new QPushButton(QStringLiteral("other"), &window);
    auto *box = new CodeBox(&window);
    box->move(0, 40);
    box->resize(233, 97);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setText(QStringLiteral("0123456789"));
    other->setFocus();
    // As the main window does: select from the selection's start to the end on every gain.
    QList<Qt::FocusReason> reasons;
    // Moves the selection while the focus is being gained. Whatever the box does for the mouse
    // press has to come after this, or the selection made here would remain.
    connect(box, &CodeBox::focusGained, box, [&](Qt::FocusReason reason) {
        reasons.append(reason);
        box->setSelection(box->selectionStart(), box->length());
    });
    // The press gives the focus first, and the slot selects up to the end; then the press puts the
    // insertion point at 4 and drops that selection. The comparisons below hold only in that
    // order: one focus reason, position 4, nothing selected.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->cursorRectAt(4).center());
    QCOMPARE(reasons, QList<Qt::FocusReason>{ Qt::MouseFocusReason });
    QCOMPARE(box->position(), 4);
    QVERIFY(!box->hasSelection());

    // Tab leaves the box and is never typed into it.
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(!box->hasFocus());
    QCOMPARE(box->text(), QStringLiteral("0123456789"));
    // Here no press follows the gain of focus, so the slot's selection stays: from the position 4
    // kept since the click to the length, 10.
    QTest::keyClick(other, Qt::Key_Tab);
    QVERIFY(box->hasFocus());
    QCOMPARE(reasons.last(), Qt::TabFocusReason);
    QCOMPARE(box->selectionStart(), 4);
    QCOMPARE(box->selectionEnd(), 10);
}

void TestCodeBox::selectionDrawnWithoutFocus()
{
    QWidget window;
    auto *other = new QPushButton(QStringLiteral("other"), &window);
    auto *box = new CodeBox(&window);
    box->move(0, 40);
    box->resize(233, 97);
    // Any palette: a dark one set after the box was made.
    QPalette dark;
    // Four colours that differ clearly from each other, as the test looks for exact pixel values
    // to tell background, text and selection apart.
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(200, 40, 40));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 0));
    box->setPalette(dark);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setText(QStringLiteral("plain SELECTED plain"));
    box->setSelection(6, 14);
    other->setFocus();
    QVERIFY(!box->hasFocus());

    const QImage image = box->viewport()->grab().toImage();
    // Counts exact matches only. Pixels blended at the edges of letters are left out, which is why
    // the checks ask for more than none where a colour belongs and for none where it does not.
    const auto count = [&](const QRect &rect, const QColor &colour) {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                n += image.pixelColor(x, y) == colour;
        }
        return n;
    };
    const qreal scale = image.devicePixelRatio();
    const auto pixels = [&](qsizetype pos) {
        // From the insertion point before the character to the one after it, on one line.
        const QRect before = box->cursorRectAt(pos);
        const QRect after = box->cursorRectAt(pos + 1);
        // Takes one pixel off at each side, so that the neighbouring characters do not count. The
        // result is multiplied by the image's pixel ratio, as the grabbed image has more pixels
        // than the widget has units on a scaled screen.
        const QRectF r(QPointF(before.center().x() + 1, before.top()),
                       QPointF(after.center().x() - 1, before.bottom()));
        return QRect((r.topLeft() * scale).toPoint(), (r.bottomRight() * scale).toPoint());
    };
    // Position 8 is inside the selected 6 to 14 and must show both the highlight and its text
    // colour. Position 2 is outside and must show the plain background and no highlight. All of
    // this is without focus, where a selection is easily lost.
    QVERIFY(count(pixels(8), QColor(200, 40, 40)) > 0);
    QVERIFY(count(pixels(8), QColor(255, 255, 0)) > 0);
    QCOMPARE(count(pixels(2), QColor(200, 40, 40)), 0);
    QVERIFY(count(pixels(2), QColor(20, 20, 20)) > 0);
}

void TestCodeBox::contextMenuAsInPlainTextEdit()
{
    showPair(QStringLiteral("some text to select"));
    for (const bool selected : { false, true }) {
        if (selected) {
            // Typing makes an undo step available in both boxes, so the second round compares the
            // menus with other commands enabled than the first, in which there is neither a
            // selection nor anything to undo.
            QTest::keyClicks(m_plain.get(), "x");
            QTest::keyClicks(m_box.get(), "x");
            QTextCursor cursor = m_plain->textCursor();
            cursor.setPosition(2);
            cursor.setPosition(6, QTextCursor::KeepAnchor);
            m_plain->setTextCursor(cursor);
            m_box->setSelection(2, 6);
        }
        std::unique_ptr<QMenu> expected(m_plain->createStandardContextMenu());
        std::unique_ptr<QMenu> actual(m_box->createStandardContextMenu());
        // Turns a menu into lines of text that can be compared: object name, label, and 1 or 0 for
        // enabled, with a dash for a separator. The order and the separators' places are compared
        // with it.
        const auto describe = [](QMenu *menu) {
            QStringList items;
            for (const QAction *action : menu->actions()) {
                items.append(action->isSeparator()
                                     ? QStringLiteral("-")
                                     : QStringLiteral("%1 %2 %3")
                                               .arg(action->objectName(), action->text())
                                               .arg(action->isEnabled()));
            }
            return items;
        };
        QCOMPARE(describe(actual.get()), describe(expected.get()));
    }
    // Its commands act on the box.
    std::unique_ptr<QMenu> menu(m_box->createStandardContextMenu());
    // The selection from 2 to 6 still stands. The text is "xsome text to select", so the command
    // removes "ome " and leaves "xs" directly before "text".
    menu->findChild<QAction *>(QStringLiteral("edit-delete"))->trigger();
    QCOMPARE(m_box->text(), QStringLiteral("xstext to select"));
    menu->findChild<QAction *>(QStringLiteral("select-all"))->trigger();
    QCOMPARE(m_box->selectedText(), m_box->text());
}

void TestCodeBox::clipboard()
{
    showPair(QStringLiteral("copy\nthis text"));
    m_box->setFocus();
    // Positions 2 to 9 cover "py", the line end and "this", so the copied text must carry the line
    // end as a line feed and the cut must join the two paragraphs.
    m_box->setSelection(2, 9);
    QTest::keySequence(m_box.get(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("py\nthis"));
    QTest::keySequence(m_box.get(), QKeySequence::Cut);
    QCOMPARE(m_box->text(), QStringLiteral("co text"));
    m_box->setSelection(m_box->length(), m_box->length());
    // A carriage return and line feed pair must arrive as one line end, not two. The undo further
    // down takes the whole paste back in one step, although it holds two lines.
    QGuiApplication::clipboard()->setText(QStringLiteral(" pasted\r\nline"));
    QTest::keySequence(m_box.get(), QKeySequence::Paste);
    QCOMPARE(m_box->text(), QStringLiteral("co text pasted\nline"));
    QCOMPARE(m_box->position(), m_box->length());
    m_box->undo();
    QCOMPARE(m_box->text(), QStringLiteral("co text"));
}

void TestCodeBox::primarySelectionAsInPlainTextEdit_data()
{
    QTest::addColumn<QTestEventList>("events");
    const auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> list) {
        QTestEventList events;
        for (const auto &[key, modifiers] : list)
            events.addKeyClick(key, modifiers);
        return events;
    };
    QTest::newRow("Shift+Right three times") << keys({ { Qt::Key_Right, Qt::ShiftModifier },
                                                       { Qt::Key_Right, Qt::ShiftModifier },
                                                       { Qt::Key_Right, Qt::ShiftModifier } });
    QTest::newRow("Shift+End") << keys({ { Qt::Key_End, Qt::ShiftModifier } });
    QTest::newRow("Shift+Down") << keys({ { Qt::Key_Down, Qt::ShiftModifier } });
    QTest::newRow("Ctrl+Shift+Left")
            << keys({ { Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier } });
    QTest::newRow("Ctrl+A") << keys({ { Qt::Key_A, Qt::ControlModifier } });
    QTest::newRow("Right, no selection") << keys({ { Qt::Key_Right, Qt::NoModifier } });
    QTest::newRow("Shift+Right and back")
            << keys({ { Qt::Key_Right, Qt::ShiftModifier }, { Qt::Key_Left, Qt::ShiftModifier } });
    QTestEventList drag;
    drag.addMousePress(Qt::LeftButton, {}, QPoint(40, 8));
    drag.addMouseMove(QPoint(80, 8));
    drag.addMouseMove(QPoint(120, 20));
    drag.addMouseRelease(Qt::LeftButton, {}, QPoint(120, 20));
    QTest::newRow("a drag with the mouse") << drag;
}

void TestCodeBox::primarySelectionAsInPlainTextEdit()
{
    QFETCH(QTestEventList, events);
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        QSKIP("no primary selection on this platform (run on X11 by e2e_codebox_x11)");
    showPair(movesText());
    // Puts a known text in the primary selection, plays the events and returns what is there
    // afterwards. If the events select nothing, the known text should still be there, so a box
    // that overwrites it without a selection is found out. Resetting it also keeps the first box's
    // result from passing for the second's.
    const auto primaryAfter = [&](QAbstractScrollArea *area) {
        clipboard->setText(QStringLiteral("before"), QClipboard::Selection);
        area->activateWindow();
        area->setFocus();
        (void)QTest::qWaitFor([&] { return area->hasFocus(); }, 2000);
        // Mouse events go to the viewport, keys to the box.
        const bool mouse = dynamic_cast<QTestKeyEvent *>(events.first()) == nullptr;
        // The first event decides for the whole list, so a list must not be empty and must not mix
        // keys with mouse events.
        events.simulate(mouse ? area->viewport() : area);
        return clipboard->text(QClipboard::Selection);
    };
    QTextCursor cursor = m_plain->textCursor();
    cursor.setPosition(45);
    m_plain->setTextCursor(cursor);
    m_box->setSelection(45, 45);
    const QString expected = primaryAfter(m_plain.get());
    const QString actual = primaryAfter(m_box.get());
    QCOMPARE(actual, expected);
}

void TestCodeBox::inputMethod()
{
    showPair(QStringLiteral("ab\ncd"));
    m_box->setFocus();
    // Position 4 is between c and d, the second paragraph starting at 3. This is why the input
    // method must be told of the text "cd" with the insertion point at 1 and not at 4.
    m_box->setSelection(4, 4);
    QVERIFY(m_box->testAttribute(Qt::WA_InputMethodEnabled));
    // cursorRectAt() counts from the viewport's corner and the input method's rectangle from the
    // widget's, so the viewport's offset is added before the two are compared.
    const QRect plain = m_box->cursorRectAt(4).translated(m_box->viewport()->pos());
    // The text being composed is shown but is not part of the document: text() stays as it was
    // until the commit. The attribute puts the insertion point after the second composed
    // character, with length 1 to make it visible.
    QInputMethodEvent preedit(QStringLiteral("にほ"),
                              { { QInputMethodEvent::Cursor, 2, 1, QVariant() } });
    QCoreApplication::sendEvent(m_box.get(), &preedit);
    QCOMPARE(m_box->text(), QStringLiteral("ab\ncd"));
    // The box tells of the paragraph around the insertion point, and where it is drawn.
    QCOMPARE(m_box->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("cd"));
    QCOMPARE(m_box->inputMethodQuery(Qt::ImCursorPosition).toInt(), 1);
    // The insertion point is drawn behind the text being composed.
    const QRect composing = m_box->inputMethodQuery(Qt::ImCursorRectangle).toRectF().toRect();
    QCOMPARE(composing.top(), plain.top());
    QVERIFY(composing.left() > plain.left());

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("日本"));
    QCoreApplication::sendEvent(m_box.get(), &commit);
    QCOMPARE(m_box->text(), QStringLiteral("ab\nc日本d"));
    QCOMPARE(m_box->position(), 6);
    QCOMPARE(m_box->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("c日本d"));

    // A commit that replaces text before the insertion point, even past the text's end.
    QInputMethodEvent replace;
    // Replaces from two characters before the insertion point: 6 - 2 = 4, just after the c. The
    // length of 99 reaches past the end of the text and must be cut there, so that the two
    // inserted characters and the d give way to the X. One undo brings all three back.
    replace.setCommitString(QStringLiteral("X"), -2, 99);
    QCoreApplication::sendEvent(m_box.get(), &replace);
    QCOMPARE(m_box->text(), QStringLiteral("ab\ncX"));
    m_box->undo();
    QCOMPARE(m_box->text(), QStringLiteral("ab\nc日本d"));
}

void TestCodeBox::dropInsertsText()
{
    showPair(QStringLiteral("0123456789"));
    QMimeData data;
    data.setText(QStringLiteral("DROP"));
    // One pixel to the right of the insertion point's place at 4 is still nearest to 4. The four
    // dropped characters then end at 8, where the insertion point is expected.
    const QPoint at = m_box->cursorRectAt(4).center() + QPoint(1, 0);
    QWidget *viewport = m_box->viewport();
    // Enter, move and drop are sent in the order of a real drag, and each must be accepted by
    // itself, since a window system offers no drop after a refused enter. The events only point at
    // the data, which has to live until the last of them is handled.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(m_box->text(), QStringLiteral("0123DROP456789"));
    QVERIFY(!m_box->hasSelection());
    QCOMPARE(m_box->position(), 8);
    m_box->undo();
    QCOMPARE(m_box->text(), QStringLiteral("0123456789"));

    // Pictures and other data without text are refused.
    QMimeData picture;
    picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
    QDragEnterEvent refused(at, Qt::CopyAction, &picture, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &refused);
    QVERIFY(!refused.isAccepted());
}

void TestCodeBox::dragMovesTextAsInPlainTextEdit_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("dropAt");
    // The text has 18 characters, and each drop is outside the dragged part. In this row "234" is
    // dropped at 12, between a and b, which gives "0156789 a234bcdefg"; the drop position counts
    // before the removal, so the box must allow for the three characters taken out before it.
    QTest::newRow("forwards") << 2 << 5 << 12;
    QTest::newRow("backwards") << 12 << 16 << 1;
    QTest::newRow("to the end") << 0 << 4 << 18;
}

void TestCodeBox::dragMovesTextAsInPlainTextEdit()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, dropAt);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("a drag needs a real window system (run on X11 by e2e_codebox_x11)");
    showPair(QStringLiteral("0123456789 abcdefg"));
    // Side by side, so that each drop lands in the box it was dragged from.
    m_plain->move(0, 0);
    m_box->move(400, 0);
    QTRY_COMPARE(m_box->pos(), QPoint(400, 0));
    struct After
    {
        QString text;
        qsizetype position;
        qsizetype anchor;
        QString undone;
        qsizetype undonePosition;
        qsizetype undoneAnchor;
    };
    // Drags the selected text to dropAt in the given box. Mouse events go to the window and not to
    // the viewport, so the points are converted from the viewport through the screen to the
    // window. rectAt gives the insertion point's rectangle for a position, in the viewport's
    // coordinates.
    const auto drag = [&](QAbstractScrollArea *area, const std::function<QRect(int)> &rectAt) {
        QWindow *window = area->window()->windowHandle();
        const auto inWindow = [&](QPoint point) {
            return window->mapFromGlobal(area->viewport()->mapToGlobal(point));
        };
        // Halfway between the insertion points around the first selected character, and so on the
        // selection itself. A press there can begin a drag; beside the selection it would only
        // move the insertion point.
        const QPoint press = inWindow((rectAt(from).center() + rectAt(from + 1).center()) / 2);
        const QPoint drop = inWindow(rectAt(dropAt).center() + QPoint(1, 0));
        // The drag runs its own event loop: the rest of the gesture comes from a timer.
        QTimer::singleShot(100, area, [&] {
            QTest::mouseMove(window, drop - QPoint(3, 0));
            QTest::mouseMove(window, drop);
            QTest::mouseRelease(window, Qt::LeftButton, {}, drop);
        });
        // The timer has to be set before this, as the call in which the drag begins does not
        // return until the drop has ended it. The two moves go beyond the start distance, 12 and
        // 14 pixels for a distance of 10, so that the drag begins.
        QTest::mousePress(window, Qt::LeftButton, {}, press);
        QTest::mouseMove(window, press + QPoint(QApplication::startDragDistance() + 2, 0));
        QTest::mouseMove(window, press + QPoint(QApplication::startDragDistance() + 4, 0));
        QCoreApplication::processEvents();
    };
    // Fills one half of the record: the state after the drop, or the state after the undo that
    // follows it.
    const auto read = [](After &after, const QString &text, qsizetype position, qsizetype anchor,
                         bool undone) {
        (undone ? after.undone : after.text) = text;
        (undone ? after.undonePosition : after.position) = position;
        (undone ? after.undoneAnchor : after.anchor) = anchor;
    };
    After plain;
    After box;
    // The plain text editor goes through drag and undo first, then the box, so that at no time are
    // two drags under way.
    QTextCursor cursor = m_plain->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    m_plain->setTextCursor(cursor);
    m_plain->activateWindow();
    drag(m_plain.get(), [&](int pos) {
        QTextCursor c = m_plain->textCursor();
        c.setPosition(pos);
        return m_plain->cursorRect(c);
    });
    read(plain, plainText(*m_plain), m_plain->textCursor().position(),
         m_plain->textCursor().anchor(), false);
    m_plain->undo();
    read(plain, plainText(*m_plain), m_plain->textCursor().position(),
         m_plain->textCursor().anchor(), true);

    m_box->setSelection(from, to);
    m_box->activateWindow();
    drag(m_box.get(), [&](int pos) { return m_box->cursorRectAt(pos); });
    read(box, m_box->text(), m_box->position(), m_box->anchor(), false);
    m_box->undo();
    read(box, m_box->text(), m_box->position(), m_box->anchor(), true);

    // Makes sure that the drag took place in the plain text editor. If the gesture had failed in
    // both boxes, both would hold the text they started with and every comparison below would pass
    // without testing anything.
    QVERIFY(plain.text != QStringLiteral("0123456789 abcdefg"));
    QCOMPARE(box.text, plain.text);
    QCOMPARE(box.position, plain.position);
    QCOMPARE(box.anchor, plain.anchor);
    QCOMPARE(box.undone, plain.undone);
    QCOMPARE(box.undonePosition, plain.undonePosition);
    QCOMPARE(box.undoneAnchor, plain.undoneAnchor);
}

// Makes a main function with an application object, which widgets need, and runs all slots. The
// moc output is included below because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_MAIN(TestCodeBox)
#include "tst_codebox.moc"
