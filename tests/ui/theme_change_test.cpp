// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop turns dark while the game is open, as a desktop does it: its platform theme now offers a
// dark palette, and the platform tells Qt that the theme changed. The windows keep the program's colours,
// those already open and those opened after.
#include <gtest/gtest.h>
#include <qpa/qplatformtheme.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "QtGui/private/qguiapplication_p.h"
#include "support/ui.h"
#include "toolkit/design.h"
#include "toolkit/form.h"

namespace {

// The desktop's theme as it was, but with a dark palette.
class DarkTheme final : public QPlatformTheme {
  public:
    explicit DarkTheme(QPlatformTheme* before) : before_(before) {}
    const QPalette* palette(Palette type) const override { return type == SystemPalette ? &dark_ : nullptr; }
    const QFont* font(Font type) const override { return before_ ? before_->font(type) : nullptr; }
    QVariant themeHint(ThemeHint hint) const override {
        return before_ ? before_->themeHint(hint) : QPlatformTheme::themeHint(hint);
    }

  private:
    QPlatformTheme* before_;
    const QPalette dark_{QColor(50, 50, 50), QColor(35, 38, 41)};  // button, window
};

// Puts the dark theme in place of the desktop's for the test, and the desktop's back after.
class ThemeChange : public ::testing::Test {
  protected:
    void TearDown() override {
        if (!before_) return;
        QGuiApplicationPrivate::platform_theme = before_;
        QWindowSystemInterface::handleThemeChange<QWindowSystemInterface::SynchronousDelivery>();
    }

    void turnDark() {
        before_ = QGuiApplicationPrivate::platform_theme;
        dark_ = std::make_unique<DarkTheme>(before_);
        QGuiApplicationPrivate::platform_theme = dark_.get();
        QWindowSystemInterface::handleThemeChange<QWindowSystemInterface::SynchronousDelivery>();
        QCoreApplication::processEvents();
    }

    QPlatformTheme* before_ = nullptr;
    std::unique_ptr<DarkTheme> dark_;
};

toolkit::FormDesign formWithSystemColours() {
    const int t = toolkit::twipsPerPixel;
    toolkit::ControlDesign box{
        "box", toolkit::Kind::TextBox, 0, 10 * t, 10 * t, 100 * t, 30 * t, true, "", {}, {}};
    toolkit::ControlDesign button{
        "button", toolkit::Kind::CommandButton, 1, 10 * t, 50 * t, 100 * t, 30 * t, true, "OK", {}, {}};
    return {"Essai", "Essai", 100 * t, 100 * t, 200 * t, 100 * t, std::nullopt, {}, {box, button}};
}

// The colours a window with system colours shows: its face, a text box's and a button's.
std::vector<QColor> shownColours(QWidget* window) {
    auto* box = test_support::control<QLineEdit>(window, "box");
    auto* button = test_support::control<QPushButton>(window, "button");
    if (!box || !button) return {};
    return {window->palette().color(QPalette::Window), box->palette().color(QPalette::Base),
            box->palette().color(QPalette::Text), button->palette().color(QPalette::Button),
            button->palette().color(QPalette::ButtonText)};
}

TEST_F(ThemeChange, TheThemesDarkPaletteReachesNoWindow) {
    toolkit::Form open(formWithSystemColours());
    open.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&open));
    const QPalette light = QApplication::palette();
    const std::vector<QColor> shown = shownColours(&open);
    ASSERT_FALSE(shown.empty());

    turnDark();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            EXPECT_EQ(QApplication::palette().brush(group, r), light.brush(group, r))
                << "group " << group << ", role " << role << " has the theme's colour";
        }
    EXPECT_EQ(shownColours(&open), shown) << "the window open when the theme changed";
    toolkit::Form opened(formWithSystemColours());
    opened.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&opened));
    EXPECT_EQ(shownColours(&opened), shown) << "a window opened after";
}

}  // namespace
