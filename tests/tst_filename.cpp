// SPDX-License-Identifier: MIT
#include "filename.h"

#include <QTest>

using namespace tagwell;

// Covers how a file name moves between its forms. decodeFileName() turns bytes into a QString in
// which an undecodable byte becomes one lone low surrogate, and fileNameBytes() turns that back.
// From the string come the display form, the encoded form for a tag, which decodeTagSource() reads
// back to bytes, and the printable form with backslash escapes. Most tests are tables, and none
// needs files or a window.
class TestFileName : public QObject
{
    Q_OBJECT

private slots:
    void undecodableBytesAreKept();
    void twoByteLettersWhereverTheRunBreaks_data();
    void twoByteLettersWhereverTheRunBreaks();
    void bytesSurviveTheRoundTrip_data();
    void bytesSurviveTheRoundTrip();
    void displayNameHidesEscapes();
    void nameEncoding_data();
    void nameEncoding();
    void hiddenCharactersAreTheUnicodeCategories();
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
    // A byte b that cannot be decoded is kept as the unit 0xDC00 + b, so E9 becomes U+DCE9. Such
    // bytes run from 80 to FF, giving DC80 to DCFF, and a low surrogate standing alone never
    // occurs in well-formed UTF-16, so it cannot be confused with a letter.
    const auto escape = [](char16_t byte) { return QChar(char16_t(0xDC00 + byte)); };
    const QString expected = QString("a") + escape(0xE9) + "b" + escape(0xE2) + escape(0x82) + "c"
            + escape(0xC0) + escape(0xAF) + "d" + escape(0xED) + escape(0xB2) + escape(0x80)
            + ".gif";
    QCOMPARE(decoded, expected);
    // Three bytes: letters from E0 A0 on and up to ED 9F; the overlong form and the surrogates
    // between them escaped byte by byte.
    QCOMPARE(decodeFileName("\xE0\xA4\x85\xED\x9F\xBF\xE6\x97\xA5\xEF\xBF\xBD"),
             QStringLiteral("\u0905\uD7FF\u65E5\uFFFD"));
    // E0 80 AF is a slash stretched to three bytes, and ED A0 80 would be U+D800. Accepting either
    // would break the way back to bytes, since a proper encoder never writes them so.
    QCOMPARE(decodeFileName("\xE0\x80\xAF\xED\xA0\x80"),
             QString() + escape(0xE0) + escape(0x80) + escape(0xAF) + escape(0xED) + escape(0xA0)
                     + escape(0x80));
    // Index 1 is the unit after the letter a, which holds the escaped E9. An ordinary letter gives
    // -1, as the next check shows with U+00E9, whose value is the same as the byte's.
    QCOMPARE(escapedByte(decoded, 1), 0xE9);
    QCOMPARE(escapedByte(u"\u00E9", 0), -1);
    // U+72CB2 is written with the low surrogate U+DCB2: a letter, not an escaped byte.
    const QString pair = decodeFileName("\xF1\xB2\xB2\xB2");
    // The code point minus 0x10000 is 0x62CB2, whose low ten bits are 0xB2, so the second unit is
    // DCB2, exactly what byte B2 would be escaped to. Only the high surrogate before it tells the
    // two apart, so escapedByte() has to look at the preceding unit.
    QCOMPARE(pair, QString::fromUcs4(U"\U00072CB2"));
    QCOMPARE(escapedByte(pair, 1), -1);
}

void TestFileName::twoByteLettersWhereverTheRunBreaks_data()
{
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("spoilt"); // the letter whose bytes are spoilt, -1 for none
    QTest::addColumn<QString>("how");

    // The lengths lie around multiples of eight, such as 7, 8 and 9, so that a decoder working in
    // blocks meets runs that end just before, at and just after a block.
    for (const int letters : { 7, 8, 9, 16, 19 })
        QTest::addRow("%d letters", letters) << letters << -1 << "";
    // Letters decoded many at a time must still stop at the one that is not a letter, wherever
    // it lies among them.
    for (const int at : { 0, 3, 7, 8, 11 }) {
        // Every way of spoiling a letter is tried at each of the five places, always in a run of
        // 12, which gives 20 rows.
        for (const char *how : { "overlong", "no continuation", "three-byte lead", "cut off" })
            QTest::addRow("%s at letter %d", how, at) << 12 << at << QString(how);
    }
}

