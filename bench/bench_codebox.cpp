// SPDX-License-Identifier: MIT
// The code box against the plain text editor it replaces: inserting the code of a folder of GIF
// files until the box has painted it ("Print Code"), then one typed key, one Backspace, a page
// down and a select-all in the filled box, pasting the same code into the emptied box (Ctrl+V),
// as it is and with a line end after every tag, and the peak memory: the process's, and how far
// it rose above what the process held, run included, before the box took the run. Each box and
// size runs in a process of its own, so that the peak is its own.
//
// Then the code box alone with a File location of 32,767 characters and no blank in it, at 100 and
// 1,000 images, beside ordinary code of the same number of characters: words longer than a line
// should cost no more per character than ordinary tags.
//
// Last a resize and a font change of the box holding the code, whose lines in view should be
// painted at once and the rest wrapped between events that each take a short time.
//
// usage: [TAGWELL_BENCH_NAME=STEM] [TAGWELL_BENCH_LETTERS=LETTERS] [TAGWELL_BENCH_RUNS=N]
//        bench_codebox [COUNT...] [--long COUNT...] [--rewrap COUNT...]
//        (default: 10000 100000 1000000 --long 100 1000 --rewrap 100000 1000000; the old box
//        skips 1000000; the files
//        are named "STEM 000000.gif" and on, "picture" unless TAGWELL_BENCH_NAME, in UTF-8, says
//        otherwise; the long File location cycles through Latin letters and digits unless
//        TAGWELL_BENCH_LETTERS gives others, such as Cyrillic ones, which the box lays out)

#include "codebox.h"
#include "metrics.h"
#include "taggenerator.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// TAGWELL_BENCH_RUNS may ask for fewer, for a slow build.
const int runs = qEnvironmentVariableIsSet("TAGWELL_BENCH_RUNS")
        ? std::max(1, qEnvironmentVariableIntValue("TAGWELL_BENCH_RUNS"))
        : 7;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The memory in use now, from the kernel's count of resident pages.
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / 1048576.0 : 0;
}

// Inserts `text` as Print Code does: one byte a character where every one fits.
void insertCode(tagwell::ui::CodeBox &box, const QString &text)
{
    using tagwell::ui::TextStore;
    if (const char16_t block = TextStore::blockFor(text); block != TextStore::needsUtf16) {
        // What is beyond ASCII lies in one block, Latin-1's or another.
        const char16_t inBlock = block == TextStore::asciiOnly ? TextStore::latin1Block : block;
        box.insertLatin1Run(
                text.size(),
                [&text, inBlock](char *out) {
                    for (const QChar c : text)
                        *out++ = char(c.unicode() < 0x80 ? c.unicode()
                                                         : c.unicode() - inBlock + 0x80);
                },
                inBlock);
        return;
    }
    box.insertRun(text.size(), [&text](QChar *out) { std::copy(text.begin(), text.end(), out); });
}

// The longest File location the Options window's field used to keep.
constexpr int longLocationLength = 32767;

QString code(int count, QStringView location = u"img/")
{
    QStringList names;
    names.reserve(count);
    const QString stem = qEnvironmentVariableIsSet("TAGWELL_BENCH_NAME")
            ? qEnvironmentVariable("TAGWELL_BENCH_NAME")
            : QStringLiteral("picture");
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("%1 %2.gif").arg(stem).arg(i, 6, 10, QChar(u'0')));
    return tagwell::generateTags(tagwell::NameList(names), location, 0);
}

// The code of `count` images under a File location of letters and digits with no break
// opportunity in it, or ("ordinary") as many characters of ordinary tags.
QString longWordCode(const QString &kind, int count)
{
    QString location;
    location.reserve(longLocationLength);
    const QString letters = qEnvironmentVariableIsSet("TAGWELL_BENCH_LETTERS")
            ? qEnvironmentVariable("TAGWELL_BENCH_LETTERS")
            : QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    while (location.size() < longLocationLength)
        location += letters;
    location.truncate(longLocationLength);
    const QString longWords = code(count, location);
    if (kind == u"longword")
        return longWords;
    const qsizetype tagLength = code(1).size();
    QString ordinary = code(int(longWords.size() / tagLength) + 1);
    ordinary.truncate(longWords.size());
    return ordinary;
}

// What a measurement needs of either box.
struct Box
{
    QAbstractScrollArea *widget;
    std::function<void()> clear;
    std::function<void(const QString &)> insertAtEnd;
    std::function<void()> toEnd;
    std::function<void()> toMiddle;
};

double timed(const std::function<void()> &action, QAbstractScrollArea *widget)
{
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::processEvents();
    widget->viewport()->repaint();
    return timer.nsecsElapsed() / 1e9;
}

