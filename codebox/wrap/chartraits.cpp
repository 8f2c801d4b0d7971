// SPDX-License-Identifier: MIT
#include "chartraits.h"

#include <memory>

namespace tagwell::ui {

// Gathers a character's script and flags from several Qt Unicode queries into two bytes; code
// points below 0x10000 are answered from a table filled on first use, higher ones are looked up on
// each call.
static_assert(QChar::ScriptCount <= 256, "a script fits a byte");

CharTraits CharTraits::lookUp(char32_t c)
{
    CharTraits traits;
    traits.m_script = quint8(QChar::script(c));
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        traits.m_flags |= Mark;
        break;
    case QChar::Other_Control:
    case QChar::Other_Surrogate:
        traits.m_flags |= Control;
        break;
    default:
        break;
    }
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
        traits.m_flags |= RightToLeft;
        break;
    case QChar::DirLRE:
    case QChar::DirRLE:
    case QChar::DirLRO:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        traits.m_flags |= SetsDirection;
        break;
    default:
        break;
    }
    // Tested apart from the category, so flags add up: a tab is Control and Space, 16 | 8 = 24.
    if (QChar::isSpace(c))
        traits.m_flags |= Space;
    return traits;
}

struct CharTraitsTable
{
    static constexpr char32_t size = 0x10000;
    // 65,536 entries of two bytes each, 128 KiB on the heap.
    CharTraitsTable() : traits(std::make_unique<CharTraits[]>(size))
    {
        for (char32_t c = 0; c < size; ++c)
            traits[c] = CharTraits::lookUp(c);
    }
    std::unique_ptr<CharTraits[]> traits;
};

CharTraits CharTraits::of(char32_t c)
{
    if (c >= CharTraitsTable::size)
        return lookUp(c);
    // Initialisation of a local static is thread-safe, so wraps on different threads may race to
    // the first call; afterwards the table is only read.
    static const CharTraitsTable table;
    return table.traits[c];
}

} // namespace tagwell::ui
