// SPDX-License-Identifier: MIT
#include "fixtures.h"
#include "lockedfolder.h"
#include "optiontexts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using fixtures::Run;

Run runPrint(const QStringList &arguments)
{
    return fixtures::run(QStringLiteral(TAGWELL_PRINT_PATH), arguments);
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
    void unreadableFolder();

private:
    QTemporaryDir m_dir;
};

void TestTagwellPrint::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(fixtures::makeFiles(m_dir.path(), { "a.gif", "b.gif", "c.gif", "d.png", "x\"y.gif" }));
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
    QCOMPARE(run.out, expected);
}

void TestTagwellPrint::refuses_data()
{
    QTest::addColumn<QStringList>("arguments"); // DIR stands for the fixture folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // DIR as above

    // The Break number's refusals are the core's words (pinned in tst_optiontexts).
    const QString negative = tagwell::refusalMessage(tagwell::BreakNumberVerdict::Negative);
    const QString notANumber = tagwell::refusalMessage(tagwell::BreakNumberVerdict::NotANumber);
    QTest::newRow("negative break") << QStringList{ "--break", "-1", "DIR" } << 2 << negative;
    QTest::newRow("break not a number")
            << QStringList{ "--break", "four", "DIR" } << 2 << notANumber;
    QTest::newRow("break out of range") << QStringList{ "--break=99999", "DIR" } << 2 << notANumber;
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

void TestTagwellPrint::unreadableFolder()
{
#ifndef Q_OS_UNIX
    QSKIP("file permissions do not shut a folder on this system");
#endif
    const LockedFolder locked;
    QVERIFY(locked.isValid());
    QProcess process;
    locked.start(process, QStringLiteral(TAGWELL_PRINT_PATH), { locked.path() });
    const Run run = fixtures::finished(process);
    QCOMPARE(QString::fromUtf8(run.err),
             "tagwell-print: The folder \"" + locked.path() + "\" cannot be read.\n");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
}

QTEST_GUILESS_MAIN(TestTagwellPrint)
#include "tst_tagwellprint.moc"
