// SPDX-License-Identifier: MIT
#include "fixtures.h"
#include "version.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using fixtures::Xvfb;

namespace {

// display() compares this whole text with standard error. That run also sets QT_DEBUG_PLUGINS, so
// a refused start has to end before Qt loads a plugin, or the debug lines would break the
// comparison.
const QByteArray
        noDisplay("tagwell: no usable display: set DISPLAY or WAYLAND_DISPLAY to a running "
                  "display, or run it under xvfb-run\n"
                  "tagwell: tagwell-print FOLDER writes the code without a display\n");

// A display number with no X server behind it, neither as a socket file nor on TCP.
QString freeDisplayNumber()
{
    for (int number = 77; number < 200; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            return QString::number(number);
    }
    // Empty when each number from 77 to 199 has a socket file. initTestCase() then fails, and Qt
    // Test runs none of the rows.
    return QString();
}

} // namespace

// Both tests start the real program as a child process under an environment they control, and
// judge it by exit code and output. initTestCase() must have filled m_free before display() can
// turn a row's placeholders into real values.
class TestTagwell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void display_data();
    void display();
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();

private:
    // Working directory and XDG_RUNTIME_DIR of the programs that display() starts.
    QTemporaryDir m_dir;
    QString m_free;
};

void TestTagwell::initTestCase()
{
#ifdef Q_OS_WIN
    // A skip in initTestCase() skips the other test functions too, so the whole class is passed
    // over on Windows.
    QSKIP("the start-up check is for X11 and Wayland displays; a Windows program has its desktop");
#endif
    QVERIFY(m_dir.isValid());
    m_free = freeDisplayNumber();
    QVERIFY(!m_free.isEmpty());
}

void TestTagwell::display_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=VALUE; FREE stands for a dead display
    QTest::addColumn<QStringList>("arguments");
    // True: the program must get as far as building its window and still be running. False: it
    // must exit with 1 and write exactly noDisplay.
    QTest::addColumn<bool>("starts");

    const QStringList none;
    QTest::newRow("no display named") << none << none << false;
    QTest::newRow("DISPLAY with no server") << QStringList{ "DISPLAY=:FREE" } << none << false;
    QTest::newRow("DISPLAY with a screen, no server")
            << QStringList{ "DISPLAY=:FREE.0" } << none << false;
    QTest::newRow("DISPLAY over TCP, no server")
            << QStringList{ "DISPLAY=127.0.0.1:FREE" } << none << false;
    QTest::newRow("DISPLAY not a display name")
            << QStringList{ "DISPLAY=nonsense" } << none << false;
    QTest::newRow("-display with no server") << none << QStringList{ "-display", ":FREE" } << false;
    QTest::newRow("WAYLAND_DISPLAY with no compositor")
            << QStringList{ "WAYLAND_DISPLAY=tagwell-test-none" } << none << false;
    QTest::newRow("-platform offscreen") << none << QStringList{ "-platform", "offscreen" } << true;
    QTest::newRow("--platform offscreen")
            << none << QStringList{ "--platform", "offscreen" } << true;
    // Here DISPLAY names a dead server, yet the start must succeed: the platform chosen on the
    // command line does not use it.
    QTest::newRow("-platform over a dead DISPLAY")
            << QStringList{ "DISPLAY=:FREE" } << QStringList{ "-platform", "offscreen" } << true;
    QTest::newRow("QT_QPA_PLATFORM offscreen")
            << QStringList{ "QT_QPA_PLATFORM=offscreen" } << none << true;
    // XVFB is replaced by the complete display name, whereas FREE is a bare number and the rows
    // write the colon themselves.
    QTest::newRow("DISPLAY of a running X server") << QStringList{ "DISPLAY=XVFB" } << none << true;
    QTest::newRow("-display of a running X server")
            << QStringList{ "DISPLAY=:FREE" } << QStringList{ "-display", "XVFB" } << true;
}

