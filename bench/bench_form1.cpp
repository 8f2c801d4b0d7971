// SPDX-License-Identifier: MIT
// Times "Print Code" in a real main window, from the click until the code box has been laid out
// and painted, and then the typing of one character into the filled box.
//
// With TAGWELL_PRINT naming the command-line front end, it is timed on the same folder in the
// same runs, and the ratio of the two medians printed.
//
// usage: [TAGWELL_PRINT=PATH] [TAGWELL_BENCH_NAME=STEM] [TAGWELL_BENCH_RUNS=N]
//        bench_form1 [COUNT...]      (default: 1000 10000 100000 GIF files, 5 runs; the files are
//        named "STEM 000000.gif" and on, "picture" unless TAGWELL_BENCH_NAME, in UTF-8, says
//        otherwise)

#include "Form1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include "codebox.h"
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

const int runs = qEnvironmentVariableIsSet("TAGWELL_BENCH_RUNS")
        ? std::max(1, qEnvironmentVariableIntValue("TAGWELL_BENCH_RUNS"))
        : 5;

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

void paint(tagwell::ui::CodeBox *code)
{
    QCoreApplication::processEvents();
    code->viewport()->repaint();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.append(QByteArray(argv[i]).toInt());
    if (counts.isEmpty())
        counts = { 1000, 10000, 100000 };

    tagwell::ui::Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    auto *folderBox = form.findChild<QLineEdit *>("Text2");
    auto *print = form.findChild<QPushButton *>("Command1");
    auto *clear = form.findChild<QPushButton *>("Command4");
    auto *code = form.findChild<tagwell::ui::CodeBox *>("Text1");

    const QString printCommand = qEnvironmentVariable("TAGWELL_PRINT");
    std::printf("%8s %14s %14s %12s", "images", "print code s", "one key s", "peak MiB");
    if (!printCommand.isEmpty())
        std::printf(" %14s %8s", "front end s", "ratio");
    std::printf("\n");
    const QString stem = qEnvironmentVariableIsSet("TAGWELL_BENCH_NAME")
            ? qEnvironmentVariable("TAGWELL_BENCH_NAME")
            : QStringLiteral("picture");
    for (const int count : counts) {
        QTemporaryDir dir;
        for (int i = 0; i < count; ++i) {
            QFile file(
                    dir.filePath(QStringLiteral("%1 %2.gif").arg(stem).arg(i, 6, 10, QChar(u'0'))));
            file.open(QIODevice::WriteOnly);
        }
        folderBox->setText(dir.path());

        QList<double> printTimes, keyTimes, frontEndTimes;
        for (int run = 0; run < runs; ++run) {
            if (!printCommand.isEmpty()) {
                QProcess frontEnd;
                frontEnd.setStandardOutputFile(QProcess::nullDevice());
                QElapsedTimer timer;
                timer.start();
                frontEnd.start(printCommand, { dir.path() });
                frontEnd.waitForFinished(-1);
                frontEndTimes.append(timer.nsecsElapsed() / 1e9);
            }
            QTest::mouseClick(clear, Qt::LeftButton);
            paint(code);
            QElapsedTimer timer;
            timer.start();
            QTest::mouseClick(print, Qt::LeftButton);
            paint(code);
            printTimes.append(timer.nsecsElapsed() / 1e9);

            code->setFocus();
            code->setSelection(code->length(), code->length());
            timer.start();
            QTest::keyClick(code, Qt::Key_X);
            paint(code);
            keyTimes.append(timer.nsecsElapsed() / 1e9);
        }
        std::printf("%8d %14.3f %14.4f %12.1f", count, median(printTimes), median(keyTimes),
                    peakMiB());
        if (!frontEndTimes.isEmpty())
            std::printf(" %14.3f %8.2f", median(frontEndTimes),
                        median(printTimes) / median(frontEndTimes));
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
