// SPDX-License-Identifier: MIT
// The code box's gap buffer against a plain QString: edits near and far from the gap, text
// written in place, and searches and copies that cross the gap, in both of its forms (a byte a
// character while every one is at most U+00FF, UTF-16 after a wider one came in).
#include "textstore.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using tagwell::ui::TextStore;

class TestTextStore : public QObject
{
    Q_OBJECT

private slots:
    void editsAsAString_data();
    void editsAsAString();
    void switchesToUtf16_data();
    void switchesToUtf16();
    void writesInPlace_data();
    void writesInPlace();
    void searchesAcrossTheGap_data();
    void searchesAcrossTheGap();
    void keepsOneBlockInBytes_data();
    void keepsOneBlockInBytes();
    void forgetsTheBlockOnceEmpty();
};

namespace {

// The stretch as the store's pieces give it, in whichever form they come.
QString fromPieces(const TextStore &store, qsizetype pos, qsizetype length)
{
    const TextStore::Pieces pieces = store.pieces(pos, length);
    if (pieces.oneByte != store.isOneByte())
        return QStringLiteral("<pieces in the wrong form>");
    return pieces.visit(
            [](auto first, auto second) { return first.toString() + second.toString(); });
}

// Compares every way of reading the store with the reference text.
void compareWith(const TextStore &store, const QString &reference)
{
    QCOMPARE(store.size(), reference.size());
    QCOMPARE(store.text(), reference);
    for (qsizetype i = 0; i < reference.size(); i += 1 + reference.size() / 97)
        QCOMPARE(store.at(i), reference.at(i));
    // Stretches that start and end on either side of the gap, or at it.
    const qsizetype size = reference.size();
    for (const qsizetype from : { qsizetype(0), size / 3, size / 2, size - 1 }) {
        for (const qsizetype to : { from, from + 1, (from + size) / 2, size }) {
            if (from < 0 || to > size || to < from)
                continue;
            QCOMPARE(fromPieces(store, from, to - from), reference.mid(from, to - from));
        }
    }
}

// Characters drawn for insertions: ASCII letters and a line end, with the Latin-1 characters
// at the edges of the byte form (U+0080, U+00E9, U+00FF), which a signed byte would get wrong.
QString drawText(QRandomGenerator &random, int length)
{
    static const QString alphabet =
            QStringLiteral("abcdefghijklmnopqrstuvwxyz\n\u0080\u00E9\u00FF");
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet.at(random.bounded(int(alphabet.size())));
    return text;
}

} // namespace

void TestTextStore::editsAsAString_data()
{
    QTest::addColumn<quint32>("seed");
    // How far from the last edit the next one lands: near (as typing does) or anywhere.
    QTest::addColumn<int>("reach");
    QTest::addColumn<int>("longestInsert");
    // The step at which `wide` is inserted (never: -1); the edits go on after it, removals
    // among them, in UTF-16.
    QTest::addColumn<int>("wideAt");
    QTest::addColumn<QString>("wide");
    QTest::newRow("typing: short edits next to each other") << 1u << 3 << 2 << -1 << QString();
    QTest::newRow("edits anywhere") << 2u << 0 << 40 << -1 << QString();
    QTest::newRow("large insertions that grow the buffer") << 3u << 0 << 20000 << -1 << QString();
    QTest::newRow("typing, then U+0100") << 4u << 3 << 2 << 300 << QStringLiteral("\u0100");
    QTest::newRow("edits anywhere, then a surrogate pair")
            << 5u << 0 << 40 << 300 << QStringLiteral("\U0001F600");
    QTest::newRow("large insertions, then U+0100 with Latin-1 around it")
            << 6u << 0 << 20000 << 200 << QStringLiteral("\u00FF\u0100\u00E9");
}

