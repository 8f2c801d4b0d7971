// SPDX-License-Identifier: MIT
#include "translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace tagwell {

namespace {

struct Installed
{
    std::unique_ptr<QTranslator> tagwell;
    std::unique_ptr<QTranslator> qt;
    QLocale locale{ QLocale::English, QLocale::UnitedStates };
};

Installed &installed()
{
    static Installed state;
    return state;
}

// "de_DE.UTF-8@euro" as "de_DE".
QString languageOnly(QString name)
{
    name.truncate(name.indexOf(u'@') < 0 ? name.size() : name.indexOf(u'@'));
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return name;
}

bool isEnglish(const QString &language)
{
    return QLocale(language).language() == QLocale::English
            || language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0
            || language.startsWith(QLatin1String("en_"), Qt::CaseInsensitive)
            || language.startsWith(QLatin1String("en-"), Qt::CaseInsensitive);
}

// Qt's own translation for `locale`: where Qt keeps its translations, else (a program's folder
// on Windows) the translations folder beside the program.
std::unique_ptr<QTranslator> qtTranslator(const QLocale &locale)
{
    auto translator = std::make_unique<QTranslator>();
    const QStringList folders{ QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               QCoreApplication::applicationDirPath()
                                       + QStringLiteral("/translations") };
    for (const QString &folder : folders) {
        if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return translator;
    }
    return nullptr;
}

} // namespace

QStringList userLanguages()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QString messages;
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        messages = qEnvironmentVariable(variable);
        if (!messages.isEmpty())
            break;
    }
    messages = languageOnly(messages);
    if (messages.isEmpty() || messages == QLatin1String("C") || messages == QLatin1String("POSIX"))
        return {};
    QStringList languages;
    const QStringList listed = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    for (const QString &language : listed)
        languages.append(languageOnly(language));
    if (languages.isEmpty())
        languages.append(messages);
    return languages;
#else
    return QLocale::system().uiLanguages();
#endif
}

InstalledTranslators installTranslators(const QStringList &languages, const QString &folder)
{
    // A translator removes itself from the application as it is destroyed.
    Installed &state = installed();
    state = Installed{};

    InstalledTranslators result;
    for (const QString &language : languages) {
        if (language == QLatin1String("C") || isEnglish(language))
            break;
        const QLocale locale(language);
        // Only the language named: QLocale("xx") stands for C where Qt does not know it.
        if (locale.language() == QLocale::C)
            continue;
        // "de_AT" falls back to "de"; a name such as "zh-Hans-CN" is tried as "zh_CN" too. The
        // plain tagwell.qm, which load() tries last, does not exist.
        auto translator = std::make_unique<QTranslator>();
        const QString prefix = QStringLiteral("tagwell_");
        if (!translator->load(prefix + languageOnly(language).replace(u'-', u'_'), folder)
            && !translator->load(prefix + locale.name(), folder))
            continue;
        result.language = translator->language();
        result.tagwellFile = translator->filePath();
        QCoreApplication::installTranslator(translator.get());
        state.tagwell = std::move(translator);
        state.locale = locale;
        if (auto qt = qtTranslator(locale)) {
            result.qtFile = qt->filePath();
            QCoreApplication::installTranslator(qt.get());
            state.qt = std::move(qt);
        }
        break;
    }
    return result;
}

QLocale textLocale()
{
    return installed().locale;
}

} // namespace tagwell
