// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace toolkit {

namespace {

// The start of a span of `length` kept inside [areaStart, areaStart + areaLength), or at areaStart when
// it is longer.
int keptStart(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

QRect availableAreaAt(const QPoint& point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// The frame of the last window seen framed: the first guess for the next one, since a window manager
// gives all of the program's windows and boxes much the same border.
QMargins& lastFrameSeen() {
    static QMargins frame;
    return frame;
}

void place(QWidget& window, const QRect& wanted, const QMargins& frame) {
    const QRect area = availableAreaAt(wanted.topLeft());
    const QRect client = area.isEmpty() ? wanted : keptInside(wanted, frame, area);
    if (window.geometry() != client) window.setGeometry(client);
}

// Places the window again once it is first drawn, when its frame is known, then goes.
class PlaceWhenFramed final : public QObject {
  public:
    PlaceWhenFramed(QWidget& window, const QRect& wanted) : QObject(&window), wanted_(wanted) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Queued, so that the window is not moved from inside its own paint.
            QMetaObject::invokeMethod(
                this,
                [this, window = QPointer<QWidget>(static_cast<QWidget*>(watched))] {
                    if (window && window->isVisible()) {
                        const QMargins frame = frameOf(*window);
                        if (!frame.isNull()) lastFrameSeen() = frame;
                        place(*window, wanted_, frame);
                    }
                    deleteLater();
                },
                Qt::QueuedConnection);
            watched->removeEventFilter(this);
        } else if (event->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

  private:
    QRect wanted_;
};

}  // namespace

QRect keptInside(const QRect& client, const QMargins& frame, const QRect& area) {
    const QRect framed = client.marginsAdded(frame);
    const int left = keptStart(framed.left(), framed.width(), area.left(), area.width());
    const int top = keptStart(framed.top(), framed.height(), area.top(), area.height());
    return client.translated(left - framed.left(), top - framed.top());
}

void placeOnScreen(QWidget& window, const QRect& wanted) {
    const QMargins known = frameOf(window);
    place(window, wanted, known.isNull() ? lastFrameSeen() : known);
    new PlaceWhenFramed(window, wanted);
}

}  // namespace toolkit
