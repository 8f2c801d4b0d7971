// SPDX-License-Identifier: MIT
// The code box's gap buffer against a plain QString: edits near and far from the gap, text
// written in place, and searches and copies that cross the gap.
#include "textstore.h"

#include <QRandomGenerator>
#include <QTest>

using tagwell::ui::TextStore;

class TestTextStore : public QObject
{
    Q_OBJECT

private slots:
    void editsAsAString_data();
    void editsAsAString();
    void writesInPlace();
    void searchesAcrossTheGap_data();
    void searchesAcrossTheGap();
};

namespace {

// Compares every way of reading the store with the reference text.
void compareWith(const TextStore &store, const QString &reference)
{
    QCOMPARE(store.size(), reference.size());
    QCOMPARE(store.text(), reference);
    for (qsizetype i = 0; i < reference.size(); i += 1 + reference.size() / 97)
        QCOMPARE(store.at(i), reference.at(i));
}

} // namespace

void TestTextStore::editsAsAString_data()
{
    QTest::addColumn<quint32>("seed");
    // How far from the last edit the next one lands: near (as typing does) or anywhere.
    QTest::addColumn<int>("reach");
    QTest::addColumn<int>("longestInsert");
    QTest::newRow("typing: short edits next to each other") << 1u << 3 << 2;
    QTest::newRow("edits anywhere") << 2u << 0 << 40;
    QTest::newRow("large insertions that grow the buffer") << 3u << 0 << 20000;
}

void TestTextStore::editsAsAString()
{
    QFETCH(const quint32, seed);
    QFETCH(const int, reach);
    QFETCH(const int, longestInsert);
    QRandomGenerator random(seed);
    TextStore store;
    QString reference;
    qsizetype last = 0;
    for (int step = 0; step < 600; ++step) {
        const qsizetype size = reference.size();
        qsizetype pos = reach > 0 ? last + random.bounded(2 * reach + 1) - reach
                                  : qsizetype(random.bounded(int(size) + 1));
        pos = std::clamp<qsizetype>(pos, 0, size);
        if (size > 0 && random.bounded(3) == 0) {
            const qsizetype length =
                    std::min<qsizetype>(size - pos, 1 + random.bounded(longestInsert));
            store.remove(pos, length);
            reference.remove(pos, length);
        } else {
            QString text;
            const int length = 1 + int(random.bounded(longestInsert));
            for (int i = 0; i < length; ++i)
                text += QChar(char16_t(u'a' + random.bounded(26)));
            store.insert(pos, text);
            reference.insert(pos, text);
            pos += length;
        }
        last = pos;
        QCOMPARE(store.size(), reference.size());
        const qsizetype from = random.bounded(int(reference.size()) + 1);
        const qsizetype length = random.bounded(int(reference.size() - from) + 1);
        QCOMPARE(store.mid(from, length), reference.mid(from, length));
    }
    compareWith(store, reference);
    store.clear();
    QVERIFY(store.isEmpty());
    QCOMPARE(store.text(), QString());
}

// A run written straight into the room the store gives is inserted without a copy and reads
// back as written.
void TestTextStore::writesInPlace()
{
    TextStore store;
    store.insert(0, u"headtail");
    const QString run = QStringLiteral("<IMG SRC=\"a.gif\" > ").repeated(5000);
    QChar *room = store.insertionRoom(4, run.size());
    std::copy(run.begin(), run.end(), room);
    store.insert(4, QStringView(room, run.size()));
    compareWith(store, QStringLiteral("head") + run + QStringLiteral("tail"));
}

void TestTextStore::searchesAcrossTheGap_data()
{
    QTest::addColumn<qsizetype>("gapAt");
    QTest::newRow("gap at the start") << qsizetype(0);
    QTest::newRow("gap before the first hit") << qsizetype(3);
    QTest::newRow("gap between hits") << qsizetype(9);
    QTest::newRow("gap after the last hit") << qsizetype(20);
}

void TestTextStore::searchesAcrossTheGap()
{
    QFETCH(const qsizetype, gapAt);
    const QString text = QStringLiteral("abc\ndefgh\nijk\nlmnopqrs");
    TextStore store;
    store.insert(0, text);
    // An edit at gapAt leaves the gap there.
    store.insert(gapAt, u"X");
    store.remove(gapAt, 1);
    for (qsizetype from = 0; from <= text.size(); ++from) {
        for (qsizetype to = from; to <= text.size(); ++to) {
            const QStringView range = QStringView(text).sliced(from, to - from);
            const qsizetype first = range.indexOf(u'\n');
            const qsizetype last = range.lastIndexOf(u'\n');
            QCOMPARE(store.indexOf(u'\n', from, to), first < 0 ? -1 : from + first);
            QCOMPARE(store.lastIndexOf(u'\n', from, to), last < 0 ? -1 : from + last);
        }
    }
}

QTEST_GUILESS_MAIN(TestTextStore)
#include "tst_textstore.moc"
