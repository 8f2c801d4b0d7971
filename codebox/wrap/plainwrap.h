// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QHash>
#include <QMutex>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace tagwell::ui {

class RunCache;
class TextStore;

// Wraps paragraphs that run left to right the way a text layout of the whole paragraph wraps
// them, from advances, kerning pairs and right bearings measured once for the font, instead of
// shaping every character; stretches of other characters (other scripts, fallback fonts, marks,
// emoji) are shaped once each, with their neighbours, and their clusters kept (RunCache). It
// knows where the layout splits a paragraph into shaping items (kerning does not cross them) and
// follows its line-filling rules step by step; break opportunities come from Unicode's
// line-breaking rules as Qt implements them. Text it cannot measure this way (right-to-left
// text, blanks other than U+0020, controls, long words with ligatures) is left to the caller.
class PlainWrap
{
public:
    explicit PlainWrap(const QFont &font);
    ~PlainWrap();
    PlainWrap(const PlainWrap &) = delete;
    PlainWrap &operator=(const PlainWrap &) = delete;

    // Whether the character needs no more than this wrap's tables.
    [[nodiscard]] bool isPlain(char16_t c) const { return c < 256 && m_plain[c]; }

    struct Stop
    {
        bool finished = false; // the text ended, or `take` asked to stop
        bool blocked = false; // text it cannot measure lies ahead in the paragraph
        qsizetype resumeAt = 0; // the next paragraph's start, or where a blocked wrap goes on
    };
    // Wraps the paragraph from its line start `start` at `lineWidth`, handing `start` and each
    // later line start in it to `take` until that returns false. Short of text it cannot
    // measure, it hands on only line starts before `resumeAt`, a line start that needs no text
    // before it (or `start`, when nothing could be wrapped).
    [[nodiscard]] Stop wrap(const TextStore &text, qsizetype start, qreal lineWidth,
                            const std::function<bool(qsizetype)> &take) const;
    // Whether the text from `from` to `to` is plain and surely narrower than `lineWidth`, so
    // that a paragraph of it is one line: many short paragraphs need then no layout.
    [[nodiscard]] bool fitsOneLine(const TextStore &text, qsizetype from, qsizetype to,
                                   qreal lineWidth) const;

private:
    class Reader;

    // A ligature laid out with the characters on each side of it.
    struct Ligature
    {
        int advanceBefore = 0; // of the character before, with its kerning against the ligature
        int advance = 0; // of the ligature's glyph, with its kerning against the one after
        int rightBearing = 0;
    };
    [[nodiscard]] std::optional<Ligature> ligature(QStringView before, QStringView run,
                                                   QStringView after) const;

    const QFont m_font;
    std::array<bool, 256> m_plain{};
    std::array<int, 256> m_advance{};
    std::array<int, 256> m_rightBearing{};
    std::array<std::array<int, 256>, 256> m_kerning{};
    std::array<std::array<bool, 256>, 256> m_ligates{};
    int m_minimumRightBearing = 0;
    // Whether no character, kerned against the next, moves the pen back: a word then only grows.
    bool m_advancesGrow = true;
    // Ligatures measured so far, shared by the threads that read ahead.
    mutable QMutex m_ligaturesLock;
    mutable QHash<QString, Ligature> m_ligatures;
    // The same for stretches of other characters.
    std::unique_ptr<RunCache> m_runs;
};

} // namespace tagwell::ui
