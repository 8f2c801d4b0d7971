// SPDX-License-Identifier: MIT
#include "filename.h"
#include "namelist.h"

#include <QTest>

using tagwell::decodeFileName;
using tagwell::NameList;

// Checks that NameList gives back file names byte for byte, and as the text decodeFileName makes
// of them, whatever bytes they hold. Names go in one at a time as bytes or together as texts, and
// come out by index, through the iterators and through a reused scratch string, so that these ways
// are held against one another. Equality, hashing, copying and a long list are covered too. Each
// test builds its own lists, so the tests don't depend on their order.
class TestNameList : public QObject
{
    Q_OBJECT

private slots:
    void emptyList();
    void keepsEveryByte_data();
    void keepsEveryByte();
    void scratchTextFollowsEachName();
    void fromTexts();
    void sameBytesCutOtherwiseDiffer();
    void copiesStayApart();
    void manyNames();
};

void TestNameList::emptyList()
{
    const NameList names;
    QCOMPARE(names.size(), 0);
    QVERIFY(names.isEmpty());
    QVERIFY(names.begin() == names.end());
    QCOMPARE(names.indexOf("a.gif"), -1);
    // An empty name is not found in an empty list, though it counts as a name once it has been
    // appended.
    QCOMPARE(names.indexOf(""), -1);
    QVERIFY(names == NameList(QStringList()));
}

void TestNameList::keepsEveryByte_data()
{
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("ASCII") << QByteArray("picture 0000001.gif");
    QTest::newRow("Cyrillic") << QByteArray("\xD0\xBA\xD0\xB0\xD1\x80.gif");
    QTest::newRow("outside the BMP") << QByteArray("\xF0\x9F\x98\x80.gif");
    QTest::newRow("not UTF-8") << QByteArray("caf\xE9\xFF\x80.gif");
    QTest::newRow("a surrogate's WTF-8 form") << QByteArray("x\xED\xA0\x80.gif");
    // The literal is split because a hex escape takes in all hex digits that follow, and the "a"
    // of the name would be one of them.
    QTest::newRow("leading U+FEFF") << QByteArray("\xEF\xBB\xBF"
                                                  "a.gif");
    QTest::newRow("CR, LF and tab") << QByteArray("a\r\nb\tc.gif");
    // The length is given because the constructor would otherwise stop at the NUL: three bytes and
    // ".gif" make 7.
    QTest::newRow("NUL") << QByteArray("a\0b.gif", 7);
    // 251 bytes and the four of ".gif" make 255, the longest name many file systems take.
    QTest::newRow("255 bytes") << QByteArray(251, '\xE9') + ".gif";
}

// Each name among others, first, in the middle and last, comes back byte for byte, and its text is
// the codec's.
void TestNameList::keepsEveryByte()
{
    QFETCH(QByteArray, name);
    const QByteArray other = "other.gif";
    for (qsizetype at = 0; at < 3; ++at) {
        NameList names;
        // With `at` 1 the list is "other.gif0", the name, "other.gif2". The neighbours differ from
        // the name, so indexOf can only answer `at`.
        for (qsizetype i = 0; i < 3; ++i)
            names.append(i == at ? name : other + QByteArray::number(i));
        QCOMPARE(names.size(), 3);
        QCOMPARE(names.bytes(at), name);
        QCOMPARE(names.text(at), decodeFileName(name));
        QString scratch;
        QCOMPARE(names.text(at, scratch), decodeFileName(name));
        QCOMPARE(*std::next(names.begin(), at), decodeFileName(name));
        QCOMPARE(names.indexOf(name), at);
        QCOMPARE(tagwell::fileNameBytes(names.text(at)), name);
    }
}

