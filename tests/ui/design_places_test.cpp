// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// What the end-to-end tests' place finder prints is where the built windows put themselves and every
// control: the scripts click by its output, so it must not drift from the windows.
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "main_window/tavrine.h"
#include "replay_dialog/rejouer.h"
#include "support/game.h"
#include "support/ui.h"

namespace {

// Each window's client area and its controls' rectangles, as printed: "left top width height".
struct Places {
    std::map<std::string, std::string> windows;
    std::map<std::string, std::map<std::string, std::string>> controls;
};

std::string placeOf(const QRect& rect) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

Places printedPlaces() {
    QProcess finder;
    finder.start(QStringLiteral(DESIGN_PLACES), {});
    EXPECT_TRUE(finder.waitForFinished(10000)) << "the place finder did not end";
    EXPECT_EQ(finder.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(finder.exitCode(), 0);
    Places places;
    const QStringList lines =
        QString::fromUtf8(finder.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList fields = line.split(u' ');
        const std::string place = fields.mid(fields.size() - 4).join(u' ').toStdString();
        if (fields.size() == 5)
            places.windows[fields[0].toStdString()] = place;
        else if (fields.size() == 6)
            places.controls[fields[0].toStdString()][fields[1].toStdString()] = place;
        else
            ADD_FAILURE() << "a line of neither a window nor a control: " << line.toStdString();
    }
    return places;
}

// The window's client area and the rectangle of each of its named controls, as built and shown.
void expectPrintedAsBuilt(const Places& places, QWidget& window) {
    const std::string name = window.objectName().toStdString();
    SCOPED_TRACE(name);
    ASSERT_EQ(places.windows.count(name), 1u) << "no line for the window";
    EXPECT_EQ(places.windows.at(name), placeOf(window.geometry()));
    std::map<std::string, std::string> built;
    for (QObject* child : window.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->objectName().isEmpty())
            built[widget->objectName().toStdString()] = placeOf(widget->geometry());
    }
    ASSERT_EQ(places.controls.count(name), 1u) << "no line for any control";
    EXPECT_EQ(places.controls.at(name), built);
}

TEST(DesignPlaces, AreWhereTheBuiltWindowsPutThemselvesAndEveryControl) {
    const Places places = printedPlaces();
    EXPECT_EQ(places.windows.size(), 2u);

    test_support::ScriptedRandom random;  // laying out the window draws nothing
    test_support::CountedBeep beep;
    auto tavrine = std::make_unique<main_window::Tavrine>(random, beep);
    auto rejouer = std::make_unique<replay_dialog::Rejouer>([](const std::string&) {});
    for (QWidget* window : {static_cast<QWidget*>(tavrine.get()), static_cast<QWidget*>(rejouer.get())}) {
        static_cast<toolkit::Form*>(window)->showForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        expectPrintedAsBuilt(places, *window);
    }
}

}  // namespace