// Runs of two-byte letters (Cyrillic here, and the first and last such code points) decode to
// their code points; a spoilt pair among them is escaped byte by byte and the rest still decode.
void TestFileName::twoByteLettersWhereverTheRunBreaks()
{
    QFETCH(int, letters);
    QFETCH(int, spoilt);
    QFETCH(QString, how);
    // The parameter is unsigned on purpose: a plain char may be signed, and a byte such as C1
    // would then be a negative number and give the wrong unit.
    const auto escape = [](uchar byte) { return QChar(char16_t(0xDC00 + byte)); };
    // One ASCII character comes first, so the run of two-byte letters begins at an odd offset. The
    // loop then builds the bytes and the text expected from them side by side.
    QByteArray bytes = "x";
    QString expected = "x";
    for (int k = 0; k < letters; ++k) {
        // U+0080 and U+07FF, the ends of the two-byte range, among Cyrillic letters.
        const char16_t letter = k == 1 ? 0x80 : k == 5 ? 0x7FF : char16_t(0x430 + k);
        // A two-byte letter splits into five high and six low bits. U+0430 gives C0 | 10 = D0 and
        // 80 | 30 = B0 in hex, U+0080 gives C2 80 and U+07FF gives DF BF.
        const uchar lead = uchar(0xC0 | (letter >> 6));
        const uchar continuation = uchar(0x80 | (letter & 0x3F));
        if (k != spoilt) {
            bytes.append(char(lead)).append(char(continuation));
            expected.append(QChar(letter));
        } else if (how == "overlong") {
            // C1 could only introduce code points below U+0080, which take one byte, so it is
            // never a valid lead. The continuation byte after it has nothing to continue and is
            // escaped as well.
            bytes.append('\xC1').append(char(continuation));
            expected.append(escape(0xC1)).append(escape(continuation));
        } else if (how == "no continuation") {
            // Only the lead is escaped. The y after it is a letter of its own and must not be
            // swallowed with the broken pair.
            bytes.append(char(lead)).append('y');
            expected.append(escape(lead)).append(u'y');
        } else if (how == "three-byte lead") {
            // E3 asks for two continuation bytes but gets one; then comes the lead of the next
            // letter, or the end of the name at letter 11. Decoding has to pick up again at that
            // lead.
            bytes.append('\xE3').append(char(continuation));
            expected.append(escape(0xE3)).append(escape(continuation));
        } else {
            // The name ends in the middle of a letter, so no later letters are added. A decoder
            // that reads the second byte without checking the length would run past the end here.
            bytes.append(char(lead));
            expected.append(escape(lead));
            break;
        }
    }
    QCOMPARE(decodeFileName(bytes), expected);
    // Whatever was spoilt, the way back has to give the original bytes, escaped ones included.
    QCOMPARE(fileNameBytes(expected), bytes);
}

