// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>

namespace tagwell::ui {

// What the measured wrap asks of a character, again and again for the letters of names that
// repeat: for the basic plane from one table, built once, rather than from several calls into
// Qt's Unicode tables for each character.
class CharTraits
{
public:
    [[nodiscard]] static CharTraits of(char32_t c);

    [[nodiscard]] int script() const { return m_script; }
    // A non-spacing, spacing or enclosing mark.
    [[nodiscard]] bool isMark() const { return m_flags & Mark; }
    // It may run right to left (R, AL, AN) or sets the direction (embeddings, overrides,
    // isolates and their ends).
    [[nodiscard]] bool changesDirection() const { return m_flags & (RightToLeft | SetsDirection); }
    [[nodiscard]] bool setsDirection() const { return m_flags & SetsDirection; }
    [[nodiscard]] bool isSpace() const { return m_flags & Space; }
    // A control or a surrogate half.
    [[nodiscard]] bool isControl() const { return m_flags & Control; }

private:
    enum Flag : quint8 {
        Mark = 1,
        RightToLeft = 2,
        SetsDirection = 4,
        Space = 8,
        Control = 16,
    };
    friend struct CharTraitsTable;
    [[nodiscard]] static CharTraits lookUp(char32_t c);

    quint8 m_script = QChar::Script_Common;
    quint8 m_flags = 0;
};

} // namespace tagwell::ui
