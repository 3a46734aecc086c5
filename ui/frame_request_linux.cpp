// X11: the window manager tells the frame it will draw when asked with
// _NET_REQUEST_FRAME_EXTENTS, by setting _NET_FRAME_EXTENTS on the window before it is mapped.
#include "frame_request.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <xcb/xcb.h>

namespace zorvanel::ui {

namespace {

// Window managers answer within a few milliseconds; one that says it answers but does not costs
// the first window of each kind this much before it shows.
constexpr std::chrono::milliseconds answerDeadline{300};
constexpr std::chrono::milliseconds pollInterval{2};

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, std::uint16_t(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool supported(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t feature) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, false, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM,
                         0, 4096),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

// _NET_FRAME_EXTENTS (left, right, top, bottom) in X pixels, or nothing while it is not set.
std::optional<QMargins> frameExtents(xcb_connection_t *connection, xcb_window_t window,
                                     xcb_atom_t extents) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, extents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->format != 32 || reply->value_len != 4)
        return std::nullopt;
    const auto *value = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

} // namespace

std::optional<QMargins> askFrameBeforeShow(const QWidget &shown) {
    // Qt's offscreen platform offers the same interface, without a connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || QGuiApplication::platformName() != u"xcb")
        return std::nullopt;
    // Asked for an X window of the same kind, never shown: the window itself is made only when
    // it is shown, so that Qt gives its place to the window manager as its frame's corner.
    QWidget widget(nullptr, shown.windowFlags());
    widget.setMinimumSize(shown.minimumSize());
    widget.setMaximumSize(shown.maximumSize());
    widget.resize(shown.size());
    const auto window = xcb_window_t(widget.winId()); // the X window, with its type and hints
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!tree)
        return QMargins();
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (!supported(connection, tree->root, request))
        return QMargins();

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, false, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    const auto deadline = std::chrono::steady_clock::now() + answerDeadline;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const std::optional<QMargins> frame = frameExtents(connection, window, extents)) {
            // X pixels to the window's own: the scale of a high-density screen.
            const qreal ratio = widget.windowHandle()->devicePixelRatio();
            return QMargins(qRound(frame->left() / ratio), qRound(frame->top() / ratio),
                            qRound(frame->right() / ratio), qRound(frame->bottom() / ratio));
        }
        std::this_thread::sleep_for(pollInterval);
    }
    return QMargins();
}

} // namespace zorvanel::ui
