// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// Where windows and message boxes open: at their own places when they fit on the screen, else moved just
// enough to be wholly seen, or with their top-left corner kept in when they are larger than the screen.
// The screen is a small one (640 x 480, see CMake), and offscreen windows have a frame of 2 pixels.

#include "desktop/placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <vector>

#include "desktop/work_area.h"
#include "support/case_name.h"
#include "toolkit/design.h"
#include "toolkit/form.h"
#include "toolkit/services.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
QT_END_NAMESPACE

namespace {

struct KeptCase {
    const char* name;
    QRect client;
    QMargins frame;
    QRect area;
    QRect expected;
};

const QMargins bare{};
const QMargins titled{1, 20, 1, 1};  // left, top, right, bottom: a title bar and thin borders
const QRect large(0, 0, 1280, 1024);
const QRect medium(0, 0, 1024, 768);
const QRect small(0, 0, 640, 480);
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

const KeptCase keptCases[] = {
    {"FitsAndStays", {454, 178, 743, 465}, bare, large, {454, 178, 743, 465}},
    {"FitsWithItsFrameAndStays", {454, 178, 743, 465}, titled, large, {454, 178, 743, 465}},
    {"JustFitsAgainstTheCornerAndStays", {1, 20, 1278, 1003}, titled, large, {1, 20, 1278, 1003}},
    {"OverTheRightEdgeMovesLeftByTheOverflow", {454, 178, 743, 465}, bare, medium, {281, 178, 743, 465}},
    {"TheFrameCountsAtTheRightEdge", {454, 178, 743, 465}, titled, medium, {280, 178, 743, 465}},
    {"OverTheBottomEdgeMovesUpByTheOverflow", {170, 700, 259, 182}, titled, medium, {170, 585, 259, 182}},
    {"OverBothEdgesMovesIntoTheCorner", {900, 700, 259, 182}, titled, medium, {764, 585, 259, 182}},
    {"TitleBarAboveTheScreenMovesDownUntilItShows", {100, 5, 259, 182}, titled, medium, {100, 20, 259, 182}},
    {"LeftOfTheScreenMovesRightUntilItsBorderShows",
     {-50, 100, 259, 182},
     titled,
     medium,
     {1, 100, 259, 182}},
    {"APanelAlongTheTopKeepsItBelow", {100, 40, 259, 182}, titled, {0, 30, 1024, 738}, {100, 50, 259, 182}},
    {"OnASecondScreenStaysInsideThatScreen",
     {1500, 100, 743, 465},
     bare,
     {1280, 0, 800, 600},
     {1337, 100, 743, 465}},
    {"LargerThanTheScreenHasItsTopLeftCornerAtTheScreens",
     {454, 178, 743, 465},
     titled,
     small,
     {1, 20, 743, 465}},
    {"OnlyWiderHasItsLeftEdgeAtTheScreensAndMovesUp",
     {454, 300, 743, 300},
     titled,
     small,
     {1, 179, 743, 300}},
    {"OnlyTallerAndLeftOfTheScreenHasBothCorrected", {-20, 50, 300, 700}, titled, small, {1, 20, 300, 700}},
    // The areas Qt gives at a scale factor of zero reach the ends of int, where their width overflows.
    {"InAnAreaToTheEndOfIntStays",
     {454, 178, 743, 465},
     titled,
     {QPoint(0, 0), QPoint(intMax, intMax)},
     {454, 178, 743, 465}},
    {"InAnAreaAcrossAllOfIntStays",
     {-100, -100, 743, 465},
     titled,
     {QPoint(intMin, intMin), QPoint(intMax, intMax)},
     {-100, -100, 743, 465}},
    {"BeforeAnAreaAtTheEndOfIntMovesIntoIt",
     {100, 100, 743, 465},
     titled,
     {QPoint(intMax - 2000, intMax - 2000), QPoint(intMax, intMax)},
     {intMax - 1999, intMax - 1980, 743, 465}},
};

class KeptInside : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptInside, MovesOnlyAsFarAsTheScreenRequires) {
    const KeptCase& c = GetParam();
    EXPECT_EQ(desktop::keptInside(c.client, c.frame, c.area), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptInside, ::testing::ValuesIn(keptCases), test_support::caseName<KeptCase>);

// Monitors of 1024 x 768 and 1280 x 1024 side by side, on a desktop of 2304 x 1024.
struct StrutCase {
    const char* name;
    std::vector<desktop::Strut> struts;
    QRect left, right;  // the area of each monitor
};

const QRect leftMonitor(0, 0, 1024, 768), rightMonitor(1024, 0, 1280, 1024), desktop(0, 0, 2304, 1024);

desktop::Strut bottomPanel(int height, int startX, int endX, int desktopHeight = 1024) {
    desktop::Strut s;
    s.bottom = desktopHeight - 768 + height;
    s.bottomStartX = startX;
    s.bottomEndX = endX;
    return s;
}

const StrutCase strutCases[] = {
    {"NoPanelLeavesBothWhole", {}, leftMonitor, rightMonitor},
    {"APanelAtTheFootOfTheLeftOneTakesItsStripFromItAlone",
     {bottomPanel(40, 0, 1023)},
     {0, 0, 1024, 728},
     rightMonitor},
    {"APanelAcrossTheTopTakesItFromBoth",
     {desktop::Strut{.top = 30, .topStartX = 0, .topEndX = 2303}},
     {0, 30, 1024, 738},
     {1024, 30, 1280, 994}},
    {"APanelAlongTheRightEdgeTakesItFromTheRightOne",
     {desktop::Strut{.right = 50, .rightStartY = 0, .rightEndY = 1023}},
     leftMonitor,
     {1024, 0, 1230, 1024}},
    {"TwoPanelsOnOneMonitorTakeBoth",
     {bottomPanel(40, 0, 1023), desktop::Strut{.left = 60, .leftStartY = 0, .leftEndY = 767}},
     {60, 0, 964, 728},
     rightMonitor},
};

class StrutArea : public ::testing::TestWithParam<StrutCase> {};

TEST_P(StrutArea, IsEachMonitorLessTheStripsReservedOnIt) {
    const StrutCase& c = GetParam();
    EXPECT_EQ(desktop::areaOffStruts(leftMonitor, desktop, c.struts), c.left);
    EXPECT_EQ(desktop::areaOffStruts(rightMonitor, desktop, c.struts), c.right);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrutArea, ::testing::ValuesIn(strutCases),
                         test_support::caseName<StrutCase>);

// Looks at a window put at `asked` before it was shown, one after the other: each with where the
// placement rule puts it for the frame seen, and what is to be done after it.
using Step = desktop::Replacement::Step;

struct LookStep {
    desktop::Look look;
    QPoint target;
    Step expected;
};

struct ReplacementCase {
    const char* name;
    std::vector<LookStep> looks;
    friend void PrintTo(const ReplacementCase& c, std::ostream* os) { *os << c.name; }
};

const QPoint asked(100, 100);
const QPoint withTitleBar(101, 120);  // where the rule puts it once its frame is seen
const QPoint dragged(300, 40);

desktop::Look framedAt(QPoint at, bool held = false) {
    return {true, true, at, held};
}

const desktop::Look unframed{true, false, asked, false};
const desktop::Look noManager{false, false, asked, false};

const ReplacementCase replacementCases[] = {
    {"WithNoWindowManagerItIsLetGoAtOnce", {{noManager, asked, Step::letGo}}},
    {"UnframedItIsWaitedFor", {{unframed, withTitleBar, Step::wait}, {unframed, withTitleBar, Step::wait}}},
    {"FramedAtItsPlaceItIsLetGo", {{framedAt(asked), asked, Step::letGo}}},
    {"AFrameThatLeavesItOffTheScreenMovesItOnce",
     {{framedAt(asked), withTitleBar, Step::move}, {framedAt(withTitleBar), withTitleBar, Step::letGo}}},
    {"AMoveNotYetCarriedOutIsWaitedFor",
     {{framedAt(asked), withTitleBar, Step::move},
      {framedAt(asked), withTitleBar, Step::wait},
      {framedAt(withTitleBar), withTitleBar, Step::letGo}}},
    {"AMoveTheManagerRefusesIsNotAskedAgain",
     {{framedAt(asked), withTitleBar, Step::move},
      {framedAt(asked), withTitleBar, Step::wait},
      {framedAt(asked), withTitleBar, Step::wait},
      {framedAt(asked), withTitleBar, Step::wait},
      {framedAt(asked), withTitleBar, Step::letGo}}},
    {"PutElsewhereByTheManagerAsItFramedItItIsMovedBack",
     {{framedAt(dragged), asked, Step::move}, {framedAt(asked), asked, Step::letGo}}},
    {"MovedElsewhereWhileAMoveWaitsItStays",
     {{framedAt(asked), withTitleBar, Step::move}, {framedAt(dragged), withTitleBar, Step::letGo}}},
    {"DraggedWhileAButtonIsHeldItStaysWhereItIsDropped",
     {{framedAt(asked, true), withTitleBar, Step::wait},
      {framedAt(dragged, true), withTitleBar, Step::wait},
      {framedAt(dragged), withTitleBar, Step::letGo}}},
    {"AButtonHeldWithoutAMoveOnlyDelaysIt",
     {{framedAt(asked, true), withTitleBar, Step::wait}, {framedAt(asked), withTitleBar, Step::move}}},
    {"TheMovesAreBounded",
     {{framedAt(asked), QPoint(110, 110), Step::move},
      {framedAt(QPoint(110, 110)), QPoint(120, 120), Step::move},
      {framedAt(QPoint(120, 120)), QPoint(130, 130), Step::move},
      {framedAt(QPoint(130, 130)), QPoint(140, 140), Step::letGo}}},
};

class Replacement : public ::testing::TestWithParam<ReplacementCase> {};

TEST_P(Replacement, CorrectsTheManagerNeverThePlayer) {
    desktop::Replacement replacement(asked);
    int number = 0;
    for (const LookStep& s : GetParam().looks)
        EXPECT_EQ(replacement.next(s.look, s.target), s.expected) << "at look " << ++number;
}

INSTANTIATE_TEST_SUITE_P(Cases, Replacement, ::testing::ValuesIn(replacementCases),
                         test_support::caseName<ReplacementCase>);

// A form of the given client area (pixels), with one button.
toolkit::FormDesign formAt(int left, int top, int width, int height) {
    const int t = toolkit::twipsPerPixel;
    return {"Essai",
            "Essai",
            left * t,
            top * t,
            width * t,
            height * t,
            std::nullopt,
            {},
            {{"bouton", toolkit::Kind::CommandButton, 0, 0, 0, 50 * t, 20 * t, true, "OK", {}, {}}}};
}

QRect screenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Shows the form and lets it be placed, framed, and placed again.
void showAndSettle(toolkit::Form& form) {
    form.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(50);
}

TEST(FormPlacement, TheTestScreenIsTheSmallOne) {
    ASSERT_EQ(screenArea(), QRect(0, 0, 640, 480));
}

TEST(FormPlacement, AFormThatFitsOpensExactlyAtItsPlace) {
    toolkit::Form form(formAt(170, 357, 259, 100));
    showAndSettle(form);
    EXPECT_EQ(form.geometry(), QRect(170, 357, 259, 100));
}

TEST(FormPlacement, AFormLargerThanTheScreenKeepsItsFrameCornerAtTheScreens) {
    toolkit::Form form(formAt(454, 178, 743, 500));
    showAndSettle(form);
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(form.size(), QSize(743, 500));
}

TEST(FormPlacement, AFormOverTheEdgesIsPushedBackUntilItsFrameTouchesThem) {
    toolkit::Form form(formAt(454, 178, 259, 400));
    showAndSettle(form);
    EXPECT_EQ(form.frameGeometry().bottomRight(), screenArea().bottomRight());
}

TEST(FormPlacement, ShownAgainItIsKeptOnTheScreenAgain) {
    toolkit::Form form(formAt(100, 100, 259, 100));
    showAndSettle(form);
    form.hideForm();
    form.move(600, 450);  // where a user might have left it, partly off the screen
    showAndSettle(form);
    EXPECT_TRUE(screenArea().contains(form.frameGeometry())) << form.frameGeometry().x();
}

// Framed at its place from its first paint, the window is the player's at once: a move right after it, as
// a drag at the first instant makes, is kept.
TEST(FormPlacement, MovedRightAfterItsFirstPaintItStaysWhereItWasPut) {
    toolkit::Form form(formAt(170, 357, 259, 100));
    showAndSettle(form);
    form.setGeometry(300, 40, 259, 100);
    QTest::qWait(500);
    EXPECT_EQ(form.geometry(), QRect(300, 40, 259, 100));
}

// Once it has rested at its place, the window is left to whoever moves it.
TEST(FormPlacement, MovedOnceItHasRestedItStaysWhereItWasPut) {
    toolkit::Form form(formAt(170, 357, 259, 100));
    showAndSettle(form);
    QTest::qWait(1000);
    form.setGeometry(300, 40, 259, 100);
    QTest::qWait(500);
    EXPECT_EQ(form.geometry(), QRect(300, 40, 259, 100));
}

// The frame of the message box on screen, read from inside its modal loop, then the box closed.
QRect messageBoxFrameOver(QWidget* window) {
    QRect seen;
    QTimer::singleShot(0, [&seen] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        if (QTest::qWaitForWindowExposed(box)) QTest::qWait(50);
        seen = box->frameGeometry();
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    toolkit::messageBox(window, "Erreur, tu n'as donné aucun chiffre !", "Mauvaise entrée");
    return seen;
}

TEST(MessageBoxPlacement, CentredOnItsWindow) {
    toolkit::Form form(formAt(100, 100, 400, 300));
    showAndSettle(form);
    const QRect box = messageBoxFrameOver(&form);
    ASSERT_FALSE(box.isEmpty()) << "no message box came up";
    const QPoint offCentre = box.center() - form.frameGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ", " << offCentre.y();
}

TEST(MessageBoxPlacement, KeptOnTheScreenWhenItsWindowIsNearTheEdge) {
    toolkit::Form form(formAt(540, 200, 90, 70));
    showAndSettle(form);
    const QRect box = messageBoxFrameOver(&form);
    ASSERT_FALSE(box.isEmpty()) << "no message box came up";
    EXPECT_TRUE(screenArea().contains(box)) << ::testing::PrintToString(box);
    EXPECT_EQ(box.right(), screenArea().right());  // moved left no farther than needed
    EXPECT_LE(std::abs(box.center().y() - form.frameGeometry().center().y()), 1);  // still centred this way
}

}  // namespace
