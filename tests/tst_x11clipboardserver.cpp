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
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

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
    // A read of 17 MiB takes a tenth of a second; a reader left hanging fails its row.
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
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

uint32_t eventMask(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t *reply = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, window), nullptr);
    const uint32_t mask = reply ? reply->your_event_mask : 0;
    std::free(reply);
    return mask;
}

// A reader on a connection of its own that asks for the clipboard's UTF-8 into properties of a
// window and takes the pieces itself, as X's clipboard tools do.
class RawReader
{
public:
    RawReader() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        // All asked for at once, then the answers taken.
        const char *const names[] = { "CLIPBOARD", "UTF8_STRING", "INCR", "TAGWELL_ONE",
                                      "TAGWELL_TWO" };
        std::array<xcb_intern_atom_cookie_t, 5> cookies = {};
        for (size_t i = 0; i < cookies.size(); ++i)
            cookies[i] =
                    xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(names[i])), names[i]);
        for (size_t i = 0; i < cookies.size(); ++i) {
            xcb_intern_atom_reply_t *reply =
                    xcb_intern_atom_reply(m_connection, cookies[i], nullptr);
            m_atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
        }
    }
    ~RawReader() { xcb_disconnect(m_connection); }
    RawReader(const RawReader &) = delete;
    RawReader &operator=(const RawReader &) = delete;

    [[nodiscard]] bool connected() const
    {
        return !xcb_connection_has_error(m_connection) && m_atoms[4] != XCB_ATOM_NONE;
    }
    [[nodiscard]] xcb_window_t window() const { return m_window; }
    [[nodiscard]] xcb_atom_t property(int i) const { return m_atoms[3 + i]; }

    void ask(xcb_window_t window, xcb_atom_t property)
    {
        xcb_convert_selection(m_connection, window, m_atoms[0], m_atoms[1], property,
                              XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }

    // Both properties of `window`, each piece taken (and deleted) as it comes, the second's
    // only once the first is whole, so that one transfer to the window ends while the other
    // goes on; empty where one did not come in pieces. Ends when both are whole or `stop` is
    // called.
    std::array<QByteArray, 2> readBoth(xcb_window_t window)
    {
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
        ask(window, property(0));
        ask(window, property(1));
        std::array<QByteArray, 2> read;
        std::array<int, 2> state = {}; // 0 not started, 1 in pieces, 2 whole
        bool secondWaits = false;
        while (state[0] != 2 || state[1] != 2) {
            // Looked for rather than waited for, so that `stop` is heeded.
            xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
            if (!event) {
                if (m_stopped || xcb_connection_has_error(m_connection))
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            const int type = event->response_type & 0x7f;
            if (type == XCB_PROPERTY_NOTIFY) {
                const auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(event);
                const bool newValue = notify->state == XCB_PROPERTY_NEW_VALUE;
                if (newValue && notify->atom == property(0) && state[0] != 2) {
                    state[0] = take(window, property(0), read[0]);
                    if (state[0] == 2 && secondWaits)
                        state[1] = take(window, property(1), read[1]);
                } else if (newValue && notify->atom == property(1) && state[1] != 2) {
                    if (state[0] == 2)
                        state[1] = take(window, property(1), read[1]);
                    else
                        secondWaits = true;
                }
            }
            std::free(event);
        }
        return read;
    }

    // Makes `readBoth` give up.
    void stop() { m_stopped = true; }

private:
    // The property's value, deleted as it is read: 1 where more pieces follow, 2 when whole.
    int take(xcb_window_t window, xcb_atom_t atom, QByteArray &into)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 1, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                 uint32_t(-1) / 4),
                nullptr);
        if (!reply)
            return 2;
        int state = 1;
        if (reply->type == m_atoms[2]) {
            state = 1; // INCR: the pieces follow
        } else {
            const int length = xcb_get_property_value_length(reply);
            into.append(static_cast<const char *>(xcb_get_property_value(reply)), length);
            state = length == 0 ? 2 : 1;
        }
        std::free(reply);
        xcb_flush(m_connection);
        return state;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_window = 0;
    std::array<xcb_atom_t, 5> m_atoms = {};
    std::atomic<bool> m_stopped = false;
};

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
    void readsTwoPropertiesOfOneWindow_data();
    void readsTwoPropertiesOfOneWindow();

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
    QTest::addColumn<bool>("byThisProgram");
    constexpr qsizetype mib = qsizetype(1) << 20;
    // The server takes requests of 16 MiB: longer text is handed over in pieces.
    QTest::newRow("short, by Qt") << qsizetype(1000) << "clipboard"
                                  << "UTF8_STRING" << false;
    QTest::newRow("16 MiB and a byte") << 16 * mib + 1 << "clipboard"
                                       << "UTF8_STRING" << true;
    QTest::newRow("17 MiB, whole pieces") << 17 * mib << "clipboard"
                                          << "UTF8_STRING" << true;
    QTest::newRow("as text/plain;charset=utf-8") << 17 * mib + 5 << "clipboard"
                                                 << "text/plain;charset=utf-8" << true;
    QTest::newRow("the primary selection") << 17 * mib + 5 << "primary"
                                           << "UTF8_STRING" << true;
    // Served by Qt, which encodes it for the target.
    QTest::newRow("as text/plain, by Qt") << 17 * mib + 5 << "clipboard"
                                          << "text/plain" << false;
}