void TestFileName::displayNameHidesEscapes()
{
    // FF becomes U+FFFD, while C3 A9 right after it still decodes to its letter.
    QCOMPARE(displayFileName(decodeFileName("a\xFF\xC3\xA9.gif")),
             QStringLiteral("a\uFFFD\u00E9.gif"));
    // The second unit of this pair is DCB2, which looks like an escaped byte. Replacing it would
    // tear the letter apart, so the name has to come through unchanged.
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
    // The mark is not at the start of the name but is the first thing decoded after an escaped
    // byte. A decoder that begins afresh there must not drop it as a byte-order mark.
    QTest::newRow("U+FEFF after a byte that is not UTF-8") << QByteArray("c\xFF\xEF\xBB\xBF.gif");
    QTest::newRow("only U+FEFF") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("hidden characters") << QByteArray(" a\xE2\x80\xA8"
                                                     "b\xE2\x80\xAE"
                                                     "c\xC2\x85\xC2\xA0\xF3\xA0\x81\x81.gif");
    // E2 80 is the beginning of U+2028 and of several other hidden characters, but without the
    // third byte it is just two undecodable bytes.
    QTest::newRow("a hidden character cut off") << QByteArray("a\xE2\x80.gif");
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xE9");
    QTest::newRow("outside the BMP") << QByteArray("\xF0\x9F\x90\x88.gif");
    QTest::newRow("cut-off sequence at the end") << QByteArray("a\xE2\x82");
    // ED B2 80 would decode to U+DC80, the very unit that stands for the single byte 80. Taken as
    // a letter it would come back as one byte instead of three, so each of its bytes is escaped.
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xB2\x80");
    // In rising order no lead byte is followed by a continuation byte, so all 128 bytes are
    // escaped one by one. The lambda is called on the spot to build the value.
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
    // The second route goes through the encoded form. The optional keeps a refused source apart
    // from one that decodes to no bytes.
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
    // A raw double quote would end the attribute the name is written into and let the rest be read
    // as further attributes, so it becomes %22.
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
    // Text before a colon can be read as a URL scheme, and img-09 has the form of one, so the
    // colon is encoded.
    QTest::newRow("scheme-like colon") << "img-09:10.gif"
                                       << "img-09%3A10.gif";
    // The name really contains %25. Encoding its percent sign gives %2525, which decodes back to
    // %25; left alone it would come back as a bare percent sign.
    QTest::newRow("percent") << "100%25.gif"
                             << "100%2525.gif";
    QTest::newRow("control characters") << "a\tb\nc\x1F\x7F.gif"
                                        << "a%09b%0Ac%1F%7F.gif";
    // An escaped byte is written as that byte, %E9, and not as the UTF-8 of the surrogate that
    // carries it.
    QTest::newRow("bytes that are not UTF-8") << decodeFileName("a\xE9\xFF.gif") << "a%E9%FF.gif";
    QTest::newRow("U+FEFF at the start") << decodeFileName("\xEF\xBB\xBF"
                                                           "a.gif")
                                         << "%EF%BB%BFa.gif";
    QTest::newRow("U+FEFF after a byte that is not UTF-8")
            << decodeFileName("c\xFF\xEF\xBB\xBF.gif") << "c%FF%EF%BB%BF.gif";
    QTest::newRow("U+FEFF inside") << "a\uFEFFb.gif"
                                   << "a%EF%BB%BFb.gif";

    // What is not seen as itself: as the %XX of its UTF-8 bytes.
    QTest::newRow("line separator, which the clipboard makes a line feed") << "a\u2028b.gif"
                                                                           << "a%E2%80%A8b.gif";
    QTest::newRow("paragraph separator") << "a\u2029b.gif"
                                         << "a%E2%80%A9b.gif";
    // U+0085 is a decoded character, so it is written as its UTF-8 bytes C2 85. A lone byte 85
    // would instead be written %85, and the two stay distinct.
    QTest::newRow("C1 controls, NEL included") << QString("a") + QChar(0x85) + QChar(0x9B) + "b.gif"
                                               << "a%C2%85%C2%9Bb.gif";
    QTest::newRow("right-to-left override, which shows 'fig.exe' as 'exe.gif'")
            << "fig\u202Eexe.gif"
            << "fig%E2%80%AEexe.gif";
    QTest::newRow("embeddings, pop and the other override")
            << "\u202A\u202B\u202C\u202D.gif"
            << "%E2%80%AA%E2%80%AB%E2%80%AC%E2%80%AD.gif";
    QTest::newRow("isolates") << "\u2066\u2067\u2068\u2069.gif"
                              << "%E2%81%A6%E2%81%A7%E2%81%A8%E2%81%A9.gif";
    QTest::newRow("direction marks") << "\u200E\u200F\u061C.gif"
                                     << "%E2%80%8E%E2%80%8F%D8%9C.gif";
    QTest::newRow("zero-width characters") << "a\u200B\u200C\u200D\u2060b.gif"
                                           << "a%E2%80%8B%E2%80%8C%E2%80%8D%E2%81%A0b.gif";
    QTest::newRow("soft hyphen") << "soft\u00ADhyphen.gif"
                                 << "soft%C2%ADhyphen.gif";
    // A character outside the basic plane is two units in the string but one code point: U+1D173
    // becomes the four bytes F0 9D 85 B3, not two groups of three for its surrogates.
    QTest::newRow("other format characters, outside the BMP too")
            << QString::fromUcs4(U"a\uFFF9\U0001D173\U000E0041\U000E007F.gif")
            << "a%EF%BF%B9%F0%9D%85%B3%F3%A0%81%81%F3%A0%81%BF.gif";
    QTest::newRow("blanks other than U+0020")
            << "a\u00A0b\u2003c\u3000d\u202Fe\u205Ff\u1680.gif"
            << "a%C2%A0b%E2%80%83c%E3%80%80d%E2%80%AFe%E2%81%9Ff%E1%9A%80.gif";
    QTest::newRow("drawn as nothing: grapheme joiner, Hangul fillers, Khmer vowels")
            << "a\u034Fb\u3164c\uFFA0d\u115Fe\u17B4.gif"
            << "a%CD%8Fb%E3%85%A4c%EF%BE%A0d%E1%85%9Fe%E1%9E%B4.gif";
    QTest::newRow("blank at the start, which a browser strips") << " a.gif"
                                                                << "%20a.gif";
    // Once the first blank is written as %20 the text no longer starts with a blank, so the second
    // can stay as it is.
    QTest::newRow("blanks at the start: the first is enough") << "  a.gif"
                                                              << "%20 a.gif";
    QTest::newRow("only a blank") << " "
                                  << "%20";
    // FF and FE are escaped bytes around a decoded U+2028. All of it ends up as %XX by two
    // different rules, and the borders between them must not shift.
    QTest::newRow("hidden character next to escaped bytes")
            << decodeFileName("\xFF\xE2\x80\xA8\xFE") << "%FF%E2%80%A8%FE";

    // Seen as themselves, or as a box: left alone.
    QTest::newRow("combining mark and variation selector") << "e\u0301\u2764\uFE0F.gif"
                                                           << "e\u0301\u2764\uFE0F.gif";
    QTest::newRow("right-to-left letters") << "\u05D0\u05D1 \u0627.gif"
                                           << "\u05D0\u05D1 \u0627.gif";
    QTest::newRow("private use, noncharacter and unassigned")
            << QString::fromUcs4(U"\uE000\uFDD0\u0378\U0010FFFD.gif")
            << QString::fromUcs4(U"\uE000\uFDD0\u0378\U0010FFFD.gif");
    QTest::newRow("letter whose low surrogate looks like an escaped byte")
            << QString::fromUcs4(U"\U00072CB2.gif") << QString::fromUcs4(U"\U00072CB2.gif");
    // The units are D83D DC08 DCB2. The last follows a low surrogate that already belongs to a
    // pair, so it is an escaped byte and becomes %B2, while the first two remain a letter.
    QTest::newRow("escaped byte right after a letter outside the BMP")
            << decodeFileName("\xF0\x9F\x90\x88\xB2.gif")
            << QString::fromUcs4(U"\U0001F408") + "%B2.gif";
    // The encoder works on the decoded name and not on its display form, where U+FFFD could also
    // stand for an undecodable byte. Here it is a genuine character and is kept.
    QTest::newRow("replacement character is a real letter") << "a\uFFFD.gif"
                                                            << "a\uFFFD.gif";
}

