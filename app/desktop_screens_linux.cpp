// The screens of a Linux desktop, asked directly of the Wayland compositor (libwayland-client)
// and of the X server (xcb) before Qt starts. Every wait has a deadline: a server that does not
// answer costs the program that time, never a hang.
#include "desktop_screens_linux.h"

#include "xdg-output-unstable-v1-client-protocol.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <future>
#include <list>
#include <memory>
#include <poll.h>
#include <string>
#include <thread>
#include <wayland-client.h>
#include <xcb/xcb.h>

namespace zorvanel {

namespace {

using Clock = std::chrono::steady_clock;

// One wl_output and what the compositor has told of it.
struct OutputState {
    wl_output *output = nullptr;
    zxdg_output_v1 *xdgOutput = nullptr;
    std::int32_t transform = WL_OUTPUT_TRANSFORM_NORMAL;
    std::int32_t scale = 1;
    std::int32_t geometryX = 0, geometryY = 0;
    std::int32_t modeWidth = 0, modeHeight = 0;
    bool logicalKnown = false;
    std::int32_t logicalX = 0, logicalY = 0, logicalWidth = 0, logicalHeight = 0;
};

struct Registry {
    std::list<OutputState> outputs; // a list: the listeners keep pointers to its elements
    zxdg_output_manager_v1 *xdgOutputs = nullptr;
};

const wl_output_listener outputListener = {
    .geometry =
        [](void *data, wl_output *, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
           std::int32_t, const char *, const char *, std::int32_t transform) {
            auto *state = static_cast<OutputState *>(data);
            state->geometryX = x;
            state->geometryY = y;
            state->transform = transform;
        },
    .mode =
        [](void *data, wl_output *, std::uint32_t flags, std::int32_t width, std::int32_t height,
           std::int32_t) {
            if (flags & WL_OUTPUT_MODE_CURRENT) {
                static_cast<OutputState *>(data)->modeWidth = width;
                static_cast<OutputState *>(data)->modeHeight = height;
            }
        },
    .done = [](void *, wl_output *) {},
    .scale = [](void *data, wl_output *,
                std::int32_t factor) { static_cast<OutputState *>(data)->scale = factor; },
    .name = [](void *, wl_output *, const char *) {},
    .description = [](void *, wl_output *, const char *) {},
};

const zxdg_output_v1_listener xdgOutputListener = {
    .logical_position =
        [](void *data, zxdg_output_v1 *, std::int32_t x, std::int32_t y) {
            auto *state = static_cast<OutputState *>(data);
            state->logicalX = x;
            state->logicalY = y;
        },
    .logical_size =
        [](void *data, zxdg_output_v1 *, std::int32_t width, std::int32_t height) {
            auto *state = static_cast<OutputState *>(data);
            state->logicalKnown = true;
            state->logicalWidth = width;
            state->logicalHeight = height;
        },
    .done = [](void *, zxdg_output_v1 *) {},
    .name = [](void *, zxdg_output_v1 *, const char *) {},
    .description = [](void *, zxdg_output_v1 *, const char *) {},
};

const wl_registry_listener registryListener = {
    .global =
        [](void *data, wl_registry *registry, std::uint32_t name, const char *interface,
           std::uint32_t version) {
            auto *known = static_cast<Registry *>(data);
            if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= 2) {
                OutputState &state = known->outputs.emplace_back();
                state.output = static_cast<wl_output *>(
                    wl_registry_bind(registry, name, &wl_output_interface, 2));
                wl_output_add_listener(state.output, &outputListener, &state);
            } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0) {
                known->xdgOutputs = static_cast<zxdg_output_manager_v1 *>(
                    wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface, 1));
            }
        },
    .global_remove = [](void *, wl_registry *, std::uint32_t) {},
};

const wl_callback_listener syncListener = {
    .done = [](void *data, wl_callback *, std::uint32_t) { *static_cast<bool *>(data) = true; },
};

// Sends what is queued and dispatches what comes back until the compositor has answered all of
// it; false when it has not by the deadline or the connection fails.
bool roundTrip(wl_display *display, Clock::time_point deadline) {
    bool done = false;
    wl_callback *callback = wl_display_sync(display);
    wl_callback_add_listener(callback, &syncListener, &done);
    while (!done) {
        if (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0)
                break;
            continue;
        }
        if (wl_display_flush(display) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(display);
            break;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd readable{wl_display_get_fd(display), POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, int(left.count())) <= 0) {
            wl_display_cancel_read(display);
            break;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            break;
    }
    wl_callback_destroy(callback);
    return done;
}

