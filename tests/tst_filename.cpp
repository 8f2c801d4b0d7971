// SPDX-License-Identifier: MIT
#include "filename.h"

#include <QTest>

using namespace tagwell;

class TestFileName : public QObject
{
    Q_OBJECT

private slots:
    void undecodableBytesAreKept();
    void bytesSurviveTheRoundTrip_data();
    void bytesSurviveTheRoundTrip();
    void displayNameHidesEscapes();
    void nameEncoding_data();
    void nameEncoding();
    void tagSourceRefusesWhatNoNameHolds_data();
    void tagSourceRefusesWhatNoNameHolds();
    void printableFormEscapesControls_data();
    void printableFormEscapesControls();
};

void TestFileName::undecodableBytesAreKept()
{
    QCOMPARE(decodeFileName("plain.gif"), QStringLiteral("plain.gif"));
    QCOMPARE(decodeFileName("caf\xC3\xA9.gif"), QStringLiteral("caf\u00E9.gif"));

    // A Latin-1 byte, a cut-off sequence, an overlong form and an encoded surrogate.
    const QString decoded = decodeFileName("a\xE9"
                                           "b\xE2\x82"
                                           "c\xC0\xAF"
                                           "d\xED\xB2\x80.gif");
    const auto escape = [](char16_t byte) { return QChar(char16_t(0xDC00 + byte)); };
    const QString expected = QString("a") + escape(0xE9) + "b" + escape(0xE2) + escape(0x82) + "c"
            + escape(0xC0) + escape(0xAF) + "d" + escape(0xED) + escape(0xB2) + escape(0x80)
            + ".gif";
    QCOMPARE(decoded, expected);
    QCOMPARE(escapedByte(decoded, 1), 0xE9);
    QCOMPARE(escapedByte(u"\u00E9", 0), -1);
    // U+72CB2 is written with the low surrogate U+DCB2: a letter, not an escaped byte.
    const QString pair = decodeFileName("\xF1\xB2\xB2\xB2");
    QCOMPARE(pair, QString::fromUcs4(U"\U00072CB2"));
    QCOMPARE(escapedByte(pair, 1), -1);
}

void TestFileName::displayNameHidesEscapes()
{
    QCOMPARE(displayFileName(decodeFileName("a\xFF\xC3\xA9.gif")),
             QStringLiteral("a\uFFFD\u00E9.gif"));
    const QString pair = QString::fromUcs4(U"\U00072CB2.gif");
    QCOMPARE(displayFileName(pair), pair);
}

void TestFileName::bytesSurviveTheRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ASCII") << QByteArray("plain.gif");
    QTest::newRow("U+FEFF at the start") << QByteArray("\xEF\xBB\xBF"
                                                       "a.gif");
    QTest::newRow("U+FEFF in the middle") << QByteArray("a\xEF\xBB\xBF"
                                                        "b.gif");
    QTest::newRow("U+FEFF after a byte that is not UTF-8") << QByteArray("c\xFF\xEF\xBB\xBF.gif");
    QTest::newRow("only U+FEFF") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xE9");
    QTest::newRow("outside the BMP") << QByteArray("\xF0\x9F\x90\x88.gif");
    QTest::newRow("cut-off sequence at the end") << QByteArray("a\xE2\x82");
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xB2\x80");
    QTest::newRow("every byte from 0x80") << [] {
        QByteArray all;
        for (int b = 0x80; b < 0x100; ++b)
            all.append(char(b));
        return all;
    }();
}

void TestFileName::bytesSurviveTheRoundTrip()
{
    QFETCH(QByteArray, bytes);
    const QString name = decodeFileName(bytes);
    QCOMPARE(fileNameBytes(name), bytes);
    QCOMPARE(decodeTagSource(encodeFileName(name)), std::optional<QByteArray>(bytes));
}

void TestFileName::nameEncoding_data()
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
    QTest::newRow("U+FEFF at the start") << decodeFileName("\xEF\xBB\xBF"
                                                           "a.gif")
                                         << QStringLiteral("\uFEFFa.gif");
    QTest::newRow("U+FEFF after a byte that is not UTF-8")
            << decodeFileName("c\xFF\xEF\xBB\xBF.gif") << "c%FF\uFEFF.gif";
    QTest::newRow("letter whose low surrogate looks like an escaped byte")
            << QString::fromUcs4(U"\U00072CB2.gif") << QString::fromUcs4(U"\U00072CB2.gif");
    QTest::newRow("escaped byte right after a letter outside the BMP")
            << decodeFileName("\xF0\x9F\x90\x88\xB2.gif")
            << QString::fromUcs4(U"\U0001F408") + "%B2.gif";
    QTest::newRow("replacement character is a real letter") << "a\uFFFD.gif"
                                                            << "a\uFFFD.gif";
}

void TestFileName::nameEncoding()
{
    QFETCH(QString, name);
    QFETCH(QString, encoded);
    QCOMPARE(encodeFileName(name), encoded);
    QCOMPARE(encodedFileNameLength(name), encoded.size());
    QByteArray utf8("after ");
    appendEncodedFileNameUtf8(utf8, name);
    QCOMPARE(utf8, "after " + encoded.toUtf8());
    QCOMPARE(decodeTagSource(encoded), std::optional<QByteArray>(fileNameBytes(name)));
}

void TestFileName::tagSourceRefusesWhatNoNameHolds_data()
{
    QTest::addColumn<QString>("source");

    QTest::newRow("raw quote") << "a\"b";
    QTest::newRow("raw hash") << "a#b";
    QTest::newRow("raw colon") << "a:b";
    QTest::newRow("bare ampersand") << "a&b";
    QTest::newRow("cut-off percent") << "a%4";
    QTest::newRow("lower-case hex") << "a%e9";
    QTest::newRow("control character") << "a\tb";
    QTest::newRow("lone surrogate") << QString(QChar(0xDCE9));
}

void TestFileName::tagSourceRefusesWhatNoNameHolds()
{
    QFETCH(QString, source);
    QCOMPARE(decodeTagSource(source), std::nullopt);
}

void TestFileName::printableFormEscapesControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "/home/me/pics"
                           << "/home/me/pics";
    QTest::newRow("terminal escape") << "\x1B[31mred"
                                     << "\\e[31mred";
    QTest::newRow("forged line") << "a\nb\rc\td"
                                 << "a\\nb\\rc\\td";
    QTest::newRow("other C0 and DEL") << QString("a\x01") + QChar(0x7F) << "a\\x01\\x7F";
    QTest::newRow("C1 control") << QString("a") + QChar(0x9B) + "2J"
                                << "a\\x9B2J";
    QTest::newRow("byte that is not UTF-8") << decodeFileName("caf\xE9") << "caf\\xE9";
#ifdef Q_OS_WIN
    // The separator, which no name holds: a path is shown as Windows shows it.
    QTest::newRow("backslashes kept") << "C:\\pics\\new"
                                      << "C:\\pics\\new";
#else
    QTest::newRow("backslash doubled, so that no escape is forged") << "a\\nb\\x41"
                                                                    << "a\\\\nb\\\\x41";
#endif
    QTest::newRow("letters kept") << "\u00E9\u4E2D\U0001F600"
                                  << "\u00E9\u4E2D\U0001F600";
}

void TestFileName::printableFormEscapesControls()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(printableFileName(name), shown);
}

QTEST_GUILESS_MAIN(TestFileName)
#include "tst_filename.moc"
