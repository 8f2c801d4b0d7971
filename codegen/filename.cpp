// SPDX-License-Identifier: MIT
#include "filename.h"

#include "textscan.h"
#include "utf8.h"

#include <algorithm>
#include <type_traits>

#include <array>
#include <cstring>

#ifdef __SSE2__
# include <emmintrin.h>
#endif

namespace tagwell {

namespace {

constexpr char16_t firstEscape = 0xDC80;
constexpr QStringView hexDigits = u"0123456789ABCDEF";

// The code point of the valid UTF-8 sequence at the start of `bytes` and its length, or a length
// of 0 when it is not one.
struct Sequence
{
    char32_t value = 0;
    qsizetype length = 0;
};

Sequence validSequence(QByteArrayView bytes)
{
    const auto byte = [&](qsizetype i) { return static_cast<uchar>(bytes[i]); };
    const uchar lead = byte(0);
    qsizetype length = 0;
    char32_t min = 0;
    char32_t value = 0;
    if (lead < 0x80)
        return { lead, 1 };
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, min = 0x80, value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min = 0x800, value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min = 0x10000, value = lead & 0x07;
    } else {
        return {};
    }
    if (bytes.size() < length)
        return {};
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {};
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {};
    return { value, length };
}

// How an ASCII character of a file name is written in a URL: the characters that would end the
// attribute, start an entity or change which file the URL names are encoded. The one list of them.
enum class AsciiForm : uchar { Plain, Percent, Entity };

constexpr std::array<AsciiForm, 0x80> makeAsciiForms()
{
    std::array<AsciiForm, 0x80> forms{};
    for (int c = 0; c < 0x80; ++c) {
        const bool percent = c < 0x20 || c == 0x7F || c == '%' || c == '"' || c == '#' || c == '?'
                || c == ':' || c == '\\';
        forms[c] = c == '&' ? AsciiForm::Entity : percent ? AsciiForm::Percent : AsciiForm::Plain;
    }
    return forms;
}

constexpr std::array<AsciiForm, 0x80> asciiForms = makeAsciiForms();

// The characters above ASCII that are not seen as themselves: C1 controls, format characters
// (general category Cf: direction controls, zero-width characters, U+FEFF, the soft hyphen and
// the rest), blanks other than U+0020 (Zs), the line and paragraph separators, and the few other
// characters that Unicode says to draw as nothing (the combining grapheme joiner, the Hangul
// fillers and two Khmer vowels; not the variation selectors, which emoji need), as Unicode 14
// assigns them. Written raw in a tag, they would hide part of the name, reorder the text around
// it, or turn into a line break on the clipboard that a browser drops from the URL. The codec's
// test holds the list against the toolkit's own Unicode tables, so that a newer Unicode shows here.
struct CodePointRange
{
    char32_t first;
    char32_t last;
};

constexpr CodePointRange hiddenRanges[] = {
    { 0x0080, 0x00A0 },   { 0x00AD, 0x00AD },   { 0x034F, 0x034F },   { 0x0600, 0x0605 },
    { 0x061C, 0x061C },   { 0x06DD, 0x06DD },   { 0x070F, 0x070F },   { 0x0890, 0x0891 },
    { 0x08E2, 0x08E2 },   { 0x115F, 0x1160 },   { 0x1680, 0x1680 },   { 0x17B4, 0x17B5 },
    { 0x180E, 0x180E },   { 0x2000, 0x200F },   { 0x2028, 0x202F },   { 0x205F, 0x2064 },
    { 0x2066, 0x206F },   { 0x3000, 0x3000 },   { 0x3164, 0x3164 },   { 0xFEFF, 0xFEFF },
    { 0xFFA0, 0xFFA0 },   { 0xFFF9, 0xFFFB },   { 0x110BD, 0x110BD }, { 0x110CD, 0x110CD },
    { 0x13430, 0x13438 }, { 0x1BCA0, 0x1BCA3 }, { 0x1D173, 0x1D17A }, { 0xE0001, 0xE0001 },
    { 0xE0020, 0xE007F },
};

// The same set as a bit per code point, held only for the few blocks of 256 that hold any of
// them: one look-up for every character of a name, whatever its script.
class HiddenSet
{
public:
    constexpr HiddenSet()
    {
        for (const CodePointRange &range : hiddenRanges) {
            for (char32_t c = range.first; c <= range.last; ++c) {
                uchar &page = m_pageOf[c >> 8];
                if (page == 0)
                    page = ++m_pages;
                m_bits[page - 1][(c >> 6) & 3] |= quint64(1) << (c & 63);
            }
        }
    }

