// SPDX-License-Identifier: MIT
// The translation sources as a translator leaves them: each translation keeps its text's
// placeholders (%1, the folder or a number) and its HTML tags (<BR>, written into the code) as
// they are, in each plural form.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The placeholders and tags of a text, sorted, so that their order may change.
QStringList fixedParts(const QString &text)
{
    static const QRegularExpression parts(QStringLiteral("%[1-9]|%n|<[A-Za-z]+>"));
    QStringList found;
    for (const QRegularExpressionMatch &match : parts.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

struct Message
{
    QString context;
    QString source;
    QStringList translations; // one per plural form; empty strings where not yet translated
};

QList<Message> readMessages(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    // A translation is plain text, or one <numerusform> per plural form.
    bool inTranslation = false;
    QString text;
    QStringList forms;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                messages.append({ context, {}, {} });
            } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
                messages.last().source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                inTranslation = true;
                text.clear();
                forms.clear();
            } else if (xml.name() == QLatin1String("numerusform") && inTranslation) {
                forms.append(xml.readElementText());
            }
        } else if (xml.isCharacters() && inTranslation) {
            text += xml.text();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("translation")) {
            inTranslation = false;
            if (!messages.isEmpty())
                messages.last().translations = forms.isEmpty() ? QStringList{ text } : forms;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

} // namespace

class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void translationsKeepTheFixedParts_data();
    void translationsKeepTheFixedParts();
};

void TestTranslationFiles::translationsKeepTheFixedParts_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(TAGWELL_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({ QStringLiteral("tagwell_*.ts") });
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

void TestTranslationFiles::translationsKeepTheFixedParts()
{
    QFETCH(QString, path);
    QString error;
    const QList<Message> messages = readMessages(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList problems;
    for (const Message &message : messages) {
        QVERIFY2(!message.source.isEmpty(), qPrintable(message.context));
        const QStringList expected = fixedParts(message.source);
        for (const QString &translation : message.translations) {
            if (translation.isEmpty())
                continue;
            // Every plural form too: "1 image" has a message of its own, so each form that the
            // number picks shows the number.
            const QStringList found = fixedParts(translation);
            if (found == expected)
                continue;
            problems.append(QStringLiteral("%1 \"%2\": \"%3\" has %4, not %5")
                                    .arg(message.context, message.source, translation,
                                         found.join(u' '), expected.join(u' ')));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
