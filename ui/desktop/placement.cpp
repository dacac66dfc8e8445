// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "desktop/work_area.h"

namespace desktop {

namespace {

// The start of a span of `length` kept inside [areaStart, areaStart + areaLength), or at areaStart when
// it is longer. In 64 bits: at some scale factors Qt's areas reach the ends of int, where their own
// width() overflows.
qint64 keptStart(qint64 start, qint64 length, qint64 areaStart, qint64 areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

qint64 spanOf(int first, int last) {
    return qint64{last} - first + 1;
}

int clampedToInt(qint64 value) {
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Qt rounds a screen's pixels to its own at a scale factor, and a window's frame too: a side may then
// lie up to a pixel past the screen's real edge. Away from scale 1 the area kept to is a pixel narrower
// on each side, so that a window that fits is wholly seen.
QRect roundedInward(const QRect& area, qreal devicePixelRatio) {
    if (qFuzzyCompare(devicePixelRatio, qreal(1)) || area.width() <= 2 || area.height() <= 2) return area;
    return area.adjusted(1, 1, -1, -1);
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

// True when the window had to be moved.
bool place(QWidget& window, const QRect& wanted, const QMargins& frame) {
    const QScreen* screen = QGuiApplication::screenAt(wanted.topLeft());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect client =
        screen ? placedOn(wanted, frame, availableArea(*screen), screen->devicePixelRatio()) : wanted;
    if (window.geometry() == client) return false;
    window.setGeometry(client);
    return true;
}

// Places the window again once the window manager has framed it, when its frame is known. Under load Qt
// may hear of the frame only after the first paint, and of the manager's own move later still: so from
// the first paint the window is looked at a short while, left alone until it is seen framed, placed
// with that frame, and let go once it has rested at its place. The moves are bounded, so as never to
// fight the window manager nor anyone who drags the window.
class PlaceWhenFramed final : public QObject {
  public:
    PlaceWhenFramed(QWidget& window, const QRect& wanted)
        : QObject(&window), window_(window), wanted_(wanted) {
        window.installEventFilter(this);
        timer_.setInterval(checkEveryMs);
        connect(&timer_, &QTimer::timeout, this, &PlaceWhenFramed::check);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !timer_.isActive()) {
            timer_.start();
            // Queued, so that the window is not moved from inside its own paint.
            QMetaObject::invokeMethod(this, &PlaceWhenFramed::check, Qt::QueuedConnection);
        } else if (event->type() == QEvent::Hide) {
            done();
        }
        return false;
    }

  private:
    static constexpr int checkEveryMs = 50;
    static constexpr int checks = 80;       // 4 s: a bare X server never frames a window
    static constexpr int restedChecks = 4;  // at its place, framed, that many checks running
    static constexpr int moves = 3;

    void check() {
        if (finished_) return;
        if (!window_.isVisible() || ++checked_ > checks) return done();
        const QMargins frame = frameOf(window_);
        if (frame.isNull()) return;  // not framed yet, or Qt has not heard of it yet
        lastFrameSeen() = frame;
        if (place(window_, wanted_, frame)) {
            rested_ = 0;
            if (++moved_ >= moves) done();
        } else if (++rested_ >= restedChecks) {
            done();
        }
    }

    void done() {
        if (finished_) return;
        finished_ = true;
        timer_.stop();
        window_.removeEventFilter(this);
        deleteLater();
    }

    QWidget& window_;
    const QRect wanted_;
    QTimer timer_{this};
    int checked_ = 0;
    int rested_ = 0;
    int moved_ = 0;
    bool finished_ = false;
};

// Keeps a shown window on the screens when they change, as at opening: moved by the least distance back
// inside when it no longer fits, left where it is while it still does.
class KeptOnScreen final : public QObject {
  public:
    explicit KeptOnScreen(QWidget& window) : QObject(&window), window_(window) {
        for (QScreen* screen : QGuiApplication::screens()) watch(screen);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
            watch(screen);
            changed();
        });
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, &KeptOnScreen::changed);
        connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &KeptOnScreen::changed);
    }

    static void keep(QWidget& window) {
        static const char* const kept = "allumettes-kept-on-screen";
        if (window.property(kept).toBool()) return;
        window.setProperty(kept, true);
        new KeptOnScreen(window);
    }

  private:
    void watch(QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, &KeptOnScreen::changed);
        connect(screen, &QScreen::availableGeometryChanged, this, &KeptOnScreen::changed);
    }

    void changed() {
        // Queued, so that Qt has told the window of its screen's change first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!window_.isVisible()) return;
                const QMargins known = frameOf(window_);
                place(window_, window_.geometry(), known.isNull() ? lastFrameSeen() : known);
            },
            Qt::QueuedConnection);
    }

    QWidget& window_;
};

}  // namespace

QRect keptInside(const QRect& client, const QMargins& frame, const QRect& area) {
    const qint64 framedLeft = qint64{client.left()} - frame.left();
    const qint64 framedTop = qint64{client.top()} - frame.top();
    const qint64 framedWidth = spanOf(client.left(), client.right()) + frame.left() + frame.right();
    const qint64 framedHeight = spanOf(client.top(), client.bottom()) + frame.top() + frame.bottom();
    const qint64 left = keptStart(framedLeft, framedWidth, area.left(), spanOf(area.left(), area.right()));
    const qint64 top = keptStart(framedTop, framedHeight, area.top(), spanOf(area.top(), area.bottom()));
    return {QPoint(clampedToInt(client.left() + (left - framedLeft)),
                   clampedToInt(client.top() + (top - framedTop))),
            client.size()};
}

QRect placedOn(const QRect& wanted, const QMargins& frame, const QRect& area, qreal devicePixelRatio) {
    const QRect kept = roundedInward(area, devicePixelRatio);
    return kept.isEmpty() ? wanted : keptInside(wanted, frame, kept);
}

void placeOnScreen(QWidget& window, QRect wanted) {
    const QMargins known = frameOf(window);
    place(window, wanted, known.isNull() ? lastFrameSeen() : known);
    new PlaceWhenFramed(window, wanted);
    KeptOnScreen::keep(window);
}

}  // namespace desktop
