// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QBasicTimer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <memory>
#include <vector>

struct xcb_connection_t;
struct xcb_selection_request_event_t;
struct xcb_property_notify_event_t;

namespace tagwell::ui {

// Hands the program's clipboard text to other X programs in pieces of 1 MiB, as X's own
// clipboard tools do, where the text is too long for one request to the server. Qt sends such
// text in pieces of the largest request the server takes (16 MiB), which the server and the
// reading program copy through memory several times slower; a million tags is 30 to 45 MB.
// Every other request (other formats, shorter text, the list of formats) stays with Qt, as does
// every platform but X.
class X11ClipboardServer final : public QObject, public QAbstractNativeEventFilter
{
public:
    // Serves from now on, until destroyed (before the application object); null where the
    // program does not run on X. A reader that takes no piece for `abandonAfterMs` is given up.
    [[nodiscard]] static std::unique_ptr<X11ClipboardServer> install(int abandonAfterMs = 5000);
    ~X11ClipboardServer() override;
    X11ClipboardServer(const X11ClipboardServer &) = delete;
    X11ClipboardServer &operator=(const X11ClipboardServer &) = delete;

    // The texts being handed over now, and how many this program took over from Qt so far.
    [[nodiscard]] qsizetype transfers() const { return qsizetype(m_transfers.size()); }
    [[nodiscard]] qsizetype served() const { return m_served; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    X11ClipboardServer(xcb_connection_t *connection, int abandonAfterMs);

    struct Transfer
    {
        quint32 requestor = 0; // the reader's window
        quint32 property = 0; // on it, where each piece goes
        quint32 target = 0; // the format asked for, which each piece is said to be
        quint32 eventMaskBefore = 0; // what the program watched on the window before
        QByteArray bytes;
        qsizetype sent = 0;
        QElapsedTimer sinceLastPiece;
    };

    [[nodiscard]] bool startTransfer(const xcb_selection_request_event_t &request);
    [[nodiscard]] bool sendNextPiece(const xcb_property_notify_event_t &event);
    void finish(std::vector<Transfer>::iterator transfer);

    xcb_connection_t *m_connection;
    quint32 m_clipboard = 0;
    quint32 m_utf8String = 0;
    quint32 m_utf8Mime = 0;
    quint32 m_incr = 0;
    // Text longer than this Qt would send in pieces; shorter text it sends at once.
    qsizetype m_largestAtOnce = 0;
    int m_abandonAfterMs;
    std::vector<Transfer> m_transfers;
    qsizetype m_served = 0;
    QBasicTimer m_abandonTimer;
};

} // namespace tagwell::ui