int measure(const QString &kind, int count)
{
    const QString text =
            kind == u"longword" || kind == u"ordinary" ? longWordCode(kind, count) : code(count);
    // What the program holds before the box takes the run: the run itself and the rest.
    const double before = residentMiB();
    const QFont font = tagwell::ui::windowFont();
    std::unique_ptr<QAbstractScrollArea> owner;
    Box box{};
    if (kind == u"old") {
        auto *plain = new QPlainTextEdit;
        plain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        plain->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        owner.reset(plain);
        box = { plain, [plain] { plain->clear(); },
                [plain](const QString &t) {
                    QTextCursor cursor = plain->textCursor();
                    cursor.beginEditBlock();
                    cursor.insertText(t);
                    cursor.endEditBlock();
                    plain->setTextCursor(cursor);
                    plain->ensureCursorVisible();
                },
                [plain] { plain->moveCursor(QTextCursor::End); },
                [plain] {
                    QTextCursor cursor = plain->textCursor();
                    cursor.setPosition(plain->document()->characterCount() / 2);
                    plain->setTextCursor(cursor);
                } };
    } else {
        auto *codeBox = new tagwell::ui::CodeBox;
        owner.reset(codeBox);
        box = { codeBox, [codeBox] { codeBox->clear(); },
                [codeBox](const QString &t) { insertCode(*codeBox, t); },
                [codeBox] { codeBox->setSelection(codeBox->length(), codeBox->length()); },
                [codeBox] {
                    codeBox->setSelection(codeBox->length() / 2, codeBox->length() / 2);
                } };
    }
    QAbstractScrollArea *widget = box.widget;
    widget->setFont(font);
    // The main window's code box.
    widget->resize(233, 97);
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        return 1;
    widget->setFocus();

    QList<double> print, key, backspace, pageDown, selectAll, paste, pasteLines;
    for (int run = 0; run < runs; ++run) {
        box.clear();
        widget->viewport()->repaint();
        print.append(timed([&] { box.insertAtEnd(text); }, widget));
        box.toEnd();
        key.append(timed([&] { QTest::keyClick(widget, Qt::Key_X); }, widget));
        backspace.append(timed([&] { QTest::keyClick(widget, Qt::Key_Backspace); }, widget));
        box.toMiddle();
        QCoreApplication::processEvents();
        pageDown.append(timed([&] { QTest::keyClick(widget, Qt::Key_PageDown); }, widget));
        selectAll.append(
                timed([&] { QTest::keySequence(widget, QKeySequence::SelectAll); }, widget));
    }
    // The peak before the pastes, whose clipboard and tags a line hold the text twice more.
    const double peak = peakMiB();
    const QString lines = QString(text).replace(QStringLiteral("> "), QStringLiteral(">\n"));
    for (int run = 0; run < runs; ++run) {
        QGuiApplication::clipboard()->setText(text);
        box.clear();
        widget->viewport()->repaint();
        paste.append(timed([&] { QTest::keySequence(widget, QKeySequence::Paste); }, widget));
        // The same tags one a line, as copied from a page's source.
        QGuiApplication::clipboard()->setText(lines);
        box.clear();
        widget->viewport()->repaint();
        pasteLines.append(timed([&] { QTest::keySequence(widget, QKeySequence::Paste); }, widget));
    }
    std::printf("%-9s %8d %9.2f %10.4f %8.4f %8.4f %8.4f %8.4f %8.4f %8.4f %9.1f %9.1f\n",
                qPrintable(kind), count, text.size() * 2 / 1048576.0, median(print), median(key),
                median(backspace), median(pageDown), median(selectAll), median(paste),
                median(pasteLines), peak, peak - before);
    std::fflush(stdout);
    return 0;
}

// One resize (or font change) of the box holding the code: the time until the lines in view are
// wrapped and painted, until the whole text is wrapped again, and the longest that one pass of
// the event loop took in between; then, for scale, a wrap of the whole text from scratch at the
// new width, which is what the box did at once before it wrapped in the background.
struct Rewrap
{
    double shown = 0;
    double whole = 0;
    double stall = 0;
    double scratch = 0;
    double key = 0; // a key typed during the wrap, until painted
};

Rewrap timedRewrap(tagwell::ui::CodeBox &box, const std::function<void()> &change)
{
    QCoreApplication::processEvents();
    Rewrap figures;
    QElapsedTimer timer;
    timer.start();
    change();
    box.viewport()->repaint();
    figures.shown = timer.nsecsElapsed() / 1e9;
    qint64 longest = 0;
    bool typed = false;
    while (box.isRewrapping()) {
        const qint64 before = timer.nsecsElapsed();
        QCoreApplication::processEvents();
        longest = std::max(longest, timer.nsecsElapsed() - before);
        // A key typed and taken back while the wrap goes on, until both are painted.
        if (!typed && box.isRewrapping() && timer.nsecsElapsed() > 50'000'000) {
            typed = true;
            const qint64 keyStart = timer.nsecsElapsed();
            QTest::keyClick(&box, Qt::Key_X);
            box.viewport()->repaint();
            QTest::keyClick(&box, Qt::Key_Backspace);
            box.viewport()->repaint();
            figures.key = (timer.nsecsElapsed() - keyStart) / 2e9;
        }
    }
    box.viewport()->repaint();
    figures.whole = timer.nsecsElapsed() / 1e9;
    figures.stall = longest / 1e9;
    timer.restart();
    const std::vector<qsizetype> starts = box.lines().fullWrap(box.document().text());
    figures.scratch = timer.nsecsElapsed() / 1e9;
    if (starts != box.lines().lineStarts())
        std::printf("the wrap in the background differs from a wrap from scratch\n");
    return figures;
}