void TestTagwell::display()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(bool, starts);

    // Declared before the QProcess, so it is destroyed after it: the server object outlives the
    // program on each way out of this function.
    std::unique_ptr<Xvfb> xvfb;
    // Only rows that mention XVFB pay for starting a server, and only they are skipped where none
    // can be had.
    if ((environment + arguments).join(' ').contains("XVFB")) {
        xvfb = std::make_unique<Xvfb>();
        if (xvfb->display().isEmpty())
            QSKIP("needs Xvfb (scripts/install-deps.sh test)");
    }
    const auto substitute = [&](QString text) {
        text.replace("FREE", m_free);
        if (xvfb)
            text.replace("XVFB", xvfb->display());
        return text;
    };

    // The rows inherit the tester's environment without the variables that choose a display;
    // otherwise a row meant to fail would start on the tester's own desktop.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char *variable : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        variables.remove(QLatin1String(variable));
    // Wayland clients look for the compositor's socket in this folder, so pointing it at the
    // temporary one hides a compositor of the running session.
    variables.insert("XDG_RUNTIME_DIR", m_dir.path());
    // Qt names each plugin it loads: an image format means the main window is being built.
    variables.insert("QT_DEBUG_PLUGINS", "1");
    for (const QString &setting : environment) {
        // Split at the first "=" only, and substitute in the value alone. With m_free "77",
        // "DISPLAY=:FREE" sets DISPLAY to ":77".
        const qsizetype equals = setting.indexOf('=');
        variables.insert(setting.left(equals), substitute(setting.mid(equals + 1)));
    }
    QStringList shownArguments;
    for (const QString &argument : arguments)
        shownArguments.append(substitute(argument));

    QProcess tagwell;
    tagwell.setProcessEnvironment(variables);
    tagwell.setWorkingDirectory(m_dir.path());
    tagwell.start(QStringLiteral(TAGWELL_PATH), shownArguments);
    QVERIFY(tagwell.waitForStarted());
    if (!starts) {
        if (!tagwell.waitForFinished(30000)) {
            tagwell.kill();
            tagwell.waitForFinished(5000);
            QFAIL("tagwell did not end within 30 s: killed");
        }
        // The exit code means something only after a normal exit, so a crash has to be ruled out
        // first.
        QCOMPARE(tagwell.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tagwell.exitCode(), 1);
        QCOMPARE(tagwell.readAllStandardError(), noDisplay);
        return;
    }
    QByteArray errors;
    // Waiting also ends when the program stops, so a crash fails at once instead of after 30 s.
    // The output is accumulated because each read empties the buffer and the marker may arrive in
    // two pieces.
    const bool built = QTest::qWaitFor(
            [&] {
                errors += tagwell.readAllStandardError();
                return errors.contains("/imageformats/") || tagwell.state() == QProcess::NotRunning;
            },
            30000);
    errors += tagwell.readAllStandardError();
    // Taken before kill(), which would make this false for a good run as well.
    const bool running = tagwell.state() == QProcess::Running;
    tagwell.kill();
    tagwell.waitForFinished();
    QVERIFY2(built && running, errors.right(2000).constData());
    QVERIFY(!errors.contains("no usable display"));
}

void TestTagwell::answersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out"); // its start
    QTest::addColumn<QByteArray>("err");

    const QByteArray usage("Usage: tagwell [options] [FOLDER]\n");
    const QByteArray hint("Try 'tagwell --help' for more information.\n");
    QTest::newRow("--help") << QStringList{ "--help" } << 0 << usage << QByteArray();
    // The program has to step over the Qt options and their values to find -h, and must not load
    // the xcb platform, which would fail without a display.
    QTest::newRow("-h after Qt options")
            << QStringList{ "-platform", "xcb", "-style", "fusion", "-h" } << 0 << usage
            << QByteArray();
    QTest::newRow("--version") << QStringList{ "--version" } << 0
                               << QByteArray("tagwell " TAGWELL_VERSION "\n") << QByteArray();
    QTest::newRow("unknown option") << QStringList{ "--frobnicate" } << 2 << QByteArray()
                                    << "tagwell: unknown option '--frobnicate'\n" + hint;
    QTest::newRow("two folders") << QStringList{ "a", "b" } << 2 << QByteArray()
                                 << "tagwell: give at most one FOLDER; 'b' is a second\n" + hint;
    QTest::newRow("a Qt option without its value")
            << QStringList{ "-platform" } << 2 << QByteArray()
            << "tagwell: the option '-platform' needs a value\n" + hint;
}

void TestTagwell::answersWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    // No display at all: these answers must not need one, nor open a window.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char *variable : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        variables.remove(QLatin1String(variable));
    variables.insert("LC_ALL", "C");
    QProcess tagwell;
    tagwell.setProcessEnvironment(variables);
    tagwell.start(QStringLiteral(TAGWELL_PATH), arguments);
    const fixtures::Run run = fixtures::finished(tagwell);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.startsWith(out), run.out.constData());
    // An empty `out` is the start of any text, so the check above proves nothing for these rows;
    // this one demands that nothing was written.
    if (out.isEmpty())
        QCOMPARE(run.out, QByteArray());
}

// A QCoreApplication is enough for QProcess and qWaitFor(), so the test program itself runs
// without a display.
QTEST_GUILESS_MAIN(TestTagwell)
#include "tst_tagwell.moc"
