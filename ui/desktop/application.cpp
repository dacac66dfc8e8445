// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/application.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "desktop/x11.h"

namespace desktop {

namespace {

// The program's own colours for every role of every group: those of the Fusion style on a desktop with no
// platform theme. Every role set, a platform theme's palette, merged in only where a role is left unset,
// has nothing to replace, at start or when the desktop's theme changes.
QPalette programPalette() {
    struct RoleColours {
        QPalette::ColorRole role;
        QRgb active, inactive, disabled;  // with alpha
    };
    static const RoleColours table[] = {
        {QPalette::WindowText, 0xff000000, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        {QPalette::Accent, 0xff308cc6, 0xff308cc6, 0xff919191},
#endif
    };
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::NoRole, Qt::NoBrush);
    for (const RoleColours& row : table) {
        palette.setColor(QPalette::Active, row.role, QColor::fromRgba(row.active));
        palette.setColor(QPalette::Inactive, row.role, QColor::fromRgba(row.inactive));
        palette.setColor(QPalette::Disabled, row.role, QColor::fromRgba(row.disabled));
    }
    return palette;
}

// Fusion caches a button's bevel in Qt's pixmap cache under its palette's identity, and each new window's
// buttons get palettes of their own: drawn with one shared palette per set of colours, the bevels of
// closed windows do not pile up in the cache, game after game.
class SharedBevels final : public QProxyStyle {
  public:
    SharedBevels() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButton || !button)
            return QProxyStyle::drawControl(element, option, painter, widget);
        QStyleOptionButton shared = *button;
        shared.palette = sharedPalette(button->palette);
        QProxyStyle::drawControl(element, &shared, painter, widget);
    }

  private:
    static QPalette sharedPalette(const QPalette& palette) {
        static std::vector<QPalette> palettes;
        auto found = std::find(palettes.begin(), palettes.end(), palette);
        if (found == palettes.end()) found = palettes.insert(palettes.end(), palette);
        QPalette shared = *found;
        shared.setCurrentColorGroup(palette.currentColorGroup());
        return shared;
    }
};

// A window that the program hides keeps its backing store, under X11 a shared memory segment of the
// window's size with the X server: it waits emptied, and the next paint once the window is shown again
// gives it back its size.
class EmptiedWhenHidden final : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Hide || event->spontaneous() || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow()) return false;
        if (QBackingStore* store = window->backingStore()) store->resize(QSize(0, 0));
        return false;
    }
};

}  // namespace

void prepareApplication(std::function<void()> quit) {
    x11::onControlQ(std::move(quit));
    QApplication::setStyle(new SharedBevels);
    QApplication::setPalette(programPalette());
    static EmptiedWhenHidden emptied;
    qApp->installEventFilter(&emptied);
}

}  // namespace desktop
