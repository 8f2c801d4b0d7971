// SPDX-License-Identifier: MIT
// The clipboard's long text as other X programs read it: every byte, in each format and
// selection that the program serves itself, short text still served by Qt, and a reader that
// stops given up without keeping the text or stopping the next.
#include "fixtures.h"
#include "x11clipboardserver.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

using tagwell::ui::X11ClipboardServer;

namespace {

// Bytes that show a piece lost, repeated or out of place: no stretch of 251 repeats at a
// power of two, so neither does any piece.
QByteArray pattern(qsizetype size, int from = 0)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((from + i) % 251);
    return bytes;
}

// The same bytes as plain text and as UTF-8, as Copy To Clipboard offers them, or other bytes
// for UTF-8.
void offer(const QByteArray &bytes, QClipboard::Mode mode, const QByteArray &utf8 = {})
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("text/plain"), bytes);
    data->setData(QStringLiteral("text/plain;charset=utf-8"), utf8.isNull() ? bytes : utf8);
    QGuiApplication::clipboard()->setMimeData(data.release(), mode);
}

// What xclip reads, while this program's events go on, as they must for it to answer; a loop
// that waits for them, since one that polls sleeps between the pieces.
QByteArray readWithXclip(const QString &selection, const QString &target)
{
    QProcess xclip;
    QByteArray out;
    QEventLoop loop;
    QObject::connect(&xclip, &QProcess::readyReadStandardOutput, &loop,
                     [&] { out += xclip.readAllStandardOutput(); });
    QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&xclip, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    xclip.start(QStringLiteral("xclip"), { "-o", "-selection", selection, "-t", target });
    loop.exec();
    if (xclip.state() != QProcess::NotRunning) {
        xclip.kill();
        xclip.waitForFinished(5000);
        return "xclip did not finish";
    }
    out += xclip.readAllStandardOutput();
    return out;
}

} // namespace

class TestX11ClipboardServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void handsOverEveryByte_data();
    void handsOverEveryByte();
    void answersAsQtDoes_data();
    void answersAsQtDoes();
    void givesUpAReaderThatStops();

private:
    std::unique_ptr<X11ClipboardServer> m_server;
};

void TestX11ClipboardServer::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs Xvfb (scripts/install-deps.sh test)");
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        QSKIP("needs xclip (scripts/install-deps.sh test)");
    m_server = X11ClipboardServer::install(300);
    QVERIFY(m_server);
}

void TestX11ClipboardServer::handsOverEveryByte_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("target");
    constexpr qsizetype mib = qsizetype(1) << 20;
    // The server takes requests of 16 MiB: longer text is handed over in pieces.
    QTest::newRow("short, by Qt") << qsizetype(1000) << "clipboard"
                                  << "UTF8_STRING";
    QTest::newRow("16 MiB and a byte") << 16 * mib + 1 << "clipboard"
                                       << "UTF8_STRING";
    QTest::newRow("17 MiB, whole pieces") << 17 * mib << "clipboard"
                                          << "UTF8_STRING";
    QTest::newRow("as text/plain;charset=utf-8") << 17 * mib + 5 << "clipboard"
                                                 << "text/plain;charset=utf-8";
    QTest::newRow("the primary selection") << 17 * mib + 5 << "primary"
                                           << "UTF8_STRING";
    // Served by Qt, which encodes it for the target.
    QTest::newRow("as text/plain, by Qt") << 17 * mib + 5 << "clipboard"
                                          << "text/plain";
}

void TestX11ClipboardServer::handsOverEveryByte()
{
    QFETCH(const qsizetype, size);
    QFETCH(const QString, selection);
    QFETCH(const QString, target);
    const QByteArray bytes = pattern(size);
    offer(bytes,
          selection == QLatin1String("primary") ? QClipboard::Selection : QClipboard::Clipboard);
    const QByteArray read = readWithXclip(selection, target);
    QCOMPARE(read.size(), bytes.size());
    QVERIFY(read == bytes);
    QCOMPARE(m_server->transfers(), qsizetype(0));
}

void TestX11ClipboardServer::answersAsQtDoes_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("UTF8_STRING") << "UTF8_STRING";
    QTest::newRow("text/plain;charset=utf-8") << "text/plain;charset=utf-8";
}

// Each target answered from the format that Qt answers it from, where Qt serves the short text
// and this program the long.
void TestX11ClipboardServer::answersAsQtDoes()
{
    QFETCH(const QString, target);
    const auto formatRead = [&](qsizetype size) {
        const QByteArray plain = pattern(size);
        const QByteArray utf8 = pattern(size, 7);
        offer(plain, QClipboard::Clipboard, utf8);
        const QByteArray read = readWithXclip(QStringLiteral("clipboard"), target);
        return read == plain   ? QStringLiteral("text/plain")
                : read == utf8 ? QStringLiteral("text/plain;charset=utf-8")
                               : QStringLiteral("neither");
    };
    const QString byQt = formatRead(1000);
    QVERIFY(byQt != QLatin1String("neither"));
    QCOMPARE(formatRead(17 << 20), byQt);
}

// A reader that asks and then quits leaves a transfer that no one will finish: it is given up,
// and the next reader gets every byte.
void TestX11ClipboardServer::givesUpAReaderThatStops()
{
    const QByteArray bytes = pattern(17 << 20);
    offer(bytes, QClipboard::Clipboard);

    xcb_connection_t *reader = xcb_connect(nullptr, nullptr);
    QVERIFY(!xcb_connection_has_error(reader));
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(reader)).data;
    const xcb_window_t window = xcb_generate_id(reader);
    xcb_create_window(reader, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    // The three asked for at once, then their answers taken.
    const char *const names[] = { "CLIPBOARD", "UTF8_STRING", "TAGWELL_TEST" };
    std::array<xcb_intern_atom_cookie_t, 3> cookies = {};
    for (size_t i = 0; i < cookies.size(); ++i)
        cookies[i] = xcb_intern_atom(reader, 0, uint16_t(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, 3> atoms = {};
    for (size_t i = 0; i < atoms.size(); ++i) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(reader, cookies[i], nullptr);
        QVERIFY(reply);
        atoms[i] = reply->atom;
        std::free(reply);
    }
    xcb_convert_selection(reader, window, atoms[0], atoms[1], atoms[2], XCB_CURRENT_TIME);
    xcb_flush(reader);
    QTRY_COMPARE(m_server->transfers(), qsizetype(1));
    xcb_disconnect(reader);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->transfers(), qsizetype(0), 5000);

    const QByteArray read =
            readWithXclip(QStringLiteral("clipboard"), QStringLiteral("UTF8_STRING"));
    QCOMPARE(read.size(), bytes.size());
    QVERIFY(read == bytes);
}

// The X server must run before the application object connects to it, so this test starts it
// ahead of QTest's usual start.
int main(int argc, char *argv[])
{
    const fixtures::Xvfb xvfb;
    if (!xvfb.display().isEmpty()) {
        qputenv("DISPLAY", xvfb.display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    TestX11ClipboardServer test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11clipboardserver.moc"
