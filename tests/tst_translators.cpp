// SPDX-License-Identifier: MIT
#include "translators.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTest>

using namespace tagwell;

namespace {

// A text of Qt's own that its German translation has, to see that translator at work.
QString qtCancel()
{
    // The context and the source text together are the lookup key. With no translator installed
    // that has them, translate() returns the source text, so "Cancel" means untranslated.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

// Qt Test runs each function once for every row of its `_data` partner. The environment and the
// installed translators belong to the whole process and outlast a row, so each test sets what it
// depends on before it checks.
class TestTranslators : public QObject
{
    Q_OBJECT

private slots:
    void userLanguagesFromTheEnvironment_data();
    void userLanguagesFromTheEnvironment();
    void languageChosen_data();
    void languageChosen();
    void qtTranslationFollows();
    void everyLanguageIsEmbedded();
};

void TestTranslators::userLanguagesFromTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QStringList>("expected");
    // A null array marks a variable to be unset, which the test tells apart by isNull().
    const QByteArray none;
    QTest::newRow("LANG") << none << none << QByteArray("de_DE.UTF-8") << none
                          << QStringList{ "de_DE" };
    QTest::newRow("LANGUAGE before LANG") << none << none << QByteArray("de_DE.UTF-8")
                                          << QByteArray("fr_FR:ja") << QStringList{ "fr_FR", "ja" };
    // The name is cut at "@" and then at ".": "ru_RU.UTF-8@latin" becomes "ru_RU.UTF-8", then
    // "ru_RU".
    QTest::newRow("LC_MESSAGES before LANG, modifier dropped")
            << none << QByteArray("ru_RU.UTF-8@latin") << QByteArray("de_DE.UTF-8") << none
            << QStringList{ "ru_RU" };
    QTest::newRow("LC_ALL before LC_MESSAGES")
            << QByteArray("it_IT.UTF-8") << QByteArray("ru_RU.UTF-8") << none << none
            << QStringList{ "it_IT" };
    // LC_ALL is the first variable with a value, so LANG is not looked at, and "C" returns an
    // empty list before LANGUAGE is read.
    QTest::newRow("C ignores LANGUAGE") << QByteArray("C") << none << QByteArray("de_DE.UTF-8")
                                        << QByteArray("de") << QStringList();
    // The codeset is cut off before the comparison, so "C.UTF-8" counts as "C".
    QTest::newRow("C.UTF-8 ignores LANGUAGE")
            << none << none << QByteArray("C.UTF-8") << QByteArray("ja") << QStringList();
    QTest::newRow("POSIX") << none << QByteArray("POSIX") << none << none << QStringList();
    QTest::newRow("nothing set, LANGUAGE alone")
            << none << none << none << QByteArray("de") << QStringList();
}

void TestTranslators::userLanguagesFromTheEnvironment()
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
    // Elsewhere userLanguages() asks QLocale::system() and reads none of these four variables
    // itself, so the rows would not apply.
    QSKIP("the system's own interface languages are read there");
#endif
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, language);
    QFETCH(QStringList, expected);
    const auto set = [](const char *name, const QByteArray &value) {
        // Unsetting matters as much as setting: a value from an earlier row or from the shell
        // running the test would otherwise decide the result.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("LC_ALL", lcAll);
    set("LC_MESSAGES", lcMessages);
    set("LANG", lang);
    set("LANGUAGE", language);
    QCOMPARE(userLanguages(), expected);
}