void TestTextStore::editsAsAString()
{
    QFETCH(const quint32, seed);
    QFETCH(const int, reach);
    QFETCH(const int, longestInsert);
    QFETCH(const int, wideAt);
    QFETCH(const QString, wide);
    QRandomGenerator random(seed);
    TextStore store;
    QString reference;
    qsizetype last = 0;
    for (int step = 0; step < 600; ++step) {
        const qsizetype size = reference.size();
        qsizetype pos = reach > 0 ? last + random.bounded(2 * reach + 1) - reach
                                  : qsizetype(random.bounded(int(size) + 1));
        pos = std::clamp<qsizetype>(pos, 0, size);
        if (size > 0 && step != wideAt && random.bounded(3) == 0) {
            const qsizetype length =
                    std::min<qsizetype>(size - pos, 1 + random.bounded(longestInsert));
            store.remove(pos, length);
            reference.remove(pos, length);
        } else {
            const QString text = step == wideAt
                    ? wide
                    : drawText(random, 1 + int(random.bounded(longestInsert)));
            store.insert(pos, text);
            reference.insert(pos, text);
            pos += text.size();
        }
        last = pos;
        QCOMPARE(store.size(), reference.size());
        // Held in bytes until the wide text came in, and in UTF-16 from then on, even once it
        // is removed again.
        QCOMPARE(store.isLatin1(), wideAt < 0 || step < wideAt);
        const qsizetype from = random.bounded(int(reference.size()) + 1);
        const qsizetype length = random.bounded(int(reference.size() - from) + 1);
        QCOMPARE(store.mid(from, length), reference.mid(from, length));
    }
    compareWith(store, reference);
    store.clear();
    QVERIFY(store.isEmpty());
    QVERIFY(store.isLatin1());
    QCOMPARE(store.text(), QString());
}

void TestTextStore::switchesToUtf16_data()
{
    // Where the last edit left the gap, where the wide text goes and how: inserted, written in
    // the room for it, or after room was taken for it.
    QTest::addColumn<qsizetype>("gapAt");
    QTest::addColumn<qsizetype>("insertAt");
    QTest::addColumn<QString>("wide");
    QTest::addColumn<int>("how");
    enum { Insert, Room, Reserve };
    const QString ch = QStringLiteral("\u0100");
    const QString pair = QStringLiteral("\U0001F600");
    const QString mixed = QStringLiteral("\u00E9\u0100\u00FF");
    QTest::newRow("at the start, the gap at the end")
            << qsizetype(40) << qsizetype(0) << ch << int(Insert);
    QTest::newRow("in the middle, the gap before it")
            << qsizetype(3) << qsizetype(20) << ch << int(Insert);
    QTest::newRow("in the middle, the gap after it")
            << qsizetype(33) << qsizetype(20) << pair << int(Insert);
    QTest::newRow("at the end, the gap at the start")
            << qsizetype(0) << qsizetype(40) << pair << int(Insert);
    QTest::newRow("in the gap") << qsizetype(17) << qsizetype(17) << mixed << int(Insert);
    QTest::newRow("inside the room, the gap before it")
            << qsizetype(5) << qsizetype(30) << pair << int(Room);
    QTest::newRow("inside the room, the gap after it")
            << qsizetype(30) << qsizetype(5) << mixed << int(Room);
    QTest::newRow("inside the room, in the gap")
            << qsizetype(12) << qsizetype(12) << ch << int(Room);
    QTest::newRow("after room for it was taken")
            << qsizetype(25) << qsizetype(8) << pair << int(Reserve);
}

void TestTextStore::switchesToUtf16()
{
    QFETCH(const qsizetype, gapAt);
    QFETCH(const qsizetype, insertAt);
    QFETCH(const QString, wide);
    QFETCH(const int, how);
    QString reference =
            QStringLiteral("abc\u00E9\ndefgh\u00FF\nijk\nlmnopqrs\u0080tuvwxyz01234567");
    QCOMPARE(reference.size(), qsizetype(40));
    TextStore store;
    store.insert(0, reference);
    store.insert(gapAt, u"X");
    store.remove(gapAt, 1);
    QVERIFY(store.isLatin1());
    compareWith(store, reference);

    if (how == 1) {
        QChar *room = store.insertionRoom(insertAt, wide.size());
        std::copy(wide.begin(), wide.end(), room);
        store.insert(insertAt, QStringView(room, wide.size()));
    } else {
        if (how == 2)
            store.reserve(wide.size(), false);
        store.insert(insertAt, wide);
    }
    reference.insert(insertAt, wide);
    QVERIFY(!store.isLatin1());
    compareWith(store, reference);
    QCOMPARE(store.indexOf(u'\n', 0, store.size()), reference.indexOf(u'\n'));
    QCOMPARE(store.lastIndexOf(u'\n', 0, store.size()), reference.lastIndexOf(u'\n'));
    QCOMPARE(store.indexOf(wide.at(1 % wide.size()).unicode(), 0, store.size()),
             reference.indexOf(wide.at(1 % wide.size())));

    // Edits after the switch, at either side of the new text: removals, and Latin-1 again.
    const qsizetype after = insertAt + wide.size();
    const qsizetype removed = std::min<qsizetype>(3, reference.size() - after);
    store.remove(after, removed);
    reference.remove(after, removed);
    store.remove(0, 2);
    reference.remove(0, 2);
    store.insert(reference.size(), u"\u00FFz");
    reference.append(u"\u00FFz");
    compareWith(store, reference);
}

