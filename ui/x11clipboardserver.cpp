// SPDX-License-Identifier: MIT
#include "x11clipboardserver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimerEvent>

#ifdef TAGWELL_X11_CLIPBOARD
# include <xcb/xcb.h>

# include <algorithm>
# include <cstdint>
# include <cstdlib>
# include <cstring>
#endif

namespace tagwell::ui {

#ifdef TAGWELL_X11_CLIPBOARD

namespace {

// What X's clipboard tools send at a time: few round trips, and pieces that the server and the
// reader copy within the processor's cache.
constexpr qsizetype pieceBytes = qsizetype(1) << 20;
// A ChangeProperty request without its data.
constexpr qsizetype changePropertyHeader = 24;
constexpr int abandonCheckMs = 500;

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Requests to a reader's window, which may be gone by then: its error is dropped here rather
// than reported among the application's own.
void changeProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                    xcb_atom_t type, uint8_t format, uint32_t units, const void *data)
{
    const xcb_void_cookie_t cookie = xcb_change_property_checked(
            connection, XCB_PROP_MODE_REPLACE, window, property, type, format, units, data);
    xcb_discard_reply(connection, cookie.sequence);
}

// The events this program has asked for on a reader's window: nothing, unless the reader named
// one of the program's own windows or another that Qt watches.
uint32_t ownEventMask(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_generic_error_t *error = nullptr;
    xcb_get_window_attributes_reply_t *reply = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, window), &error);
    const uint32_t mask = reply ? reply->your_event_mask : uint32_t(XCB_EVENT_MASK_NO_EVENT);
    std::free(reply);
    std::free(error);
    return mask;
}

void setEventMask(xcb_connection_t *connection, xcb_window_t window, uint32_t mask)
{
    const xcb_void_cookie_t cookie =
            xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &mask);
    xcb_discard_reply(connection, cookie.sequence);
}

} // namespace

std::unique_ptr<X11ClipboardServer> X11ClipboardServer::install(int abandonAfterMs)
{
    const auto *app = qGuiApp;
    const auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    std::unique_ptr<X11ClipboardServer> server(
            new X11ClipboardServer(x11->connection(), abandonAfterMs));
    QCoreApplication::instance()->installNativeEventFilter(server.get());
    return server;
}

X11ClipboardServer::X11ClipboardServer(xcb_connection_t *connection, int abandonAfterMs)
    : m_connection(connection), m_abandonAfterMs(abandonAfterMs)
{
    m_clipboard = internAtom(connection, "CLIPBOARD");
    m_utf8String = internAtom(connection, "UTF8_STRING");
    m_utf8Mime = internAtom(connection, "text/plain;charset=utf-8");
    m_incr = internAtom(connection, "INCR");
    // As Qt 6.4 reckons it (seen at the bound with a reader of X's own): the largest request,
    // given in units of four bytes, less the request's header, which is four bytes longer for a
    // request past the old limit of 65,535 units.
    const qsizetype largestUnits = qsizetype(xcb_get_maximum_request_length(connection));
    m_largestAtOnce = largestUnits * 4 - changePropertyHeader - (largestUnits > 65535 ? 4 : 0);
}

X11ClipboardServer::~X11ClipboardServer()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
    for (const Transfer &transfer : m_transfers)
        setEventMask(m_connection, transfer.requestor, transfer.eventMaskBefore);
    xcb_flush(m_connection);
}

bool X11ClipboardServer::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & 0x7f) {
    case XCB_SELECTION_REQUEST:
        return startTransfer(*reinterpret_cast<const xcb_selection_request_event_t *>(event));
    case XCB_PROPERTY_NOTIFY:
        return sendNextPiece(*reinterpret_cast<const xcb_property_notify_event_t *>(event));
    default:
        return false;
    }
}