void TestX11ClipboardServer::handsOverEveryByte()
{
    QFETCH(const qsizetype, size);
    QFETCH(const QString, selection);
    QFETCH(const QString, target);
    QFETCH(const bool, byThisProgram);
    const qsizetype servedBefore = m_server->served();
    const QByteArray bytes = pattern(size);
    offer(bytes,
          selection == QLatin1String("primary") ? QClipboard::Selection : QClipboard::Clipboard);
    const QByteArray read = readWithXclip(selection, target);
    QCOMPARE(read.size(), bytes.size());
    QVERIFY(read == bytes);
    QCOMPARE(m_server->transfers(), qsizetype(0));
    QCOMPARE(m_server->served() - servedBefore, qsizetype(byThisProgram ? 1 : 0));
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
    {
        RawReader reader;
        QVERIFY(reader.connected());
        reader.ask(reader.window(), reader.property(0));
        QTRY_COMPARE(m_server->transfers(), qsizetype(1));
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_server->transfers(), qsizetype(0), 5000);

    const QByteArray read =
            readWithXclip(QStringLiteral("clipboard"), QStringLiteral("UTF8_STRING"));
    QCOMPARE(read.size(), bytes.size());
    QVERIFY(read == bytes);
}

// Two properties of one window read at once, piece by piece in turn: the window stays watched
// until both are whole. A reader may name one of this program's own windows, whose events the
// program still gets afterwards as before.
void TestX11ClipboardServer::readsTwoPropertiesOfOneWindow_data()
{
    QTest::addColumn<bool>("ownWindow");
    QTest::newRow("the reader's window") << false;
    QTest::newRow("a window of this program") << true;
}

void TestX11ClipboardServer::readsTwoPropertiesOfOneWindow()
{
    QFETCH(const bool, ownWindow);
    const QByteArray bytes = pattern((17 << 20) + 3);
    offer(bytes, QClipboard::Clipboard);
    QWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    xcb_connection_t *own =
            qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t ownId = xcb_window_t(widget.winId());
    const uint32_t ownMask = eventMask(own, ownId);

    RawReader reader;
    QVERIFY(reader.connected());
    const xcb_window_t window = ownWindow ? ownId : reader.window();
    std::array<QByteArray, 2> read;
    std::atomic<bool> done = false;
    std::thread thread([&] {
        read = reader.readBoth(window);
        done = true;
    });
    const bool finished = QTest::qWaitFor([&] { return done.load(); }, 15000);
    if (!finished)
        reader.stop();
    thread.join();
    QVERIFY(finished);
    QCOMPARE(read[0].size(), bytes.size());
    QVERIFY(read[0] == bytes);
    QCOMPARE(read[1].size(), bytes.size());
    QVERIFY(read[1] == bytes);
    QCOMPARE(m_server->transfers(), qsizetype(0));
    QCOMPARE(eventMask(own, ownId), ownMask);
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