void TestTextStore::writesInPlace_data()
{
    QTest::addColumn<bool>("wideBefore");
    QTest::addColumn<bool>("bytes");
    QTest::newRow("units into bytes") << false << false;
    QTest::newRow("bytes into bytes") << false << true;
    QTest::newRow("units into units") << true << false;
    // Widened in place: longer than the stretch it is widened through, with bytes above 0x7F.
    QTest::newRow("bytes into units") << true << true;
}

// A run written straight into the room the store gives is inserted without a copy and reads
// back as written, as UTF-16 units or as bytes, whichever form the store is in.
void TestTextStore::writesInPlace()
{
    QFETCH(const bool, wideBefore);
    QFETCH(const bool, bytes);
    TextStore store;
    const QString head = wideBefore ? QStringLiteral("he\u0100d") : QStringLiteral("he\u00E9d");
    store.insert(0, head);
    store.insert(4, u"tail");
    const QString run =
            QStringLiteral("<IMG SRC=\"\u00E9t\u00E9 \u00FF\u0080.gif\" > ").repeated(5000);
    if (bytes) {
        char *room = store.latin1InsertionRoom(4, run.size());
        for (qsizetype i = 0; i < run.size(); ++i)
            room[i] = char(run.at(i).unicode());
        store.insert(4, QLatin1StringView(room, run.size()));
    } else {
        QChar *room = store.insertionRoom(4, run.size());
        std::copy(run.begin(), run.end(), room);
        store.insert(4, QStringView(room, run.size()));
    }
    QCOMPARE(store.isLatin1(), !wideBefore && bytes);
    compareWith(store, head + run + QStringLiteral("tail"));
}

void TestTextStore::searchesAcrossTheGap_data()
{
    QTest::addColumn<qsizetype>("gapAt");
    QTest::addColumn<bool>("wide");
    for (const bool wide : { false, true }) {
        const char *form = wide ? "UTF-16" : "bytes";
        QTest::addRow("%s, gap at the start", form) << qsizetype(0) << wide;
        QTest::addRow("%s, gap before the first hit", form) << qsizetype(3) << wide;
        QTest::addRow("%s, gap between hits", form) << qsizetype(9) << wide;
        QTest::addRow("%s, gap after the last hit", form) << qsizetype(20) << wide;
    }
}

void TestTextStore::searchesAcrossTheGap()
{
    QFETCH(const qsizetype, gapAt);
    QFETCH(const bool, wide);
    const QString text = QStringLiteral("abc\ndefgh\nijk\nlmnopqrs");
    TextStore store;
    store.insert(0, text);
    if (wide) {
        // The same text in UTF-16: a wider character in and out again.
        store.insert(0, u"\u0100");
        store.remove(0, 1);
        QVERIFY(!store.isLatin1());
    }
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
            // Not a line end: a character whose low byte is one.
            QCOMPARE(store.indexOf(u'\u010A', from, to), qsizetype(-1));
            QCOMPARE(store.lastIndexOf(u'\u010A', from, to), qsizetype(-1));
        }
    }
}

