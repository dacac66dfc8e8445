// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <utility>

#include "desktop/work_area.h"
#include "desktop/x11.h"

namespace desktop {

namespace {

// How long the first window waits, before it is shown, for the window manager to tell its frame: a
// manager answers within a few milliseconds.
constexpr int frameAheadWaitMs = 100;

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

// The X server's pixels to the program's on `screen`, as Qt maps them: a screen keeps its top-left
// corner, and scales from there.
QPoint toProgram(QPoint native, const QScreen& screen) {
    const QPoint origin = screen.geometry().topLeft();
    const QPointF scaled = QPointF(native - origin) / screen.devicePixelRatio();
    return origin + scaled.toPoint();
}

QMargins toProgram(const QMargins& native, const QScreen& screen) {
    const qreal ratio = screen.devicePixelRatio();
    return {qRound(native.left() / ratio), qRound(native.top() / ratio), qRound(native.right() / ratio),
            qRound(native.bottom() / ratio)};
}

// A look at the window, and the frame seen around it: from the X server where there is one, which
// knows where the window really is; elsewhere from Qt.
std::pair<Look, QMargins> lookAt(const QWidget& window) {
    Look look;
    const QScreen* screen = window.screen();
    if (const auto real = x11::placeOf(window); real && screen) {
        look.managerRuns = x11::windowManagerRuns();
        look.framed = real->framed;
        look.at = toProgram(real->client, *screen);
        look.buttonHeld = x11::buttonHeld();
        return {look, toProgram(real->frame, *screen)};
    }
    const QMargins frame = frameOf(window);
    look.framed = !frame.isNull();
    look.at = window.geometry().topLeft();
    look.buttonHeld = QGuiApplication::mouseButtons() != Qt::NoButton;
    return {look, frame};
}

const QScreen* screenFor(const QRect& wanted) {
    const QScreen* screen = QGuiApplication::screenAt(wanted.topLeft());
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Where the placement rule puts a window that wants `wanted` on `screen`.
QRect ruled(const QRect& wanted, const QMargins& frame, const QScreen* screen) {
    return screen ? placedOn(wanted, frame, availableArea(*screen), screen->devicePixelRatio()) : wanted;
}

void moveTo(QWidget& window, const QRect& place) {
    if (window.geometry() != place) window.setGeometry(place);
}

// Places the window again once the window manager has framed it, as Replacement decides. From its first
// paint, when a manager has mostly framed it already, the window is looked at a short while: at most a
// few seconds, for a manager that frames it late.
class PlaceWhenFramed final : public QObject {
  public:
    PlaceWhenFramed(QWidget& window, const QRect& wanted)
        : QObject(&window), window_(window), wanted_(wanted), replacement_(window.geometry().topLeft()) {
        window.installEventFilter(this);
        timer_.setInterval(checkEveryMs);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (++checked_ > checks) return done();
            check();
        });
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
    static constexpr int checks = 80;  // 4 s for a window manager to frame the window

    void check() {
        if (finished_) return;
        if (!window_.isVisible()) return done();
        const auto [look, frame] = lookAt(window_);
        if (look.framed) lastFrameSeen() = frame;
        const QRect target = ruled(wanted_, frame, screenFor(wanted_));
        switch (replacement_.next(look, target.topLeft())) {
            case Replacement::Step::wait:
                return;
            case Replacement::Step::move:
                return moveTo(window_, target);
            case Replacement::Step::letGo:
                return done();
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
    Replacement replacement_;
    QTimer timer_{this};
    int checked_ = 0;
    bool finished_ = false;
};

// Keeps a shown window on the screens when they change, as at opening: moved by the least distance back
// inside when it no longer fits, left where it is while it still does. Moved onto a screen of another
// scale, where Qt would keep its size in the screen's pixels and so cut its controls off, it is given
// back its size in the program's pixels.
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
        if (QWindow* handle = window.windowHandle())
            connect(handle, &QWindow::screenChanged, this, &KeptOnScreen::movedToScreen);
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

    // Queued, so that Qt has told the window of its screen's change first.
    void later(std::function<void()> then) {
        QMetaObject::invokeMethod(this, std::move(then), Qt::QueuedConnection);
    }

    void changed() {
        later([this] {
            if (!window_.isVisible()) return;
            const auto [now, frame] = placeNow();
            moveTo(window_, ruled(now, frame, screenFor(now)));
        });
    }

    // The window's own size: its fixed one (forms and message boxes have one), or else the size it has when
    // Qt 6.4 tells of the new screen, before it gives the window its size there.
    void movedToScreen(QScreen* screen) {
        const bool fixed = window_.minimumSize() == window_.maximumSize();
        later([this, size = fixed ? window_.minimumSize() : window_.size(),
               screen = QPointer<QScreen>(screen)] {
            if (!window_.isVisible() || !screen || window_.size() == size) return;
            const auto [now, frame] = placeNow();
            // Around its centre, which tells Qt the screen it is on, so that it stays there.
            QRect resized(QPoint(), size);
            resized.moveCenter(now.center());
            moveTo(window_, ruled(resized, frame, screen));
        });
    }

    // Where the window is, and its frame, from one look: the last frame seen while none is seen now.
    std::pair<QRect, QMargins> placeNow() const {
        const auto [look, seen] = lookAt(window_);
        return {QRect(look.at, window_.size()), seen.isNull() ? lastFrameSeen() : seen};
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

namespace {

bool near(QPoint a, QPoint b) {
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

// The first window's frame, asked of the window manager before it is shown: a manager may refuse a move
// once the window is framed. Asked once; a manager that does not answer at once is not waited for again.
QMargins frameBeforeShown(QWidget& window, const QScreen* screen) {
    static bool asked = false;
    if (asked || !screen) return {};
    asked = true;
    const auto ahead = x11::frameAhead(window, frameAheadWaitMs);
    return ahead ? toProgram(*ahead, *screen) : QMargins();
}

}  // namespace

Replacement::Step Replacement::next(const Look& look, QPoint target) {
    if (!look.managerRuns) return Step::letGo;  // nothing will frame it
    if (!look.framed) return Step::wait;
    if (look.buttonHeld) {
        held_ = true;  // never moved under the player's hand
        return Step::wait;
    }
    if (moving_) {
        if (near(look.at, asked_))
            moving_ = false;
        else if (near(look.at, before_) && ++waited_ < patience)
            return Step::wait;
        else
            return Step::letGo;  // put elsewhere, by the manager or the player, or left where it was
    } else if (!near(look.at, asked_) && (framedSeen_ || held_)) {
        return Step::letGo;  // moved after it was framed at its place, or dragged
    }
    framedSeen_ = true;
    if (near(look.at, target) || moved_ == moves) return Step::letGo;
    before_ = look.at;
    asked_ = target;
    moving_ = true;
    waited_ = 0;
    ++moved_;
    return Step::move;
}

void placeOnScreen(QWidget& window, QRect wanted) {
    const QScreen* screen = screenFor(wanted);
    QMargins frame = frameOf(window);
    if (frame.isNull()) frame = lastFrameSeen();
    if (frame.isNull()) frame = lastFrameSeen() = frameBeforeShown(window, screen);
    moveTo(window, ruled(wanted, frame, screen));
    // Made now, so that the window's screen can be watched.
    window.winId();
    new PlaceWhenFramed(window, wanted);
    KeptOnScreen::keep(window);
}

}  // namespace desktop
