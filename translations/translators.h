// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace tagwell {

// The user's languages, the most wanted first, as names such as "de_DE" or "pt-BR". On Unix as
// gettext reads them: LANGUAGE, unless the messages' locale (LC_ALL, LC_MESSAGES or LANG, the
// first that is set) is C or POSIX, in which case none; else that locale. Elsewhere the system's
// interface languages.
[[nodiscard]] QStringList userLanguages();

// What installTranslators() installed: the language chosen (empty for English) and the files of
// Tagwell's translation and of Qt's own (empty where none was found).
struct InstalledTranslators
{
    QString language;
    QString tagwellFile;
    QString qtFile;
};

// Installs on the application, which must exist, the translator of the first of `languages`
// that `folder` holds tagwell_*.qm for, and Qt's own translation of it (qtbase_*.qm), so that
// Qt's dialogs and buttons follow. An English language before any translated one keeps the
// texts as they are. Any translators it installed before are removed first.
InstalledTranslators installTranslators(const QStringList &languages = userLanguages(),
                                        const QString &folder = QStringLiteral(":/i18n"));

// The locale of the texts shown: that of the translation installed, else English (United States),
// whose digit grouping the untranslated messages use.
[[nodiscard]] QLocale textLocale();

} // namespace tagwell
