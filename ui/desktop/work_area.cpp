// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/work_area.h"

#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "desktop/x11.h"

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

// The struts of the windows the window manager lists, in the desktop's pixels.
std::vector<Strut> readStruts() {
    std::vector<Strut> struts;
    for (const std::uint32_t window : x11::property32(0, "_NET_CLIENT_LIST", x11::Type::window, 4096)) {
        const std::vector<std::uint32_t> v =
            x11::property32(window, "_NET_WM_STRUT_PARTIAL", x11::Type::cardinal, 12);
        if (v.size() != 12) continue;
        auto at = [&v](std::size_t i) { return static_cast<int>(std::min<std::uint32_t>(v[i], 1u << 20)); };
        struts.push_back(
            {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9), at(10), at(11)});
    }
    return struts;
}

}  // namespace

QRect availableArea(const QScreen& screen) {
    const QRect qtArea = screen.availableGeometry();
    if (qtArea != screen.geometry() || !x11::available()) return qtArea;
    const std::vector<Strut> struts = readStruts();
    if (struts.empty()) return qtArea;
    // The monitor in the desktop's pixels, and its area back in Qt's, rounded inward. Qt keeps a screen's
    // top-left corner in both, and scales from there.
    const qreal ratio = screen.devicePixelRatio();
    const QRect logical = screen.geometry();
    const QPoint origin = logical.topLeft();
    const QRect monitor(origin, QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
    const QRect area = areaOffStruts(monitor, x11::desktop(), struts);
    if (area == monitor) return qtArea;
    // Native `value` counted from `from` in Qt's pixels, rounded up or down.
    auto back = [ratio](int value, int from, bool up) {
        const double scaled = (value - from) / ratio;
        return from + static_cast<int>(up ? std::ceil(scaled) : std::floor(scaled));
    };
    return {QPoint(back(area.left(), origin.x(), true), back(area.top(), origin.y(), true)),
            QPoint(back(area.right() + 1, origin.x(), false) - 1,
                   back(area.bottom() + 1, origin.y(), false) - 1)};
}

}  // namespace desktop