// The encoded form can be had in four ways: as a string, as a length, written into a caller's
// buffer and appended as UTF-8. They have to agree for each row, since a buffer is sized by the
// length and filled by the writer.
void TestFileName::nameEncoding()
{
    QFETCH(QString, name);
    QFETCH(QString, encoded);
    QCOMPARE(encodeFileName(name), encoded);
    QCOMPARE(encodedFileNameLength(name), encoded.size());
    // The buffer has exactly the encoded length. The writer returns the position after its last
    // unit, so comparing it with the end of the buffer shows that it wrote neither fewer nor more.
    QString written(encoded.size(), u'-');
    QCOMPARE(writeEncodedFileName(written.data(), name), written.constData() + written.size());
    QCOMPARE(written, encoded);
    // The text already in the array must survive, which shows that the function appends and does
    // not start over.
    QByteArray utf8("after ");
    appendEncodedFileNameUtf8(utf8, name);
    QCOMPARE(utf8, "after " + encoded.toUtf8());
    QCOMPARE(decodeTagSource(encoded), std::optional<QByteArray>(fileNameBytes(name)));
}

void TestFileName::hiddenCharactersAreTheUnicodeCategories()
{
    // Every code point above ASCII is encoded exactly when the toolkit's Unicode tables call it a
    // control, a format character, a separator or a blank, or it is one of the other characters
    // drawn as nothing (default ignorable, but for the variation selectors), in both forms.
    const auto drawnAsNothing = [](char32_t c) {
        // These are letters or marks by category, so the category test below does not catch them
        // and they have to be listed one by one. A character added to the encoder's own set needs
        // adding here too.
        return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5
                || c == 0x3164 || c == 0xFFA0;
    };
    QByteArray utf8;
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        // Surrogates are not characters, and some of them alone stand for escaped bytes, which
        // follow other rules.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QChar::Category category = QChar::category(c);
        const bool hidden = category == QChar::Other_Control || category == QChar::Other_Format
                || category == QChar::Separator_Space || category == QChar::Separator_Line
                || category == QChar::Separator_Paragraph || drawnAsNothing(c);
        // Not through fromUcs4(), which drops a leading U+FEFF.
        const bool pair = QChar::requiresSurrogates(c);
        const char16_t units[2] = { pair ? QChar::highSurrogate(c) : char16_t(c),
                                    pair ? QChar::lowSurrogate(c) : u'\0' };
        const QString name = QStringView(units, pair ? 2 : 1).toString();
        // One array serves over a million rounds. It has to be emptied each time because the
        // function below only appends.
        utf8.resize(0);
        appendEncodedFileNameUtf8(utf8, name);
        const QByteArray raw = name.toUtf8();
        // The length alone tells whether a character was encoded: it takes one or two units raw,
        // and at least six encoded, as in %C2%85. The raw bytes are all 80 or above, so
        // toPercentEncoding() turns each of them into %XX and gives the expected text. The first
        // mismatch ends the test.
        if ((encodedFileNameLength(name) != name.size()) != hidden
            || utf8 != (hidden ? raw.toPercentEncoding("", "", '%') : raw))
            QFAIL(qPrintable(QStringLiteral("U+%1 (category %2) is %3: %4")
                                     .arg(uint(c), 4, 16, QChar(u'0'))
                                     .arg(int(category))
                                     .arg(hidden ? "not encoded" : "encoded")
                                     .arg(QString::fromLatin1(utf8))));
    }
}