bool quarterTurned(std::int32_t transform) {
    return transform % 2 == 1; // 90 and 270 degrees, flipped or not
}

WaylandOutput layoutOf(const OutputState &state) {
    WaylandOutput output;
    output.modeWidth = quarterTurned(state.transform) ? state.modeHeight : state.modeWidth;
    output.modeHeight = quarterTurned(state.transform) ? state.modeWidth : state.modeHeight;
    if (state.logicalKnown) {
        output.x = state.logicalX;
        output.y = state.logicalY;
        output.width = state.logicalWidth;
        output.height = state.logicalHeight;
    } else {
        const int scale = std::max(1, state.scale);
        output.x = state.geometryX;
        output.y = state.geometryY;
        output.width = output.modeWidth / scale;
        output.height = output.modeHeight / scale;
    }
    return output;
}

std::optional<std::vector<WaylandOutput>> askWaylandOutputs(std::string_view displayName,
                                                            Clock::time_point deadline) {
    const std::string name(displayName);
    wl_display *display = wl_display_connect(name.c_str());
    if (!display)
        return std::nullopt;
    Registry known;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &known);
    bool answered = roundTrip(display, deadline);
    if (answered && known.xdgOutputs) {
        for (OutputState &state : known.outputs) {
            state.xdgOutput = zxdg_output_manager_v1_get_xdg_output(known.xdgOutputs, state.output);
            zxdg_output_v1_add_listener(state.xdgOutput, &xdgOutputListener, &state);
        }
    }
    answered = answered && roundTrip(display, deadline);
    std::vector<WaylandOutput> outputs;
    for (OutputState &state : known.outputs) {
        if (answered && state.modeWidth > 0 && state.modeHeight > 0)
            outputs.push_back(layoutOf(state));
        if (state.xdgOutput)
            zxdg_output_v1_destroy(state.xdgOutput);
        wl_output_destroy(state.output);
    }
    if (known.xdgOutputs)
        zxdg_output_manager_v1_destroy(known.xdgOutputs);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (outputs.empty())
        return std::nullopt;
    return outputs;
}

// The X screen's size, or 0 by 0. The connection's set-up can only be waited for without a
// deadline, so it is waited for on a thread of its own; when it does not come in time that
// thread is left behind, blocked in its read, and ends with the program.
std::pair<int, int> askX11Screen(std::string_view displayName, Clock::time_point deadline) {
    auto answer = std::make_shared<std::promise<std::pair<int, int>>>();
    std::future<std::pair<int, int>> size = answer->get_future();
    std::thread([answer, name = std::string(displayName)] {
        int screenNumber = 0;
        xcb_connection_t *connection = xcb_connect(name.c_str(), &screenNumber);
        std::pair<int, int> found{0, 0};
        if (!xcb_connection_has_error(connection)) {
            xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
            for (int n = 0; n < screenNumber && screen.rem > 0; ++n)
                xcb_screen_next(&screen);
            if (screen.rem > 0)
                found = {screen.data->width_in_pixels, screen.data->height_in_pixels};
        }
        xcb_disconnect(connection);
        answer->set_value(found);
    }).detach();
    if (size.wait_until(deadline) != std::future_status::ready)
        return {0, 0};
    return size.get();
}

} // namespace

std::optional<DesktopScreens> askDesktopScreens(std::string_view x11Display,
                                                std::string_view waylandDisplay,
                                                std::chrono::milliseconds deadline) {
    const Clock::time_point end = Clock::now() + deadline;
    std::optional<std::vector<WaylandOutput>> outputs = askWaylandOutputs(waylandDisplay, end);
    if (!outputs)
        return std::nullopt;
    DesktopScreens screens{std::move(*outputs), 0, 0};
    // Where no output is scaled the X screen cannot be smaller than the layout, and XWayland,
    // which some compositors start only for their first X client, is not woken for nothing.
    const bool scaled =
        std::any_of(screens.outputs.begin(), screens.outputs.end(), [](const auto &output) {
            return output.width < output.modeWidth || output.height < output.modeHeight;
        });
    if (scaled)
        std::tie(screens.x11Width, screens.x11Height) = askX11Screen(x11Display, end);
    return screens;
}

} // namespace zorvanel
