#include "window_hints.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace quindo {

namespace {

xcb_connection_t* x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A reply of xcb's, which the caller frees with free().
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }  // NOLINT(cppcoreguidelines-no-malloc): xcb's contract
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// xcb_send_event sends the 32 bytes of an X event, whatever the size of the
// event's own structure.
template <class Event>
std::array<char, 32> asBytes(const Event& event)
{
    static_assert(sizeof(Event) <= 32);
    std::array<char, 32> bytes{};
    std::memcpy(bytes.data(), &event, sizeof event);
    return bytes;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Watches every window's state.
class FixedSizeNormal final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->minimumSize() == window->maximumSize()
            && (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            // Once Qt has done with the change it reports.
            QMetaObject::invokeMethod(window, &QWidget::showNormal, Qt::QueuedConnection);
        return false;
    }
};

}  // namespace

void keepFixedSizeWindowsNormal()
{
    static QPointer<FixedSizeNormal> watching;
    if (watching)
        return;
    watching = new FixedSizeNormal(qApp);
    qApp->installEventFilter(watching);
}

void keepOutOfTaskBar(QWidget* window, bool alone)
{
    // Set anew: a change of the window's flags makes Qt forget the type.
    window->setAttribute(Qt::WA_X11NetWmWindowTypeUtility, false);
    window->setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const std::array<xcb_atom_t, 2> states{atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                           atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    const xcb_atom_t netWmState = atom(connection, "_NET_WM_STATE");
    if (window->isVisible()) {
        // A mapped window asks the window manager (EWMH: a message to the
        // root window, "add" both states): the property of a window that was
        // just unmapped and mapped again may be cleared by the window manager
        // after it was set.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = netWmState;
        message.data.data32[0] = 1;
        message.data.data32[1] = states[0];
        message.data.data32[2] = states[1];
        message.data.data32[3] = 1;  // from an application
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       asBytes(message).data());
        xcb_flush(connection);
        return;
    }
    // Qt merges the states it sets itself into these when it maps the window.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmState, XCB_ATOM_ATOM, 32, states.size(),
                        states.data());

    // The group is the last of WM_HINTS' nine fields (ICCCM 4.1.2.4); its
    // leader is the window itself alone, and the application's leader
    // (WM_CLIENT_LEADER) otherwise.
    constexpr std::uint32_t WindowGroupHint = 1U << 6;
    std::array<std::uint32_t, 9> hints{};
    {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, hints.size()),
            nullptr));
        if (reply && reply->format == 32)
            std::memcpy(hints.data(), xcb_get_property_value(reply.get()),
                        std::min<std::size_t>(xcb_get_property_value_length(reply.get()), sizeof hints));
    }
    std::uint32_t leader = id;
    if (!alone) {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, id, atom(connection, "WM_CLIENT_LEADER"), XCB_ATOM_WINDOW, 0, 1), nullptr));
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4)
            std::memcpy(&leader, xcb_get_property_value(reply.get()), sizeof leader);
    }
    hints[0] |= WindowGroupHint;
    hints[8] = leader;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, hints.size(),
                        hints.data());
    xcb_flush(connection);
}

void tellQtOfKeyboardFocus(QWidget* window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window->windowHandle())
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const Reply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    const bool holds = focus && focus->focus == id;
    if (!holds || QGuiApplication::focusWindow() == window->windowHandle())
        return;
    // The focus-in event the window system sent when the window took the
    // keyboard, sent again to the window itself.
    xcb_focus_in_event_t event{};
    event.response_type = XCB_FOCUS_IN;
    event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    event.event = id;
    event.mode = XCB_NOTIFY_MODE_NORMAL;
    xcb_send_event(connection, 0, id, XCB_EVENT_MASK_FOCUS_CHANGE, asBytes(event).data());
    xcb_flush(connection);
}

void drawNoFrame(QWidget* window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    // flags, functions, decorations, input mode, status: the decorations
    // alone are given, and they are none.
    constexpr std::uint32_t HintsDecorations = 1U << 1;
    const std::array<std::uint32_t, 5> hints{HintsDecorations, 0, 0, 0, 0};
    const xcb_atom_t motif = atom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), motif, motif, 32,
                        hints.size(), hints.data());
    xcb_flush(connection);
}

}  // namespace quindo