// The scratch text is written anew for every name, long and short, without its old tail.
void TestNameList::scratchTextFollowsEachName()
{
    // Going forwards, "b.gif" follows a name of 204 bytes and the empty name follows "b.gif", so
    // leftovers of a longer text would show.
    const QList<QByteArray> bytes{ "a.gif", QByteArray(200, 'x') + ".gif",          "b.gif",
                                   "",      "\xF0\x9F\x98\x80\xF0\x9F\x98\x80.gif", "caf\xE9.gif" };
    NameList names;
    for (const QByteArray &name : bytes)
        names.append(name);
    QString scratch;
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(names.text(i, scratch), decodeFileName(bytes[i]));
    // Backwards, so that each name follows a longer one.
    for (qsizetype i = names.size() - 1; i >= 0; --i)
        QCOMPARE(names.text(i, scratch), decodeFileName(bytes[i]));
}

// Texts that came from the codec give their bytes, and come back as they were.
void TestNameList::fromTexts()
{
    // The second text stands for a byte that is not UTF-8, the third begins with U+FEFF and the
    // fourth has a character of two UTF-16 units; none may be lost on the way through bytes.
    const QStringList texts{ "a.gif", decodeFileName("q\xFF.gif"),
                             decodeFileName("\xEF\xBB\xBF"
                                            "b.gif"),
                             QStringLiteral("\U0001F600\t.gif") };
    const NameList names(texts);
    QCOMPARE(QStringList(names.begin(), names.end()), texts);
    QCOMPARE(names.bytes(1), QByteArray("q\xFF.gif"));
    QVERIFY(names == NameList({ texts[0], texts[1], texts[2], texts[3] }));
}

void TestNameList::sameBytesCutOtherwiseDiffer()
{
    // Both lists join up to "abc.gif" and differ only in where the first name ends, after two
    // bytes or after one. Equality and hash must therefore take in the cuts as well as the bytes.
    const NameList one{ "ab", "c.gif" };
    const NameList other{ "a", "bc.gif" };
    QVERIFY(one != other);
    // Hashes are comparable only under the same seed, so every call here passes 1.
    QVERIFY(qHash(one, 1) != qHash(other, 1));
    QVERIFY(one == NameList({ "ab", "c.gif" }));
    QCOMPARE(qHash(one, 1), qHash(NameList({ "ab", "c.gif" }), 1));
    // An empty name at the end is a name.
    NameList longer = one;
    // This adds a name but no bytes, so only the number of names tells the two lists apart.
    longer.append("");
    QVERIFY(longer != one);
    QCOMPARE(longer.size(), 3);
    QCOMPARE(longer.bytes(2), QByteArrayView(""));
}

void TestNameList::copiesStayApart()
{
    NameList names{ "a.gif", "b.gif" };
    const NameList copy = names;
    QVERIFY(copy == names);
    // Appending to the original after the copy was taken would show in the copy if the two still
    // shared their contents.
    names.append("c.gif");
    QCOMPARE(copy.size(), 2);
    QCOMPARE(copy.bytes(1), QByteArray("b.gif"));
    QCOMPARE(names.bytes(2), QByteArray("c.gif"));
    QVERIFY(copy != names);
}

void TestNameList::manyNames()
{
    constexpr qsizetype count = 300000;
    NameList names;
    names.reserve(count, count * 20);
    for (qsizetype i = 0; i < count; ++i)
        names.append(QByteArray::number(i).rightJustified(7, '0') + ".gif");
    QCOMPARE(names.size(), count);
    qsizetype seen = 0;
    QString scratch;
    for (const QString &name : names) {
        // Each name spells its own index, 42 being "0000042.gif", so the expected text is worked
        // out from `seen` and a skipped or repeated name is caught at once.
        if (name != QString::number(seen).rightJustified(7, u'0') + ".gif")
            QFAIL(qPrintable("name " + QString::number(seen) + " reads " + name));
        QCOMPARE(names.text(seen, scratch), name);
        ++seen;
    }
    // Catches an iteration that ends early, which the checks inside the loop can't notice.
    QCOMPARE(seen, count);
    QCOMPARE(names.indexOf("0299999.gif"), count - 1);
}

QTEST_GUILESS_MAIN(TestNameList)

#include "tst_namelist.moc"
