// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/work_area.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#ifdef ALLUMETTES_X11_STRUTS
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstring>
#endif

namespace desktop {

QRect areaOffStruts(const QRect& monitor, const QRect& desktop, const std::vector<Strut>& struts) {
    int left = monitor.left(), top = monitor.top(), right = monitor.right(), bottom = monitor.bottom();
    for (const Strut& s : struts) {
        const QRect reserved[] = {
            {QPoint(desktop.left(), s.leftStartY), QPoint(desktop.left() + s.left - 1, s.leftEndY)},
            {QPoint(desktop.right() - s.right + 1, s.rightStartY), QPoint(desktop.right(), s.rightEndY)},
            {QPoint(s.topStartX, desktop.top()), QPoint(s.topEndX, desktop.top() + s.top - 1)},
            {QPoint(s.bottomStartX, desktop.bottom() - s.bottom + 1), QPoint(s.bottomEndX, desktop.bottom())},
        };
        if (reserved[0].intersects(monitor)) left = std::max(left, reserved[0].right() + 1);
        if (reserved[1].intersects(monitor)) right = std::min(right, reserved[1].left() - 1);
        if (reserved[2].intersects(monitor)) top = std::max(top, reserved[2].bottom() + 1);
        if (reserved[3].intersects(monitor)) bottom = std::min(bottom, reserved[3].top() - 1);
    }
    if (left > right || top > bottom) return monitor;  // nothing sensible left: the whole monitor
    return {QPoint(left, top), QPoint(right, bottom)};
}

namespace {

#ifdef ALLUMETTES_X11_STRUTS

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

// The 32-bit values of a window's property, or none.
std::vector<std::uint32_t> cardinals(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                     xcb_atom_t type, std::uint32_t most) {
    std::vector<std::uint32_t> values;
    if (property == XCB_ATOM_NONE) return values;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, most), nullptr);
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// The struts of the windows the window manager lists, and the desktop, in the desktop's pixels.
bool readStruts(std::vector<Strut>& struts, QRect& desktop) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return false;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!root) return false;
    desktop = QRect(0, 0, root->width_in_pixels, root->height_in_pixels);
    const xcb_atom_t partial = atom(connection, "_NET_WM_STRUT_PARTIAL");
    for (const std::uint32_t window :
         cardinals(connection, root->root, atom(connection, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 4096)) {
        const std::vector<std::uint32_t> v = cardinals(connection, window, partial, XCB_ATOM_CARDINAL, 12);
        if (v.size() != 12) continue;
        auto at = [&v](std::size_t i) { return static_cast<int>(std::min<std::uint32_t>(v[i], 1u << 20)); };
        struts.push_back(
            {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9), at(10), at(11)});
    }
    return true;
}

#endif

}  // namespace

QRect availableArea(const QScreen& screen) {
    const QRect qtArea = screen.availableGeometry();
#ifdef ALLUMETTES_X11_STRUTS
    if (qtArea != screen.geometry() || QGuiApplication::platformName() != QLatin1String("xcb")) return qtArea;
    std::vector<Strut> struts;
    QRect desktop;
    if (!readStruts(struts, desktop) || struts.empty()) return qtArea;
    // The monitor in the desktop's pixels, and its area back in Qt's, rounded inward.
    const qreal ratio = screen.devicePixelRatio();
    const QRect logical = screen.geometry();
    const QRect monitor(
        QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
        QPoint(qRound((logical.right() + 1) * ratio) - 1, qRound((logical.bottom() + 1) * ratio) - 1));
    const QRect area = areaOffStruts(monitor, desktop, struts);
    if (area == monitor) return qtArea;
    return {QPoint(static_cast<int>(std::ceil(area.left() / ratio)),
                   static_cast<int>(std::ceil(area.top() / ratio))),
            QPoint(static_cast<int>(std::floor((area.right() + 1) / ratio)) - 1,
                   static_cast<int>(std::floor((area.bottom() + 1) / ratio)) - 1)};
#else
    return qtArea;
#endif
}

}  // namespace desktop
