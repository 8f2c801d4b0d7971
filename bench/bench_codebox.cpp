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
// usage: [TAGWELL_BENCH_NAME=STEM] [TAGWELL_BENCH_LETTERS=LETTERS] [TAGWELL_BENCH_RUNS=N]
//        bench_codebox [COUNT...] [--long COUNT...]
//        (default: 10000 100000 1000000 --long 100 1000; the old box skips 1000000; the files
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
    return tagwell::generateTags(names, location, 0);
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
                [codeBox](const QString &t) {
                    codeBox->insertRun(t.size(),
                                       [&t](QChar *out) { std::copy(t.begin(), t.end(), out); });
                },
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

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 3 && args[0] == u"--one")
        return measure(args[1], args[2].toInt());

    QList<int> counts;
    QList<int> longCounts;
    const qsizetype longAt = args.indexOf(QStringLiteral("--long"));
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (i != longAt)
            (longAt >= 0 && i > longAt ? longCounts : counts).append(args[i].toInt());
    }
    if (args.isEmpty()) {
        counts = { 10000, 100000, 1000000 };
        longCounts = { 100, 1000 };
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
    return 0;
}
