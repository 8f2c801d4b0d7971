// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

#include <array>
#include <functional>

namespace tagwell::ui {

class TextStore;

// Wraps paragraphs of printable ASCII the way a text layout of the whole paragraph wraps them,
// from advances, kerning pairs and right bearings measured once for the font, instead of shaping
// every character. It knows where the layout splits a paragraph into shaping items (kerning does
// not cross them) and follows its line-filling rules step by step; break opportunities come from
// Unicode's line-breaking rules as Qt implements them. Text it cannot measure this way (other
// characters, ligatures, characters the font lacks) is left to the caller.
class PlainWrap
{
public:
    explicit PlainWrap(const QFont &font);

    // Whether the character needs no more than this wrap's tables.
    [[nodiscard]] bool isPlain(char16_t c) const { return c < 128 && m_plain[c]; }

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

private:
    class Reader;

    [[nodiscard]] bool measurable(char16_t before, char16_t c) const
    {
        return isPlain(c) && !(before < 128 && m_ligates[before][c]);
    }

    std::array<bool, 128> m_plain{};
    std::array<int, 128> m_advance{};
    std::array<int, 128> m_rightBearing{};
    std::array<std::array<int, 128>, 128> m_kerning{};
    std::array<std::array<bool, 128>, 128> m_ligates{};
    int m_minimumRightBearing = 0;
};

} // namespace tagwell::ui