// Each source here is something encodeFileName() does not write. Refusing them gives every name a
// single spelling, so a source either leads back to exact bytes or is not taken for a name at all.
void TestFileName::tagSourceRefusesWhatNoNameHolds_data()
{
    QTest::addColumn<QString>("source");

    QTest::newRow("raw quote") << "a\"b";
    QTest::newRow("raw hash") << "a#b";
    QTest::newRow("raw colon") << "a:b";
    QTest::newRow("bare ampersand") << "a&b";
    QTest::newRow("cut-off percent") << "a%4";
    // The encoder writes upper-case digits, so %e9 would be a second spelling of %E9.
    QTest::newRow("lower-case hex") << "a%e9";
    QTest::newRow("control character") << "a\tb";
    // U+DCE9 stands for the byte E9, which has to appear as %E9 and not as the bare unit.
    QTest::newRow("lone surrogate") << QString(QChar(0xDCE9));
    QTest::newRow("raw line separator") << "a\u2028b";
    QTest::newRow("raw override") << "a\u202Eb";
    QTest::newRow("raw U+FEFF") << QString(QChar(0xFEFF)) + "a";
    QTest::newRow("raw no-break space") << "a\u00A0b";
    QTest::newRow("raw tag character") << QString::fromUcs4(U"a\U000E0041");
    // A blank is accepted further on in a name; at the start only %20 is.
    QTest::newRow("raw blank at the start") << " a";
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
    // Controls without a short letter form are written as a backslash, an x and two upper-case hex
    // digits.
    QTest::newRow("other C0 and DEL") << QString("a\x01") + QChar(0x7F) << "a\\x01\\x7F";
    QTest::newRow("C1 control") << QString("a") + QChar(0x9B) + "2J"
                                << "a\\x9B2J";
    // The undecodable byte E9 and a C1 control such as U+009B get the same kind of escape,
    // although one is a byte and the other a code point. This form is for reading and does not
    // lead back to the name.
    QTest::newRow("byte that is not UTF-8") << decodeFileName("caf\xE9") << "caf\\xE9";
#ifdef Q_OS_WIN
    // The separator, which no name holds: a path is shown as Windows shows it.
    QTest::newRow("backslashes kept") << "C:\\pics\\new"
                                      << "C:\\pics\\new";
#else
    // The name holds real backslashes followed by letters. Doubling them keeps the result apart
    // from a name with a line feed, which is shown with a single backslash and an n.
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

// Names are plain strings and bytes, so a core application object is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestFileName)
#include "tst_filename.moc"
