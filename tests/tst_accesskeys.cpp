// SPDX-License-Identifier: MIT
// In every language the menus keep their access keys: an entry that has one in English has
// exactly one in the translation, and no two entries of one menu (or of the menu bar) share a key.
#include "Form1.h"
#include "fixtures.h"
#include "frmOptions.h"
#include "linefield.h"

#include <QDir>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>

using namespace tagwell::ui;

namespace {

// Each menu of the main window and each context menu, by name, with its entries as shown.
QList<std::pair<QString, QStringList>> menus()
{
    // If a window is not exposed in time the list comes back short, and the size checks in
    // keysInEveryLanguage_data report it.
    QList<std::pair<QString, QStringList>> result;
    // A new form for each call, so that its texts are made while the caller's translator is
    // installed.
    Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return result;
    QStringList bar;
    const QList<QAction *> titles = form.menuBar()->actions();
    for (QAction *title : titles) {
        bar.append(title->text());
        QStringList entries;
        const QList<QAction *> actions = title->menu()->actions();
        for (const QAction *action : actions) {
            if (!action->isSeparator())
                entries.append(action->text());
        }
        // The object name labels the menu because, unlike the title, it does not change with the
        // language.
        result.append({ title->menu()->objectName(), entries });
    }
    result.append({ QStringLiteral("menu bar"), bar });
    result.append({ QStringLiteral("code box"),
                    fixtures::contextMenuEntries(form.findChild<CodeBox *>("Text1")) });
    form.options()->show();
    if (QTest::qWaitForWindowExposed(form.options())) {
        result.append({ QStringLiteral("File location"),
                        fixtures::contextMenuEntries(
                                form.options()->findChild<LineField *>("txtFileLocation")) });
    }
    return result;
}

// The access keys of an entry ("&File" has F; "&&" is an ampersand), before any shortcut.
QList<QChar> accessKeys(const QString &entry)
{
    const QString caption = entry.section(u'\t', 0, 0);
    QList<QChar> keys;
    // Stops one short of the end, so caption[i + 1] always exists; a lone & at the end gives no
    // key and an empty caption gives an empty list.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        // Upper case makes "&f" and "&F" the same key.
        if (caption[i + 1] != u'&')
            keys.append(caption[i + 1].toUpper());
        // Steps over the second character of the pair. In "A&&&B" the first two ampersands are
        // used up together, and the third one then marks B.
        ++i;
    }
    return keys;
}

} // namespace

// The data function gathers the menus once in English and once for each translation, and makes a
// row of each menu paired with its English counterpart. The test then compares the two lists entry
// by entry, so both depend on the order of menus and entries being the same in every language.
class TestAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void keysInEveryLanguage_data();
    void keysInEveryLanguage();
};

void TestAccessKeys::keysInEveryLanguage_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("english");
    const QList<std::pair<QString, QStringList>> english = menus();
    // Three menus of the bar, the bar itself and two context menus. A menu added to the bar raises
    // this number.
    QCOMPARE(english.size(), 6);
    QList<std::pair<QString, QList<std::pair<QString, QStringList>>>> languages{ { "en",
                                                                                   english } };
    const QStringList files =
            QDir(QStringLiteral(":/i18n")).entryList({ QStringLiteral("tagwell_*.qm") });
    QVERIFY(!files.isEmpty());
    for (const QString &file : files) {
        QTranslator translator;
        QVERIFY(translator.load(file, QStringLiteral(":/i18n")));
        // Must be installed before menus() builds its form, and removed before the next file so
        // that two languages never mix.
        QCoreApplication::installTranslator(&translator);
        // Takes the language from the file name: "tagwell_de.qm" loses its first 8 characters,
        // then the last 3, which leaves "de".
        languages.append({ file.mid(8).chopped(3), menus() });
        QCoreApplication::removeTranslator(&translator);
    }
    for (const auto &[language, translated] : languages) {
        // Guards english[i] below, as the menus are paired by position.
        QCOMPARE(translated.size(), english.size());
        for (qsizetype i = 0; i < translated.size(); ++i) {
            QTest::addRow("%s %s", qPrintable(language), qPrintable(translated[i].first))
                    << translated[i].second << english[i].second;
        }
    }
}

void TestAccessKeys::keysInEveryLanguage()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, english);
    QVERIFY(!entries.isEmpty());
    QCOMPARE(entries.size(), english.size());
    // Problems are collected rather than failing at the first, so one run lists all of a menu's
    // faults.
    QStringList problems;
    QMap<QChar, QString> taken;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QList<QChar> keys = accessKeys(entries[i]);
        if (keys.size() > 1)
            problems.append(entries[i] + QStringLiteral(": more than one access key"));
        // One-sided: a translation may add a key to an entry that has none in English.
        if (keys.isEmpty() && !accessKeys(english[i]).isEmpty())
            problems.append(entries[i] + QStringLiteral(": no access key, as ") + english[i]
                            + QStringLiteral(" has"));
        // front() needs a non-empty list.
        if (keys.isEmpty())
            continue;
        // Only the first key of an entry is entered. The first holder keeps the key, so each later
        // entry with the same one is reported against it.
        if (taken.contains(keys.front()))
            problems.append(entries[i] + QStringLiteral(": the key of ") + taken[keys.front()]);
        else
            taken.insert(keys.front(), entries[i]);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(TestAccessKeys)
#include "tst_accesskeys.moc"
