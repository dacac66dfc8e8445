// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into the game and the reference programs of the benchmark's build (never into the game that is
// installed): the program prints on its standard output the monotonic time at which its first window's
// first frame went to the display. It starts itself with the application object, so no program calls it.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

class FirstFrameProbe final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType() ||
            !static_cast<QWidget*>(object)->isWindow())
            return false;
        qApp->removeEventFilter(this);
        // A window paints and then flushes to the display within one event: the zero timer comes after.
        QTimer::singleShot(0, [] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("first-frame %lld\n",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
        });
        return false;
    }
};

void installFirstFrameProbe() {
    qApp->installEventFilter(new FirstFrameProbe(qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstFrameProbe)