    [[nodiscard]] constexpr bool contains(char32_t c) const
    {
        const uchar page = m_pageOf[c >> 8];
        return page != 0 && ((m_bits[page - 1][(c >> 6) & 3] >> (c & 63)) & 1) != 0;
    }

private:
    static constexpr int maxPages = 20;
    std::array<uchar, 0x1100> m_pageOf{};
    std::array<std::array<quint64, 4>, maxPages> m_bits{};
    uchar m_pages = 0;
};

constexpr HiddenSet hiddenSet;

static_assert(hiddenSet.contains(0x2028) && hiddenSet.contains(0x202E) && hiddenSet.contains(0xA0)
              && hiddenSet.contains(0x3164) && !hiddenSet.contains(0xFE0F)
              && hiddenSet.contains(0xE007F) && !hiddenSet.contains(0xE9)
              && !hiddenSet.contains(0x4E2D) && !hiddenSet.contains(0x1F600));

// A blank that starts a name would be stripped from the URL by a browser when the File location
// is empty, so that the tag named another file.
bool isLeadingBlank(QStringView name, qsizetype i)
{
    return i == 0 && !name.isEmpty() && name[0] == u' ';
}

// How the characters of a file name at `i` are written in a URL, and how many code units they
// take (two for a surrogate pair). An empty text means they stand as they are. `scratch` holds a
// percent form built on the fly: up to four bytes of UTF-8, three characters each.
struct EncodedForm
{
    QStringView text;
    qsizetype units = 1;
};

QStringView percentForm(char16_t *scratch, const uchar *bytes, int count)
{
    for (int b = 0; b < count; ++b) {
        scratch[3 * b] = u'%';
        scratch[3 * b + 1] = hexDigits[bytes[b] >> 4].unicode();
        scratch[3 * b + 2] = hexDigits[bytes[b] & 0xF].unicode();
    }
    return QStringView(scratch, 3 * count);
}

// The UTF-8 bytes of `c` at `out`; gives how many.
int utf8Bytes(char32_t c, uchar *out)
{
    if (c < 0x80) {
        out[0] = uchar(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = uchar(0xC0 | (c >> 6));
        out[1] = uchar(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = uchar(0xE0 | (c >> 12));
        out[1] = uchar(0x80 | ((c >> 6) & 0x3F));
        out[2] = uchar(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = uchar(0xF0 | (c >> 18));
    out[1] = uchar(0x80 | ((c >> 12) & 0x3F));
    out[2] = uchar(0x80 | ((c >> 6) & 0x3F));
    out[3] = uchar(0x80 | (c & 0x3F));
    return 4;
}

EncodedForm encodedForm(QStringView name, qsizetype i, char16_t (&scratch)[12])
{
    const char16_t c = name[i].unicode();
    uchar bytes[4];
    if (c < 0x80) {
        if (asciiForms[c] == AsciiForm::Entity)
            return { u"&amp;" };
        if (asciiForms[c] == AsciiForm::Plain && !isLeadingBlank(name, i))
            return {};
        bytes[0] = uchar(c);
        return { percentForm(scratch, bytes, 1) };
    }
    if (const int byte = escapedByte(name, i); byte >= 0) {
        bytes[0] = uchar(byte);
        return { percentForm(scratch, bytes, 1) };
    }
    if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
        const char32_t u = QChar::surrogateToUcs4(c, name[i + 1].unicode());
        if (!hiddenSet.contains(u))
            return { {}, 2 };
        return { percentForm(scratch, bytes, utf8Bytes(u, bytes)), 2 };
    }
    // A lone surrogate that carries no byte is not in the set: it stands as it is, as text from
    // elsewhere may hold one.
    if (!hiddenSet.contains(c))
        return {};
    return { percentForm(scratch, bytes, utf8Bytes(c, bytes)) };
}

// Whether the code unit `c` at `i` stands for itself in a URL whatever is next to it: most of a
// name's, in any script, which are then copied without building their form.
bool standsForItself(char16_t c, qsizetype i)
{
    if (c < 0x80)
        return asciiForms[c] == AsciiForm::Plain && (i > 0 || c != u' ');
    return !QChar::isSurrogate(c) && !hiddenSet.contains(c);
}

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

} // namespace

char16_t *writeDecodedFileName(char16_t *out, QByteArrayView bytes)
{
    // Decoded by hand: Qt's UTF-8 decoders drop a leading byte-order mark, which is part of a name.
    const char *in = bytes.data();
    const char *const end = in + bytes.size();
    while (in != end) {
        // Runs of ASCII, most names, are widened sixteen bytes at a time.
#ifdef __SSE2__
        while (end - in >= 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
            if (_mm_movemask_epi8(chunk) != 0)
                break;
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(chunk, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(chunk, zero));
            in += 16;
            out += 16;
        }
#endif
        if (in == end)
            break;
        const uchar lead = static_cast<uchar>(*in);
        if (lead < 0x80) {
            *out++ = lead;
            ++in;
            continue;
        }
        // Two bytes, the letters of most alphabets, without the general check: a word of them
        // at a time, as a name's letters come together.
        const auto twoBytes = [&in, end] {
            const uchar first = static_cast<uchar>(*in);
            return first >= 0xC2 && first <= 0xDF && end - in >= 2
                    && (static_cast<uchar>(in[1]) & 0xC0) == 0x80;
        };
        if (twoBytes()) {
#ifdef __SSE2__
            // Eight letters of two bytes at a time: each pair read as a 16-bit word, lead byte
            // low, is 110xxxxx 10xxxxxx with a lead of at least C2 (else overlong).
            while (end - in >= 16) {
                const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
                const __m128i shape = _mm_cmpeq_epi16(_mm_and_si128(words, _mm_set1_epi16(0xC0E0)),
                                                      _mm_set1_epi16(short(0x80C0)));
                const __m128i overlong = _mm_cmpeq_epi16(
                        _mm_and_si128(words, _mm_set1_epi16(0x001E)), _mm_setzero_si128());
                if (_mm_movemask_epi8(_mm_andnot_si128(overlong, shape)) != 0xFFFF)
                    break;
                const __m128i high = _mm_slli_epi16(_mm_and_si128(words, _mm_set1_epi16(0x1F)), 6);
                const __m128i low = _mm_and_si128(_mm_srli_epi16(words, 8), _mm_set1_epi16(0x3F));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_or_si128(high, low));
                in += 16;
                out += 8;
            }
            if (in == end || !twoBytes())
                continue;
#endif
            do {
                *out++ = char16_t(((static_cast<uchar>(in[0]) & 0x1F) << 6)
                                  | (static_cast<uchar>(in[1]) & 0x3F));
                in += 2;
            } while (in != end && twoBytes());
            continue;
        }
        // Three bytes, the rest of the Basic Multilingual Plane (CJK among it): only E0 can be
        // overlong and only ED a surrogate, which the general check sorts out.
        if (lead >= 0xE1 && lead <= 0xEF && lead != 0xED && end - in >= 3
            && (static_cast<uchar>(in[1]) & 0xC0) == 0x80
            && (static_cast<uchar>(in[2]) & 0xC0) == 0x80) {
            *out++ = char16_t(((lead & 0x0F) << 12) | ((static_cast<uchar>(in[1]) & 0x3F) << 6)
                              | (static_cast<uchar>(in[2]) & 0x3F));
            in += 3;
            continue;
        }
        const Sequence sequence = validSequence(QByteArrayView(in, end));
        if (sequence.length == 0) {
            *out++ = firstEscape + (static_cast<uchar>(*in++) - 0x80);
        } else if (sequence.value < 0x10000) {
            *out++ = char16_t(sequence.value);
            in += sequence.length;
        } else {
            *out++ = QChar::highSurrogate(sequence.value);
            *out++ = QChar::lowSurrogate(sequence.value);
            in += sequence.length;
        }
    }
    return out;
}

QString decodeFileName(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *const begin = reinterpret_cast<char16_t *>(text.data());
    text.truncate(writeDecodedFileName(begin, bytes) - begin);
    return text;
}

QByteArray fileNameBytes(QStringView name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c < 0x80) {
            bytes.append(char(c));
        } else if (const int byte = escapedByte(name, i); byte >= 0) {
            bytes.append(char(byte));
        } else if (QChar::isHighSurrogate(c) && i + 1 < name.size()
                   && QChar::isLowSurrogate(name[i + 1].unicode())) {
            appendUtf8(bytes, QChar::surrogateToUcs4(c, name[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            appendUtf8(bytes, QChar::ReplacementCharacter);
        } else {
            appendUtf8(bytes, c);
        }
    }
    return bytes;
}

int escapedByte(QStringView text, qsizetype i)
{
    const char16_t u = text[i].unicode();
    if (u < firstEscape || u > firstEscape + 0x7F || (i > 0 && text[i - 1].isHighSurrogate()))
        return -1;
    return 0x80 + (u - firstEscape);
}

QString displayFileName(const QString &name)
{
    QString shown = name;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (escapedByte(name, i) >= 0)
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

QString printableFileName(QStringView name)
{
    QString shown;
    shown.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        int byte = escapedByte(name, i);
#ifdef Q_OS_WIN
        // The path separator there, in no name: shown as it is, as Windows shows a path.
        const bool escapesBackslash = false;
#else
        const bool escapesBackslash = true;
#endif
        if (byte < 0 && (c < 0x20 || (c >= 0x7F && c <= 0x9F) || (escapesBackslash && c == u'\\')))
            byte = c;
        if (byte < 0) {
            shown.append(QChar(c));
            continue;
        }
        switch (byte) {
        case 0x1B:
            shown.append(u"\\e");
            break;
        case u'\n':
            shown.append(u"\\n");
            break;
        case u'\t':
            shown.append(u"\\t");
            break;
        case u'\r':
            shown.append(u"\\r");
            break;
        case u'\\': // doubled, so that the escapes above cannot be forged by a name
            shown.append(u"\\\\");
            break;
        default:
            shown.append(u"\\x");
            shown.append(hexDigits[byte >> 4]);
            shown.append(hexDigits[byte & 0xF]);
        }
    }
    return shown;
}

qsizetype encodedFileNameLength(QStringView name)
{
    qsizetype length = 0;
    char16_t scratch[12];
    for (qsizetype i = 0; i < name.size();) {
        if (standsForItself(name[i].unicode(), i)) {
            ++length;
            ++i;
            continue;
        }
        const EncodedForm form = encodedForm(name, i, scratch);
        length += form.text.isEmpty() ? form.units : form.text.size();
        i += form.units;
    }
    return length;
}

void appendEncodedFileName(QString &out, QStringView name)
{
    char16_t scratch[12];
    qsizetype plainStart = 0;
    for (qsizetype i = 0; i < name.size();) {
        const EncodedForm form = encodedForm(name, i, scratch);
        i += form.units;
        if (form.text.isEmpty())
            continue;
        out.append(name.sliced(plainStart, i - form.units - plainStart));
        out.append(form.text);
        plainStart = i;
    }
    out.append(name.sliced(plainStart));
}

namespace {

// With `Out` char, a character from `block` on is written as one byte from 0x80 on.
template<typename Out>
Out *writeEncoded(Out *out, QStringView name, char16_t block = 0x80)
{
    char16_t scratch[12];
    qsizetype plainStart = 0;
    const auto put = [&](QStringView part) {
        if constexpr (std::is_same_v<Out, char>) {
            for (const QChar c : part)
                *out++ = char(c.unicode() < 0x80 ? c.unicode() : c.unicode() - block + 0x80);
        } else {
            std::copy(part.begin(), part.end(), out);
            out += part.size();
        }
    };
    for (qsizetype i = 0; i < name.size();) {
        if (standsForItself(name[i].unicode(), i)) {
            ++i;
            continue;
        }
        const EncodedForm form = encodedForm(name, i, scratch);
        i += form.units;
        if (form.text.isEmpty())
            continue;
        put(name.sliced(plainStart, i - form.units - plainStart));
        put(form.text);
        plainStart = i;
    }
    put(name.sliced(plainStart));
    return out;
}

} // namespace

QChar *writeEncodedFileName(QChar *out, QStringView name)
{
    return writeEncoded(out, name);
}

bool encodedFileNameIsLatin1(QStringView name)
{
    // Every character up to U+00FF is written as itself or in ASCII.
    if (textscan::isLatin1(name))
        return true;
    char16_t scratch[12];
    for (qsizetype i = 0; i < name.size();) {
        const EncodedForm form = encodedForm(name, i, scratch);
        if (form.text.isEmpty() && !textscan::isLatin1(name.sliced(i, form.units)))
            return false;
        i += form.units;
    }
    return true;
}

char *writeEncodedFileNameLatin1(char *out, QStringView name)
{
    Q_ASSERT(encodedFileNameIsLatin1(name));
    return writeEncoded(out, name);
}

char *writeEncodedFileNameInBlock(char *out, QStringView name, char16_t block)
{
    return writeEncoded(out, name, block);
}

void appendEncodedFileNameUtf8(QByteArray &out, QStringView name)
{
    // Written through a pointer into room reserved for the longest form: this runs once for
    // every name of a listing, and appending byte by byte would cost more than the rest.
    const qsizetype start = out.size();
    out.resize(start + maxEncodedUtf8PerCodeUnit * name.size());
    char *p = out.data() + start;
    const auto percent = [&p](int byte) {
        *p++ = '%';
        *p++ = char(hexDigits[byte >> 4].unicode());
        *p++ = char(hexDigits[byte & 0xF].unicode());
    };
    // A character that is not seen as itself: its UTF-8 bytes, percent-encoded.
    const auto percentUtf8 = [&percent](char32_t c) {
        uchar bytes[4];
        const int count = utf8Bytes(c, bytes);
        for (int b = 0; b < count; ++b)
            percent(bytes[b]);
    };
    const char16_t *in = name.utf16();
    const qsizetype size = name.size();
    qsizetype i = 0;
    if (isLeadingBlank(name, 0)) {
        percent(' ');
        i = 1;
    }
    for (; i < size; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            switch (asciiForms[c]) {
            case AsciiForm::Plain:
                *p++ = char(c);
                break;
            case AsciiForm::Percent:
                percent(c);
                break;
            case AsciiForm::Entity:
                std::memcpy(p, "&amp;", 5);
                p += 5;
                break;
            }
        } else if (hiddenSet.contains(c)) { // never a surrogate
            percentUtf8(c);
        } else if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (!QChar::isSurrogate(c)) {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
            const char32_t u = QChar::surrogateToUcs4(c, in[++i]);
            if (hiddenSet.contains(u)) {
                percentUtf8(u);
                continue;
            }
            *p++ = char(0xF0 | (u >> 18));
            *p++ = char(0x80 | ((u >> 12) & 0x3F));
            *p++ = char(0x80 | ((u >> 6) & 0x3F));
            *p++ = char(0x80 | (u & 0x3F));
        } else if (c >= firstEscape && c <= firstEscape + 0x7F) {
            // Not after a high surrogate: that one would have taken it as its pair above.
            percent(0x80 + (c - firstEscape));
        } else {
            std::memcpy(p, "\xEF\xBF\xBD", 3); // U+FFFD
            p += 3;
        }
    }
    out.resize(p - out.constData());
}

QString encodeFileName(QStringView name)
{
    QString out;
    out.reserve(encodedFileNameLength(name));
    appendEncodedFileName(out, name);
    return out;
}

std::optional<QByteArray> decodeTagSource(QStringView source)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == u'%') {
            const int high = i + 2 < source.size() ? hexValue(source[i + 1]) : -1;
            const int low = high < 0 ? -1 : hexValue(source[i + 2]);
            if (low < 0)
                return std::nullopt;
            bytes.append(char(high * 16 + low));
            i += 2;
        } else if (c == u'&') {
            if (!source.sliced(i).startsWith(u"&amp;"))
                return std::nullopt;
            bytes.append('&');
            i += 4;
        } else if (c.unicode() < 0x80
                   && (asciiForms[c.unicode()] != AsciiForm::Plain || isLeadingBlank(source, i))) {
            return std::nullopt; // a character that the URL form always encodes
        } else if (c.isHighSurrogate() && i + 1 < source.size() && source[i + 1].isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(c, source[i + 1]);
            if (hiddenSet.contains(u))
                return std::nullopt;
            appendUtf8(bytes, u);
            ++i;
        } else if (c.isSurrogate() || hiddenSet.contains(c.unicode())) {
            return std::nullopt; // escaped bytes and hidden characters are always written as %XX
        } else {
            appendUtf8(bytes, c.unicode());
        }
    }
    return bytes;
}

} // namespace tagwell