void TestTranslators::languageChosen_data()
{
    QTest::addColumn<QStringList>("languages");
    // The bare file name expected, empty where the texts stay English.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QLocale::Language>("textLanguage");
    QTest::newRow("de_DE") << QStringList{ "de_DE" } << "tagwell_de.qm" << QLocale::German;
    QTest::newRow("de_AT falls back to de")
            << QStringList{ "de_AT" } << "tagwell_de.qm" << QLocale::German;
    QTest::newRow("pt_BR") << QStringList{ "pt_BR" } << "tagwell_pt_BR.qm" << QLocale::Portuguese;
    // Neither tagwell_pt_PT.qm nor tagwell_pt.qm exists, so the loop goes on to "fr_FR", whose
    // load falls back to tagwell_fr.qm.
    QTest::newRow("pt_PT is not pt_BR, the next is taken")
            << QStringList{ "pt_PT", "fr_FR" } << "tagwell_fr.qm" << QLocale::French;
    QTest::newRow("zh_TW is not zh_CN") << QStringList{ "zh_TW" } << QString() << QLocale::English;
    // As "zh_Hans_CN" and its shorter forms nothing is found; the second attempt uses QLocale's
    // name for it, "zh_CN".
    QTest::newRow("zh-Hans-CN") << QStringList{ "zh-Hans-CN" } << "tagwell_zh_CN.qm"
                                << QLocale::Chinese;
    QTest::newRow("ja-JP") << QStringList{ "ja-JP" } << "tagwell_ja.qm" << QLocale::Japanese;
    // QLocale turns "xx" into the C locale, which is passed over rather than ending the search as
    // a literal "C" does.
    QTest::newRow("unknown, then ru")
            << QStringList{ "xx", "ru_RU" } << "tagwell_ru.qm" << QLocale::Russian;
    // English ends the search, so the German after it is not tried.
    QTest::newRow("English first keeps English")
            << QStringList{ "en_GB", "de_DE" } << QString() << QLocale::English;
    QTest::newRow("en-US first keeps English")
            << QStringList{ "en-US", "es_ES" } << QString() << QLocale::English;
    QTest::newRow("English after a translated one")
            << QStringList{ "es_ES", "en_US" } << "tagwell_es.qm" << QLocale::Spanish;
    QTest::newRow("C") << QStringList{ "C" } << QString() << QLocale::English;
    QTest::newRow("none") << QStringList() << QString() << QLocale::English;
}

void TestTranslators::languageChosen()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, file);
    QFETCH(QLocale::Language, textLanguage);
    // Installed over another language, to see that one go.
    installTranslators({ "it_IT" });
    const InstalledTranslators installed = installTranslators(languages);
    QCOMPARE(QFileInfo(installed.tagwellFile).fileName(), file);
    // The language and the file are filled in together, so one is empty exactly when the other is.
    QCOMPARE(installed.language.isEmpty(), file.isEmpty());
    QCOMPARE(textLocale().language(), textLanguage);
    // Without a translation the locale is the United States' even for "en_GB", and no Italian text
    // of Qt's may remain from the call above.
    if (file.isEmpty()) {
        QCOMPARE(installed.qtFile, QString());
        QCOMPARE(textLocale(), QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
    }
}

void TestTranslators::qtTranslationFollows()
{
    // The folder that installTranslators() searches first for Qt's own files.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's own translations are not installed");
    const InstalledTranslators installed = installTranslators({ "de_DE" });
    QCOMPARE(QFileInfo(installed.qtFile).fileName(), QStringLiteral("qtbase_de.qm"));
    QCOMPARE(qtCancel(), QStringLiteral("Abbrechen"));
    // An empty list installs nothing but still removes the German translators, so Qt's text
    // reverts to its source.
    installTranslators({});
    QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
}

void TestTranslators::everyLanguageIsEmbedded()
{
    // Listed by hand: a language added to the program is checked only once it is added here.
    const QStringList languages{ "de", "fr", "es", "it", "pt_BR", "ru", "ja", "zh_CN" };
    for (const QString &language : languages) {
        const InstalledTranslators installed = installTranslators({ language });
        // The path is empty when nothing was loaded, so the prefix shows both that a file was
        // found and that it came from the embedded resources.
        QVERIFY2(installed.tagwellFile.startsWith(QStringLiteral(":/i18n/")), qPrintable(language));
    }
    installTranslators({});
}

// Creates a QCoreApplication, which installing translators requires, without needing a display.
QTEST_GUILESS_MAIN(TestTranslators)
#include "tst_translators.moc"
