// SPDX-License-Identifier: MIT
// The code's UTF-8 for the clipboard, written from the code box's gap buffer, beside
// QString::toUtf8() of the same text: the conversion that Copy To Clipboard does before the
// clipboard takes the bytes. The tags of a million names in ASCII, Latin-1, Cyrillic, CJK and a
// mix with characters outside the BMP, with the gap in the middle of the text; medians of 7 runs.
//
// usage: bench_codeutf8 [COUNT] (default 1000000)

#include "codeutf8.h"
#include "namelist.h"
#include "taggenerator.h"
#include "textstore.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int runs = 7;

template<typename F>
double medianMs(F &&f)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        f();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[runs / 2];
}

QString code(int count, const QString &stem)
{
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("%1 %2.gif").arg(stem).arg(i, 6, 10, QChar(u'0')));
    return tagwell::generateTags(tagwell::NameList(names), u"img/", 0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 1000000;
    const struct
    {
        const char *label;
        QString stem;
    } stems[] = {
        { "ASCII", QStringLiteral("picture") },
        { "Latin-1", QStringLiteral("café crème") },
        { "Cyrillic", QStringLiteral("Кириллица") },
        { "CJK", QStringLiteral("日本語の名前") },
        { "mixed", QStringLiteral("Ölbild картина 絵 \U0001F600") },
    };
    std::printf("%8s %-9s %-6s %10s %12s %10s %8s\n", "images", "names", "held", "MB",
                "codeUtf8 ms", "toUtf8 ms", "ratio");
    for (const auto &[label, stem] : stems) {
        const QString text = code(count, stem);
        tagwell::ui::TextStore store;
        // Held as Print Code holds it: one byte a character where every one beyond ASCII lies in
        // one block, else UTF-16; the gap in the middle.
        store.insert(0, text);
        if (store.isOneByte()) {
            store.insert(store.size() / 2, u"X");
            store.remove(store.size() / 2, 1);
        } else {
            (void)store.insertionRoom(store.size() / 2, 0);
        }
        qsizetype bytes = 0;
        const double ours =
                medianMs([&] { bytes = tagwell::ui::codeUtf8(store, 0, store.size()).size(); });
        const double qt = medianMs([&] { (void)text.toUtf8(); });
        std::printf("%8d %-9s %-6s %10.1f %12.1f %10.1f %8.2f\n", count, label,
                    store.isOneByte() ? "bytes" : "UTF-16", bytes / 1e6, ours, qt, ours / qt);
    }
    return 0;
}
