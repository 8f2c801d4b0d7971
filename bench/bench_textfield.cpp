// SPDX-License-Identifier: MIT
// Times the single-line text boxes with long texts: pasting the whole text into the empty box, a
// key typed at its end and at its start, Backspace, and Home, each until the box has been
// repainted. The File location's field, which lays out only what it shows; the folder box, a line
// edit that keeps any length; and a plain line edit in the same font, which keeps at most 32,767
// characters and so is timed with that much at most.
//
// usage: bench_textfield [LENGTH...]      (default: 32767 262144 1048576 characters)

#include "metrics.h"
#include "linefield.h"
#include "textfield.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int runs = 5;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from `step` until `box` has been repainted.
template<typename Box>
double timed(Box *box, const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    QCoreApplication::processEvents();
    box->repaint();
    return timer.nsecsElapsed() / 1e6;
}

QString location(qsizetype length)
{
    const QString unit = QStringLiteral("images/animals/");
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += unit;
    text.truncate(length);
    return text;
}

template<typename Box>
void bench(const char *kind, Box *box, qsizetype length)
{
    const QString text = location(length);
    QList<double> paste, endKey, backspace, home, startKey;
    qsizetype kept = 0;
    for (int run = 0; run < runs; ++run) {
        box->clear();
        box->setFocus();
        QGuiApplication::clipboard()->setText(text);
        paste.append(timed(box, [&] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); }));
        kept = box->text().size();
        endKey.append(timed(box, [&] { QTest::keyClick(box, Qt::Key_X); }));
        backspace.append(timed(box, [&] { QTest::keyClick(box, Qt::Key_Backspace); }));
        home.append(timed(box, [&] { QTest::keyClick(box, Qt::Key_Home); }));
        startKey.append(timed(box, [&] { QTest::keyClick(box, Qt::Key_X); }));
    }
    std::printf("%-10s %10lld %10lld %10.1f %10.1f %10.1f %10.1f %10.1f\n", kind,
                static_cast<long long>(length), static_cast<long long>(kept), median(paste),
                median(endKey), median(backspace), median(home), median(startKey));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<qsizetype> lengths;
    for (int i = 1; i < argc; ++i)
        lengths.append(QByteArray(argv[i]).toLongLong());
    if (lengths.isEmpty())
        lengths = { 32767, 262144, 1048576 };

    QWidget window;
    window.setFont(tagwell::ui::windowFont());
    auto *field = tagwell::ui::placeChild<tagwell::ui::LineField>(
            &window, "field", tagwell::ui::twipsRect(120, 240, 2895, 285));
    auto *folder = tagwell::ui::placeChild<tagwell::ui::TextField>(
            &window, "folder", tagwell::ui::twipsRect(120, 600, 2895, 285));
    auto *plain = tagwell::ui::placeChild<QLineEdit>(&window, "plain",
                                                     tagwell::ui::twipsRect(120, 960, 2895, 285));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    std::printf("%-10s %10s %10s %10s %10s %10s %10s %10s\n", "box", "length", "kept", "paste ms",
                "end key", "backspace", "home", "start key");
    for (const qsizetype length : lengths) {
        bench("field", field, length);
        bench("folder box", folder, length);
        bench("line edit", plain, std::min<qsizetype>(length, 32767));
    }
    return 0;
}