void TestTextStore::keepsOneBlockInBytes_data()
{
    // The text to start with, where the last edit left the gap, where the new text goes and how
    // (inserted, or written one byte each in room for the given block), and whether the text is
    // held one byte a character after it.
    QTest::addColumn<QString>("initial");
    QTest::addColumn<qsizetype>("gapAt");
    QTest::addColumn<qsizetype>("insertAt");
    QTest::addColumn<QString>("added");
    QTest::addColumn<int>("roomBlock"); // 0: inserted as UTF-16, -1: as Latin-1
    QTest::addColumn<bool>("oneByte");
    // Both ends of the block, the first byte from 0x80 and the last.
    const QString cyrillic =
            QStringLiteral("\u0430\u0431\u0432\nabc\u0400de\u047F\nfgh\u0451ijklmnop\u043A"
                           "\u0430\u0440\u0442qrstuvwxyz01");
    const QString ascii = QStringLiteral("abc\ndefgh\nijk\nlmnopqrstuvwxyz0123456789!");
    const QString latin1 =
            QStringLiteral("abc\u00E9\ndefgh\u00FF\nijk\nlmnopqrs\u0080tuvwxyz01234567");
    const QString more = QStringLiteral("\u0436\u0401x\u044F");
    QTest::newRow("Cyrillic at the start, the gap at the end")
            << cyrillic << qsizetype(40) << qsizetype(0) << more << 0 << true;
    QTest::newRow("Cyrillic in the middle, the gap before it")
            << cyrillic << qsizetype(3) << qsizetype(20) << more << 0 << true;
    QTest::newRow("Cyrillic at the end, the gap at the start")
            << cyrillic << qsizetype(0) << qsizetype(40) << more << 0 << true;
    QTest::newRow("Cyrillic in the gap")
            << cyrillic << qsizetype(17) << qsizetype(17) << more << 0 << true;
    QTest::newRow("Cyrillic written in its room, in the gap")
            << cyrillic << qsizetype(12) << qsizetype(12) << more << 0x400 << true;
    QTest::newRow("Cyrillic written in its room, the gap after it")
            << cyrillic << qsizetype(30) << qsizetype(5) << more << 0x400 << true;
    QTest::newRow("Cyrillic into ASCII")
            << ascii << qsizetype(9) << qsizetype(20) << more << 0 << true;
    QTest::newRow("Cyrillic written into ASCII")
            << ascii << qsizetype(33) << qsizetype(2) << more << 0x400 << true;
    // Characters outside the block: the text turns into UTF-16, exact.
    QTest::newRow("U+0480, the next block, at the start")
            << cyrillic << qsizetype(40) << qsizetype(0) << QStringLiteral("\u0480") << 0 << false;
    QTest::newRow("Latin-1 in the middle")
            << cyrillic << qsizetype(3) << qsizetype(20) << QStringLiteral("\u00E9") << 0 << false;
    QTest::newRow("Greek at the end") << cyrillic << qsizetype(0) << qsizetype(40)
                                      << QStringLiteral("\u03B1x\u0430") << 0 << false;
    QTest::newRow("a line separator in the gap")
            << cyrillic << qsizetype(17) << qsizetype(17) << QStringLiteral("\u2028") << 0 << false;
    QTest::newRow("a surrogate pair in the middle") << cyrillic << qsizetype(33) << qsizetype(20)
                                                    << QStringLiteral("\U0001F600") << 0 << false;
    QTest::newRow("Latin-1 written in its room")
            << cyrillic << qsizetype(5) << qsizetype(30) << QStringLiteral("\u00E9\u00FFz") << 0x80
            << false;
    QTest::newRow("Greek written in its room") << cyrillic << qsizetype(30) << qsizetype(5)
                                               << QStringLiteral("\u03B1\u03C9") << 0x380 << false;
    QTest::newRow("ASCII inserted as Latin-1")
            << cyrillic << qsizetype(20) << qsizetype(8) << QStringLiteral("abc") << -1 << true;
    QTest::newRow("Latin-1 inserted as Latin-1") << cyrillic << qsizetype(20) << qsizetype(8)
                                                 << QStringLiteral("\u00E9\u00FF") << -1 << false;
    QTest::newRow("Cyrillic into Latin-1")
            << latin1 << qsizetype(3) << qsizetype(20) << more << 0 << false;
    QTest::newRow("Cyrillic written into Latin-1")
            << latin1 << qsizetype(20) << qsizetype(3) << more << 0x400 << false;
}

