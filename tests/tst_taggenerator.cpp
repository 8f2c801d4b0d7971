// SPDX-License-Identifier: MIT
#include "imagelisting.h"
#include "taggenerator.h"

#include <QTest>

using namespace tagwell;

namespace {

QString tag(const QString &source, bool withBreak)
{
    return QStringLiteral("<IMG SRC=\"") + source + (withBreak ? "\" > <BR> " : "\" > ");
}

QStringList numberedNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QStringLiteral("p%1.gif").arg(i));
    return names;
}

} // namespace

class TestTagGenerator : public QObject
{
    Q_OBJECT

private slots:
    void workedExample();
    void breakPlacement_data();
    void breakPlacement();
    void locationIsVerbatim_data();
    void locationIsVerbatim();
    void emptyListWritesNothing();
    void nameEncoding_data();
    void nameEncoding();
};

void TestTagGenerator::workedExample()
{
    const QString code = generateTags({ "a.gif", "b.gif", "c.gif" }, u"img/", 2);
    QCOMPARE(code,
             QStringLiteral("<IMG SRC=\"img/a.gif\" > <IMG SRC=\"img/b.gif\" > <BR> "
                            "<IMG SRC=\"img/c.gif\" > "));
    QCOMPARE(code.size(), 74);
}

void TestTagGenerator::breakPlacement_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("breakNumber");
    QTest::addColumn<QList<int>>("breakImages"); // counted from 1

    QTest::newRow("0: no breaks") << 5 << 0 << QList<int>();
    QTest::newRow("1: every image") << 4 << 1 << QList<int>{ 1, 2, 3, 4 };
    QTest::newRow("3 with 7 images") << 7 << 3 << QList<int>{ 3, 6 };
    QTest::newRow("3 with 6 images: the last one too") << 6 << 3 << QList<int>{ 3, 6 };
    QTest::newRow("more than the images") << 4 << 5 << QList<int>();
    QTest::newRow("negative: every image") << 3 << -2 << QList<int>{ 1, 2, 3 };
    QTest::newRow("largest") << 3 << 32767 << QList<int>();
}

void TestTagGenerator::breakPlacement()
{
    QFETCH(int, count);
    QFETCH(int, breakNumber);
    QFETCH(QList<int>, breakImages);

    const QStringList names = numberedNames(count);
    QString expected;
    for (int i = 0; i < count; ++i)
        expected += tag(names[i], breakImages.contains(i + 1));
    QCOMPARE(generateTags(names, u"", qint16(breakNumber)), expected);
}

void TestTagGenerator::locationIsVerbatim_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("source");

    QTest::newRow("empty: the bare name") << ""
                                          << "a.gif";
    QTest::newRow("no trailing slash: joined directly") << "images"
                                                        << "imagesa.gif";
    QTest::newRow("folder") << "images/animals/"
                            << "images/animals/a.gif";
    QTest::newRow("quotes, blanks and backslashes unchanged") << "C:\\my \"pics\"/ & #"
                                                              << "C:\\my \"pics\"/ & #a.gif";
}

void TestTagGenerator::locationIsVerbatim()
{
    QFETCH(QString, location);
    QFETCH(QString, source);
    QCOMPARE(generateTags({ "a.gif" }, location, 0), tag(source, false));
}

void TestTagGenerator::emptyListWritesNothing()
{
    QCOMPARE(generateTags({}, u"img/", 1), QString());
}

void TestTagGenerator::nameEncoding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("encoded");

    QTest::newRow("plain") << "a.gif"
                           << "a.gif";
    QTest::newRow("blank and non-ASCII kept") << "my pic \u00E9\u4E2D\U0001F600.gif"
                                              << "my pic \u00E9\u4E2D\U0001F600.gif";
    QTest::newRow("other ASCII punctuation kept") << "a!$'()*+,;=@[]^_`{|}~-.gif"
                                                  << "a!$'()*+,;=@[]^_`{|}~-.gif";
    QTest::newRow("attribute injection") << "x\" onerror=\"alert(1)\".gif"
                                         << "x%22 onerror=%22alert(1)%22.gif";
    QTest::newRow("entity") << "a&copy.gif"
                            << "a&amp;copy.gif";
    QTest::newRow("fragment") << "c#1.gif"
                              << "c%231.gif";
    QTest::newRow("query") << "q?.gif"
                           << "q%3F.gif";
    QTest::newRow("backslash") << "back\\slash.gif"
                               << "back%5Cslash.gif";
    QTest::newRow("scheme-like colon") << "img-09:10.gif"
                                       << "img-09%3A10.gif";
    QTest::newRow("percent") << "100%25.gif"
                             << "100%2525.gif";
    QTest::newRow("control characters") << "a\tb\nc\x1F\x7F.gif"
                                        << "a%09b%0Ac%1F%7F.gif";
    QTest::newRow("bytes that are not UTF-8") << decodeFileName("a\xE9\xFF.gif") << "a%E9%FF.gif";
    QTest::newRow("letter whose low surrogate looks like an escaped byte")
            << QString::fromUcs4(U"\U00072CB2.gif") << QString::fromUcs4(U"\U00072CB2.gif");
    QTest::newRow("escaped byte right after a letter outside the BMP")
            << decodeFileName("\xF0\x9F\x90\x88\xB2.gif")
            << QString::fromUcs4(U"\U0001F408") + "%B2.gif";
    QTest::newRow("replacement character is a real letter") << "a\uFFFD.gif"
                                                            << "a\uFFFD.gif";
}

void TestTagGenerator::nameEncoding()
{
    QFETCH(QString, name);
    QFETCH(QString, encoded);
    QCOMPARE(encodeFileName(name), encoded);
    QCOMPARE(generateTags({ name }, u"x/", 1), tag("x/" + encoded, true));
}

QTEST_GUILESS_MAIN(TestTagGenerator)
#include "tst_taggenerator.moc"
