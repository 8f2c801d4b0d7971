// SPDX-License-Identifier: MIT
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    QByteArray out;
    QByteArray err;
    int exitCode = -1;
};

Run runPrint(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(TAGWELL_PRINT_PATH), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return { process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode() };
}

} // namespace

class TestTagwellPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTheRun_data();
    void writesTheRun();
    void refuses_data();
    void refuses();
    void help();

private:
    QTemporaryDir m_dir;
};

void TestTagwellPrint::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char *name : { "a.gif", "b.gif", "c.gif", "d.png", "x\"y.gif" }) {
        QFile file(m_dir.filePath(QString::fromUtf8(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(m_dir.path()).mkdir("empty"));
}

void TestTagwellPrint::writesTheRun_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("folder"); // relative to the fixture
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("defaults: no location, no breaks")
            << QStringList() << "."
            << QByteArray("<IMG SRC=\"a.gif\" > <IMG SRC=\"b.gif\" > <IMG SRC=\"c.gif\" > "
                          "<IMG SRC=\"x%22y.gif\" > ");
    QTest::newRow("location and break")
            << QStringList{ "--location", "img/", "--break", "2" } << "."
            << QByteArray("<IMG SRC=\"img/a.gif\" > <IMG SRC=\"img/b.gif\" > <BR> "
                          "<IMG SRC=\"img/c.gif\" > <IMG SRC=\"img/x%22y.gif\" > <BR> ");
    QTest::newRow("break converted like the Options window")
            << QStringList{ "--break", " 2.5" } << "."
            << QByteArray("<IMG SRC=\"a.gif\" > <IMG SRC=\"b.gif\" > <BR> <IMG SRC=\"c.gif\" > "
                          "<IMG SRC=\"x%22y.gif\" > <BR> ");
    QTest::newRow("non-ASCII location as UTF-8")
            << QStringList{ "--location=\u00E9/", "--break=1" } << "empty/../"
            << QByteArray("<IMG SRC=\"\xC3\xA9/a.gif\" > <BR> <IMG SRC=\"\xC3\xA9/b.gif\" > <BR> "
                          "<IMG SRC=\"\xC3\xA9/c.gif\" > <BR> <IMG SRC=\"\xC3\xA9/x%22y.gif\" > "
                          "<BR> ");
    QTest::newRow("folder without GIF files") << QStringList() << "empty" << QByteArray();
}

void TestTagwellPrint::writesTheRun()
{
    QFETCH(QStringList, options);
    QFETCH(QString, folder);
    QFETCH(QByteArray, expected);

    const Run run = runPrint(options << m_dir.filePath(folder));
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // The run as a line of text: one newline after it, none after an empty run.
    QCOMPARE(run.out, expected.isEmpty() ? expected : expected + '\n');
}

void TestTagwellPrint::refuses_data()
{
    QTest::addColumn<QStringList>("arguments"); // DIR stands for the fixture folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // DIR as above

    QTest::newRow("negative break")
            << QStringList{ "--break", "-1", "DIR" } << 2 << "You cannot choose a negative number";
    QTest::newRow("break not a number") << QStringList{ "--break", "four", "DIR" } << 2
                                        << "The break number must be a number, such as 0 or 4";
    QTest::newRow("break out of range") << QStringList{ "--break=99999", "DIR" } << 2
                                        << "The break number must be a number, such as 0 or 4";
    QTest::newRow("no folder") << QStringList() << 2 << "give exactly one FOLDER (see --help)";
    QTest::newRow("two folders") << QStringList{ "DIR", "DIR" } << 2
                                 << "give exactly one FOLDER (see --help)";
    QTest::newRow("unknown option")
            << QStringList{ "--frobnicate", "DIR" } << 2 << "Unknown option 'frobnicate'.";
    QTest::newRow("option without value")
            << QStringList{ "DIR", "--break" } << 2 << "Missing value after '--break'.";
    QTest::newRow("empty folder text")
            << QStringList{ "" } << 1 << "the FOLDER argument is empty: give the path of a folder";
    QTest::newRow("missing folder")
            << QStringList{ "DIR/nope" } << 1 << "The folder \"DIR/nope\" does not exist.";
    QTest::newRow("a file") << QStringList{ "DIR/a.gif" } << 1 << "\"DIR/a.gif\" is not a folder.";
}

void TestTagwellPrint::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    arguments.replaceInStrings("DIR", m_dir.path());

    const Run run = runPrint(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err),
             "tagwell-print: " + message.replace("DIR", m_dir.path()) + "\n");
}

void TestTagwellPrint::help()
{
    const Run run = runPrint({ "--help" });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("--location <TEXT>"));
    QVERIFY(run.out.contains("--break <NUMBER>"));
    QVERIFY(run.out.contains("FOLDER"));
}

QTEST_GUILESS_MAIN(TestTagwellPrint)
#include "tst_tagwellprint.moc"