bool X11ClipboardServer::startTransfer(const xcb_selection_request_event_t &request)
{
    // A reader that names no property is of X's oldest kind, which takes no pieces.
    if (request.property == XCB_ATOM_NONE)
        return false;
    QClipboard::Mode mode = QClipboard::Clipboard;
    if (request.selection == XCB_ATOM_PRIMARY)
        mode = QClipboard::Selection;
    else if (request.selection != m_clipboard)
        return false;
    // The format Qt answers each of the two with.
    QString format;
    if (request.target == m_utf8String)
        format = QStringLiteral("text/plain");
    else if (request.target == m_utf8Mime)
        format = QStringLiteral("text/plain;charset=utf-8");
    else
        return false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    const bool owned =
            mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
    const QMimeData *data = owned ? clipboard->mimeData(mode) : nullptr;
    if (!data || !data->hasFormat(format))
        return false;
    QByteArray bytes = data->data(format);
    if (bytes.size() <= m_largestAtOnce)
        return false;

    const auto same = [&request](const Transfer &transfer) {
        return transfer.requestor == request.requestor && transfer.property == request.property;
    };
    if (const auto old = std::find_if(m_transfers.begin(), m_transfers.end(), same);
        old != m_transfers.end())
        m_transfers.erase(old);
    // The reader deletes the property to ask for each piece, and is told of each change: so the
    // window's changes are watched before the first is made, on top of what the program watches
    // there already, which is given back at the end.
    const auto sameWindow = std::find_if(m_transfers.cbegin(), m_transfers.cend(),
                                         [&request](const Transfer &transfer) {
                                             return transfer.requestor == request.requestor;
                                         });
    const uint32_t maskBefore = sameWindow != m_transfers.cend()
            ? sameWindow->eventMaskBefore
            : ownEventMask(m_connection, request.requestor);
    setEventMask(m_connection, request.requestor, maskBefore | XCB_EVENT_MASK_PROPERTY_CHANGE);
    // INCR's size is a lower bound, which a text past 4 GiB cannot give exactly.
    const uint32_t size = uint32_t(std::min<qsizetype>(bytes.size(), UINT32_MAX));
    changeProperty(m_connection, request.requestor, request.property, m_incr, 32, 1, &size);

    xcb_selection_notify_event_t notify = {};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = request.property;
    const xcb_void_cookie_t cookie =
            xcb_send_event_checked(m_connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                                   reinterpret_cast<const char *>(&notify));
    xcb_discard_reply(m_connection, cookie.sequence);

    Transfer transfer;
    transfer.requestor = request.requestor;
    transfer.property = request.property;
    transfer.target = request.target;
    transfer.eventMaskBefore = maskBefore;
    transfer.bytes = std::move(bytes);
    transfer.sinceLastPiece.start();
    m_transfers.push_back(std::move(transfer));
    ++m_served;
    if (!m_abandonTimer.isActive())
        m_abandonTimer.start(abandonCheckMs, this);
    xcb_flush(m_connection);
    return true;
}

bool X11ClipboardServer::sendNextPiece(const xcb_property_notify_event_t &event)
{
    if (event.state != XCB_PROPERTY_DELETE)
        return false;
    const auto transfer =
            std::find_if(m_transfers.begin(), m_transfers.end(), [&event](const Transfer &t) {
                return t.requestor == event.window && t.property == event.atom;
            });
    if (transfer == m_transfers.end())
        return false;
    // After the last piece, one of no bytes says that the text is whole.
    const qsizetype count = std::min(pieceBytes, transfer->bytes.size() - transfer->sent);
    changeProperty(m_connection, transfer->requestor, transfer->property, transfer->target, 8,
                   uint32_t(count), transfer->bytes.constData() + transfer->sent);
    transfer->sent += count;
    transfer->sinceLastPiece.start();
    if (count == 0)
        finish(transfer);
    xcb_flush(m_connection);
    return true;
}

void X11ClipboardServer::finish(std::vector<Transfer>::iterator transfer)
{
    const quint32 requestor = transfer->requestor;
    const quint32 maskBefore = transfer->eventMaskBefore;
    m_transfers.erase(transfer);
    const bool more =
            std::any_of(m_transfers.cbegin(), m_transfers.cend(),
                        [requestor](const Transfer &t) { return t.requestor == requestor; });
    if (!more)
        setEventMask(m_connection, requestor, maskBefore);
    if (m_transfers.empty())
        m_abandonTimer.stop();
}

void X11ClipboardServer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_abandonTimer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // A reader that quit or hangs takes no more pieces; its text need not be kept for it.
    for (auto transfer = m_transfers.begin(); transfer != m_transfers.end();) {
        if (transfer->sinceLastPiece.hasExpired(m_abandonAfterMs)) {
            finish(transfer);
            transfer = m_transfers.begin();
        } else {
            ++transfer;
        }
    }
    xcb_flush(m_connection);
}

#else

std::unique_ptr<X11ClipboardServer> X11ClipboardServer::install(int)
{
    return nullptr;
}

X11ClipboardServer::X11ClipboardServer(xcb_connection_t *connection, int abandonAfterMs)
    : m_connection(connection), m_abandonAfterMs(abandonAfterMs)
{ }

X11ClipboardServer::~X11ClipboardServer() = default;

bool X11ClipboardServer::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}

void X11ClipboardServer::timerEvent(QTimerEvent *event)
{
    QObject::timerEvent(event);
}

#endif

} // namespace tagwell::ui