// Text whose characters beyond ASCII lie in one block of 128 is held a byte each and reads
// back exact, in every way, on either side of the gap; a character from outside the block
// turns it into UTF-16 just as exact.
void TestTextStore::keepsOneBlockInBytes()
{
    QFETCH(const QString, initial);
    QFETCH(const qsizetype, gapAt);
    QFETCH(const qsizetype, insertAt);
    QFETCH(const QString, added);
    QFETCH(const int, roomBlock);
    QFETCH(const bool, oneByte);
    QCOMPARE(initial.size(), qsizetype(40));
    TextStore store;
    store.insert(0, initial);
    store.insert(gapAt, u"X");
    store.remove(gapAt, 1);
    QVERIFY(store.isOneByte() || std::all_of(initial.cbegin(), initial.cend(), [](QChar c) {
                return c.unicode() < 0x100;
            }));
    compareWith(store, initial);

    const QByteArray latin1 = added.toLatin1();
    if (roomBlock < 0) {
        store.insert(insertAt, QLatin1StringView(latin1));
    } else if (roomBlock != 0) {
        char *room = store.latin1InsertionRoom(insertAt, added.size(), char16_t(roomBlock));
        for (qsizetype i = 0; i < added.size(); ++i) {
            const char16_t c = added.at(i).unicode();
            room[i] = char(c < 0x80 ? c : c - roomBlock + 0x80);
        }
        store.insert(insertAt, QLatin1StringView(room, added.size()));
    } else {
        store.insert(insertAt, added);
    }
    QString reference = initial;
    reference.insert(insertAt, added);
    QCOMPARE(store.isOneByte(), oneByte);
    QCOMPARE(store.block(), oneByte ? char16_t(0x400) : TextStore::needsUtf16);
    compareWith(store, reference);

    // Searches across the gap, for characters in the block and for those whose low byte they
    // share in other blocks, which bytes must not be taken for.
    for (const char16_t ch : { u'\n', u'\u0430', u'\u0400', u'\u047F', u'\u0080', u'\u00B0',
                               u'\u0380', u'\u2028', u'\u00E9', u'\u03B1', u'\u0130' }) {
        QCOMPARE(store.indexOf(ch, 0, store.size()), reference.indexOf(QChar(ch)));
        QCOMPARE(store.lastIndexOf(ch, 0, store.size()), reference.lastIndexOf(QChar(ch)));
        const qsizetype within = reference.mid(10, 20).indexOf(QChar(ch));
        QCOMPARE(store.indexOf(ch, 10, 30), within < 0 ? -1 : 10 + within);
    }

    // Edits after it, on either side: removals, and Cyrillic again.
    const qsizetype after = insertAt + added.size();
    const qsizetype removed = std::min<qsizetype>(3, reference.size() - after);
    store.remove(after, removed);
    reference.remove(after, removed);
    store.remove(0, 2);
    reference.remove(0, 2);
    store.insert(reference.size(), u"\u0447z");
    reference.append(u"\u0447z");
    QCOMPARE(store.isOneByte(), oneByte);
    compareWith(store, reference);
}

// Emptied, the text takes whichever block comes next; until then it keeps the one it had, even
// once no character of it is left.
void TestTextStore::forgetsTheBlockOnceEmpty()
{
    TextStore store;
    store.insert(0, u"ab\u0430");
    QCOMPARE(store.block(), char16_t(0x400));
    QVERIFY(!store.isLatin1());
    store.remove(2, 1);
    store.insert(2, u"\u03B1");
    QVERIFY(!store.isOneByte());
    QCOMPARE(store.text(), QStringLiteral("ab\u03B1"));

    store.clear();
    store.insert(0, u"\u03B1b");
    QCOMPARE(store.block(), char16_t(0x380));
    store.remove(0, 2);
    store.insert(0, u"\u0436");
    QCOMPARE(store.block(), char16_t(0x400));
    QCOMPARE(store.text(), QStringLiteral("\u0436"));
    store.remove(0, 1);
    store.insert(0, u"\u00E9");
    QVERIFY(store.isLatin1());
    QCOMPARE(store.text(), QStringLiteral("\u00E9"));
}

QTEST_GUILESS_MAIN(TestTextStore)
#include "tst_textstore.moc"