int measureRewrap(int count)
{
    const QString text = code(count);
    tagwell::ui::CodeBox box;
    QFont font = tagwell::ui::windowFont();
    box.setFont(font);
    box.resize(233, 97);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box))
        return 1;
    box.setFocus();
    box.insertRun(text.size(), [&text](QChar *out) { std::copy(text.begin(), text.end(), out); });
    // The view halfway down, as after scrolling there.
    box.setSelection(box.length() / 2, box.length() / 2);
    QList<double> shown[2], whole[2], stall[2], scratch[2], key[2];
    const auto add = [&](int kind, const Rewrap &r) {
        key[kind].append(r.key);
        shown[kind].append(r.shown);
        whole[kind].append(r.whole);
        stall[kind].append(r.stall);
        scratch[kind].append(r.scratch);
    };
    const qreal size = font.pointSizeF();
    for (int run = 0; run < runs; ++run) {
        add(0, timedRewrap(box, [&] { box.resize(run % 2 ? 233 : 300, 97); }));
        font.setPointSizeF(run % 2 ? size : size + 1);
        add(1, timedRewrap(box, [&] { box.setFont(font); }));
    }
    std::printf("%8d %9.2f %9.4f %9.4f %9.4f %9.4f %9.4f %9.4f %9.4f %9.4f %9.4f %9.4f\n", count,
                text.size() * 2 / 1048576.0, median(shown[0]), median(whole[0]), median(stall[0]),
                median(key[0]), median(scratch[0]), median(shown[1]), median(whole[1]),
                median(stall[1]), median(key[1]), median(scratch[1]));
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 3 && args[0] == u"--one")
        return args[1] == u"rewrap" ? measureRewrap(args[2].toInt())
                                    : measure(args[1], args[2].toInt());

    QList<int> counts;
    QList<int> longCounts;
    QList<int> rewrapCounts;
    QList<int> *into = &counts;
    for (const QString &arg : args) {
        if (arg == u"--long")
            into = &longCounts;
        else if (arg == u"--rewrap")
            into = &rewrapCounts;
        else
            into->append(arg.toInt());
    }
    if (args.isEmpty()) {
        counts = { 10000, 100000, 1000000 };
        longCounts = { 100, 1000 };
        rewrapCounts = { 100000, 1000000 };
    }
    const auto run = [](const QString &kind, int count) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    { QStringLiteral("--one"), kind, QString::number(count) });
        child.waitForFinished(-1);
    };
    std::printf("medians of %d, seconds; text and peak in MiB\n", runs);
    const auto heading = [] {
        std::printf("%-9s %8s %9s %10s %8s %8s %8s %8s %8s %8s %9s %9s\n", "box", "images", "text",
                    "print", "key", "backsp", "pagedown", "selall", "paste", "paste/ln", "peak",
                    "box peak");
        std::fflush(stdout);
    };
    if (!counts.isEmpty())
        heading();
    for (const int count : counts) {
        for (const QString &kind : { QStringLiteral("codebox"), QStringLiteral("old") }) {
            if (kind == u"old" && count > 100000)
                continue;
            run(kind, count);
        }
    }
    if (!longCounts.isEmpty()) {
        std::printf("\nthe code box with a File location of %d characters and no blank "
                    "(longword),\nbeside as many characters of ordinary tags (ordinary)\n",
                    longLocationLength);
        heading();
    }
    for (const int count : longCounts) {
        for (const QString &kind : { QStringLiteral("longword"), QStringLiteral("ordinary") })
            run(kind, count);
    }
    if (!rewrapCounts.isEmpty()) {
        std::printf("\nthe code box holding the code, viewed halfway down: a resize (233 and 300 "
                    "pixels wide)\nand a font change (one point larger and back): until the "
                    "lines in view are painted,\nuntil the whole text is wrapped, the longest "
                    "pass of the event loop in between,\na key typed (and taken back) meanwhile "
                    "until painted, and a wrap of the whole\ntext from scratch\n");
        std::printf("%8s %9s %9s %9s %9s %9s %9s %9s %9s %9s %9s %9s\n", "images", "text",
                    "rs shown", "rs whole", "rs stall", "rs key", "rs scrat", "ft shown",
                    "ft whole", "ft stall", "ft key", "ft scrat");
        std::fflush(stdout);
    }
    for (const int count : rewrapCounts)
        run(QStringLiteral("rewrap"), count);
    return 0;
}
