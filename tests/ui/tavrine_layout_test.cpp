// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as it is loaded: the window itself, every control's place, kind, text, font and
// colours, the focus order, the match pictures, and the end of the program when it is closed.
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "main_window/tavrine.h"
#include "support/game.h"
#include "support/ui.h"
#include "toolkit/controls.h"

namespace {

using test_support::caseName;
using test_support::ColourRow;
using test_support::control;
using test_support::FontRow;
using test_support::textOf;

// Each value stands for one widget class, which the switch in HasItsKindPlaceVisibilityAndText
// checks by a cast: QLineEdit, QTextEdit, QPushButton, QLabel or toolkit::PictureFrame. A new
// value needs a case there.
enum class Kind { TextBox, MultiLineTextBox, CommandButton, Label, PictureBox };

// One expected control. The rows feed the parameterised test, the check of the full set of names
// and the focus chain test; the last compares names in row order, so moving a row changes what
// that test expects.
struct ControlRow {
    int tab;
    const char* name;
    Kind kind;
    // The placing test divides these by 15, as 1440 twips to the inch over 96 pixels to the inch
    // gives 15. A match box of 1575 by 495 thus becomes 105 by 33 pixels. Keep the values
    // multiples of 15, because the integer division drops any remainder.
    int left, top, width, height;  // twips
    bool shown;
    // A null pointer skips the text check, whereas an empty string is itself checked: the control
    // must then hold no text.
    const char* text;  // none for picture boxes
};

// GoogleTest finds this overload through the argument's namespace and prints the control's name
// for a parameter, where it would otherwise dump the bytes of the struct.
void PrintTo(const ControlRow& row, std::ostream* out) {
    *out << row.name;
}

constexpr bool shown = true, hidden = false;

// In tab order.
const std::vector<ControlRow> controlRows{
    {0, "Al1", Kind::PictureBox, 360, 600, 1575, 495, hidden, nullptr},
    {1, "Al2", Kind::PictureBox, 1200, 1200, 1575, 495, hidden, nullptr},
    {2, "Al3", Kind::PictureBox, 2040, 600, 1575, 495, hidden, nullptr},
    {3, "Al4", Kind::PictureBox, 2880, 1200, 1575, 495, hidden, nullptr},
    {4, "Al5", Kind::PictureBox, 3720, 600, 1575, 495, hidden, nullptr},
    {5, "Al6", Kind::PictureBox, 4560, 1200, 1575, 495, hidden, nullptr},
    {6, "Al7", Kind::PictureBox, 5400, 600, 1695, 495, hidden, nullptr},
    {7, "Al8", Kind::PictureBox, 6240, 1200, 1575, 495, hidden, nullptr},
    {8, "Al9", Kind::PictureBox, 7200, 600, 1575, 495, hidden, nullptr},
    {9, "Al10", Kind::PictureBox, 7920, 1200, 1575, 495, hidden, nullptr},
    {10, "Al11", Kind::PictureBox, 8880, 600, 1575, 495, hidden, nullptr},
    {11, "Al12", Kind::PictureBox, 2160, 1800, 1575, 495, hidden, nullptr},
    {12, "Al13", Kind::PictureBox, 3960, 1800, 1575, 495, hidden, nullptr},
    {13, "Al14", Kind::PictureBox, 5760, 1800, 1575, 495, hidden, nullptr},
    {14, "identite", Kind::TextBox, 120, 120, 3135, 405, shown, "Bonjour, quel est ton nom ?"},
    {15, "Joueur", Kind::TextBox, 3360, 120, 2895, 405, shown, ""},
    {16, "Envoi", Kind::CommandButton, 6360, 120, 1335, 375, shown, "Validation"},
    {17, "Accueil", Kind::MultiLineTextBox, 120, 2400, 10935, 1095, hidden, ""},
    {18, "Compteur", Kind::TextBox, 9720, 1320, 1215, 975, shown, ""},
    {19, "Label1", Kind::Label, 8160, 1920, 1455, 375, shown, "TOTAL >"},
    {20, "Picture1", Kind::PictureBox, 120, 4920, 1935, 1695, hidden, nullptr},
    {21, "Picture2", Kind::PictureBox, 8160, 4920, 2895, 1935, hidden, nullptr},
    {22, "Choix", Kind::TextBox, 120, 3720, 8535, 495, hidden, ""},
    {23, "toi", Kind::CommandButton, 240, 4320, 735, 495, hidden, "TOI"},
    {24, "PC", Kind::CommandButton, 1920, 4320, 1455, 495, hidden, "L'ordinateur"},
    {25, "nbj", Kind::TextBox, 8760, 3720, 735, 495, hidden, ""},
    {26, "Entree", Kind::CommandButton, 9600, 3600, 1455, 975, hidden,
     "Clique ici pour confirmer ton nombre !"},
    {27, "Reste", Kind::TextBox, 2400, 6120, 5175, 495, hidden, ""},
    {28, "ou", Kind::Label, 1080, 4440, 615, 375, hidden, "OU"},
    {29, "jeuordi", Kind::TextBox, 3480, 4320, 6015, 495, hidden, ""},
    {30, "Victoire", Kind::MultiLineTextBox, 2160, 4920, 5895, 1095, hidden, ""},
    {31, "Encore", Kind::CommandButton, 9480, 120, 1575, 375, hidden, "Suite ou FIN"},
};

// RGB32 makes pixel() return full alpha, so results can be compared directly with the constant
// white below. Image coordinates equal widget coordinates only at a device pixel ratio of 1, which
// the pixel tests rely on.
QImage rendered(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Red must reach 100 and be more than twice the green and more than twice the blue. So (220, 20,
// 60) passes, since 40 and 120 are below 220, while white fails because 510 is not below 255.
// Greys fail in the same way, which keeps edge shading out of the head.
bool isCrimson(QRgb pixel) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return r >= 100 && 2 * g < r && 2 * b < r;
}

constexpr QRgb white = 0xffffffff;

// The named widgets placed directly on the window: its controls.
std::vector<QWidget*> controlsOf(QWidget* window) {
    // children() gives direct children only, so widgets nested inside a control are not collected.
    // The cast drops children that are not widgets, and the name test drops unnamed helpers.
    std::vector<QWidget*> controls;
    for (QObject* child : window->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->objectName().isEmpty()) controls.push_back(widget);
    }
    return controls;
}

// Sorting frees the comparisons from the order of the children. The sort is case-sensitive, so
// capitals come before small letters: "Label1" stands before "identite", and literal lists
// compared with this result must be written that way.
QStringList namesOf(const std::vector<QWidget*>& widgets) {
    QStringList names;
    for (QWidget* widget : widgets) names << widget->objectName();
    names.sort();
    return names;
}

// QApplication::focusWidget() is null while no window of the program is active. The placeholder
// then turns up in the failed comparison instead of a null pointer being followed.
QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<no focus>");
}

// Presses Tab `count` times and tells where the focus went after each press.
QStringList tabThrough(int count) {
    QStringList visited;
    for (int i = 0; i < count; ++i) {
        QWidget* focus = QApplication::focusWidget();
        // Losing the focus ends the walk early; the shorter list then fails the caller's
        // comparison.
        if (!focus) break;
        QTest::keyClick(focus, Qt::Key_Tab);
        visited << focusName();
    }
    return visited;
}

// Builds and shows a fresh main window for each test, so what one test shows, types or focuses
// does not reach the next. Tests that press keys call activate() first, since being exposed on
// screen is not the same as having the keyboard.
class TavrineLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = new main_window::Tavrine(random_, beep_);
        window_->showForm();
        // A fatal failure here makes GoogleTest skip the test body, but TearDown() still runs and
        // frees the window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }

    // The window goes before the members do, so random_ and beep_, which were handed to its
    // constructor, are still alive during its destruction. If the window has already been
    // destroyed, the QPointer is null and the delete does nothing.
    void TearDown() override { delete window_.data(); }

    QWidget* named(const char* name) { return control(window_, name); }

    // showForm() gives the window the keyboard.
    void activate() { ASSERT_TRUE(QTest::qWaitForWindowActive(window_)); }

    test_support::ScriptedRandom random_;  // laying out the window draws nothing
    test_support::CountedBeep beep_;
    QPointer<main_window::Tavrine> window_;
};

// The window.

TEST_F(TavrineLayout, TitleIsTheGameThenTheAuthorFarToTheRight) {
    // The parts are 44, 64 and 11 characters long, which gives the 119 checked below. The separate
    // length check makes a wrong run of spaces easy to tell in a failure.
    const QString expected = QStringLiteral("Jeu des allumettes  - Stratégie mathématique") +
                             QString(64, u' ') + QStringLiteral("par Quenord");
    EXPECT_EQ(window_->windowTitle(), expected);
    EXPECT_EQ(window_->windowTitle().size(), 119);
}

// Equal minimum and maximum sizes are what stop the user from resizing the window. The size leaves
// room for the whole table: the controls furthest right end at 11055 / 15 = 737 pixels, and the
// lowest at 6855 / 15 = 457.
TEST_F(TavrineLayout, ClientAreaHasItsPlaceAndAFixedSize) {
    EXPECT_EQ(window_->geometry(), QRect(454, 178, 743, 465));
    EXPECT_EQ(window_->minimumSize(), QSize(743, 465));
    EXPECT_EQ(window_->maximumSize(), QSize(743, 465));
}

TEST_F(TavrineLayout, TitleBarHasACloseBoxAndASystemMenuButNoMinimiseOrMaximise) {
    const Qt::WindowFlags flags = window_->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
}

// Only these two sizes are required; the icon may offer others as well.
TEST_F(TavrineLayout, IconComesInSixteenAndThirtyTwoPixels) {
    const QList<QSize> sizes = window_->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16))) << sizes.size() << " sizes";
    EXPECT_TRUE(sizes.contains(QSize(32, 32))) << sizes.size() << " sizes";
}

// The controls, one row each.

class TavrineLayoutControls : public TavrineLayout, public ::testing::WithParamInterface<ControlRow> {};

// Runs once for each row of controlRows. The class is settled first, then place and visibility,
// and last the text, read in the way that suits the class.
TEST_P(TavrineLayoutControls, HasItsKindPlaceVisibilityAndText) {
    const ControlRow& row = GetParam();
    QWidget* widget = named(row.name);
    ASSERT_NE(widget, nullptr);
    // geometry() is relative to the parent, so the coordinates below mean a place in the window
    // only if the window is the direct parent.
    EXPECT_EQ(widget->parentWidget(), window_.data());

    switch (row.kind) {
        case Kind::TextBox:
            EXPECT_NE(qobject_cast<QLineEdit*>(widget), nullptr) << "a single-line text box";
            break;
        case Kind::MultiLineTextBox:
            EXPECT_NE(qobject_cast<QTextEdit*>(widget), nullptr) << "a multi-line text box";
            break;
        case Kind::CommandButton:
            EXPECT_NE(qobject_cast<QPushButton*>(widget), nullptr) << "a button";
            break;
        case Kind::Label:
            EXPECT_NE(qobject_cast<QLabel*>(widget), nullptr) << "a label";
            break;
        case Kind::PictureBox:
            // dynamic_cast goes by the C++ type alone, whereas qobject_cast would need the class
            // to declare Q_OBJECT.
            EXPECT_NE(dynamic_cast<toolkit::PictureFrame*>(widget), nullptr) << "a picture box";
            break;
    }
    EXPECT_EQ(widget->geometry(), QRect(row.left / 15, row.top / 15, row.width / 15, row.height / 15));
    // isVisible() is true only if the ancestors are shown too. SetUp() has already shown the
    // window, so the result here reflects the control's own state.
    EXPECT_EQ(widget->isVisible(), row.shown);

    if (!row.text) return;
    const QString expected = QString::fromUtf8(row.text);
    if (auto* button = qobject_cast<QPushButton*>(widget))
        EXPECT_EQ(button->text(), expected);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        EXPECT_EQ(label->text(), expected);
    else
        EXPECT_EQ(textOf(window_, row.name), expected);
}

// The last argument builds each test's name from its row; GoogleTest needs those names to be
// unique within the suite.
INSTANTIATE_TEST_SUITE_P(Table, TavrineLayoutControls, ::testing::ValuesIn(controlRows),
                         caseName<ControlRow>);

// The row tests would not notice an extra control. Comparing the full sorted lists catches one
// that was added as well as one that is gone, and the size check guards the table itself.
TEST_F(TavrineLayout, HoldsExactlyTheThirtyTwoControls) {
    QStringList expected;
    for (const ControlRow& row : controlRows) expected << QString::fromLatin1(row.name);
    expected.sort();
    ASSERT_EQ(expected.size(), 32);
    EXPECT_EQ(namesOf(controlsOf(window_)), expected);
}

TEST_F(TavrineLayout, ShowsOnlyTheGreetingTheNameBoxValidationAndTheCounterAtLoad) {
    std::vector<QWidget*> visible;
    for (QWidget* widget : controlsOf(window_))
        if (widget->isVisible()) visible.push_back(widget);
    // These are the five rows marked shown in controlRows, in the order namesOf() sorts them.
    EXPECT_EQ(namesOf(visible), QStringList({"Compteur", "Envoi", "Joueur", "Label1", "identite"}));
}

// Hidden controls are compared too, so no later mix of shown controls can overlap at these places.
// The loops take each pair once: 32 * 31 / 2 = 496 pairs. Rectangles that merely touch share no
// pixel and do not count as intersecting.
TEST_F(TavrineLayout, NoTwoControlsOverlap) {
    const std::vector<QWidget*> controls = controlsOf(window_);
    ASSERT_EQ(controls.size(), 32u);
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[i]->objectName().toStdString() << " overlaps "
                << controls[j]->objectName().toStdString();
}

// Fonts and colours.

class TavrineLayoutFonts : public TavrineLayout, public ::testing::WithParamInterface<FontRow> {};

TEST_P(TavrineLayoutFonts, AsksForItsBoldFaceAtItsSize) {
    test_support::expectFont(window_, GetParam());
}

// Weights on Qt 6's scale, equal to QFont::Bold and QFont::Black.
constexpr int bold = 700, black = 900;

// One row for each of the 16 controls that are not picture boxes.
INSTANTIATE_TEST_SUITE_P(
    Table, TavrineLayoutFonts,
    ::testing::Values(
        FontRow{"identite", "Times New Roman", 16, bold}, FontRow{"Joueur", "Times New Roman", 16, bold},
        FontRow{"Envoi", "Times New Roman", 16, bold}, FontRow{"Accueil", "Times New Roman", 16, bold},
        FontRow{"Compteur", "Arial Black", 37, black}, FontRow{"Label1", "Times New Roman", 19, bold},
        FontRow{"Choix", "Times New Roman", 16, bold}, FontRow{"toi", "Times New Roman", 19, bold},
        FontRow{"PC", "Times New Roman", 16, bold}, FontRow{"nbj", "Times New Roman", 19, bold},
        FontRow{"Entree", "Times New Roman", 13, bold}, FontRow{"Reste", "Times New Roman", 19, bold},
        FontRow{"ou", "Times New Roman", 19, bold}, FontRow{"jeuordi", "Times New Roman", 16, bold},
        FontRow{"Victoire", "Times New Roman", 27, bold}, FontRow{"Encore", "Times New Roman", 16, bold}),
    caseName<FontRow>);

class TavrineLayoutColours : public TavrineLayout, public ::testing::WithParamInterface<ColourRow> {};

TEST_P(TavrineLayoutColours, PaintsItsColour) {
    test_support::expectColour(window_, GetParam());
}

constexpr QRgb lightGrey = qRgb(224, 224, 224);

// A control may have several rows here, one for each palette role, so the control's name alone
// could not make a unique test name. That is why this suite has its own naming function.
INSTANTIATE_TEST_SUITE_P(
    Table, TavrineLayoutColours,
    ::testing::Values(ColourRow{"identite", "Text", QPalette::Text, qRgb(0, 0, 192)},
                      ColourRow{"identite", "Base", QPalette::Base, lightGrey},
                      ColourRow{"Joueur", "Text", QPalette::Text, qRgb(192, 0, 0)},
                      ColourRow{"Joueur", "Base", QPalette::Base, lightGrey},
                      ColourRow{"Envoi", "Button", QPalette::Button, qRgb(255, 0, 0)},
                      ColourRow{"Accueil", "Text", QPalette::Text, qRgb(0, 0, 128)},
                      ColourRow{"Accueil", "Base", QPalette::Base, lightGrey},
                      ColourRow{"Compteur", "Text", QPalette::Text, qRgb(255, 0, 0)},
                      ColourRow{"Compteur", "Base", QPalette::Base, qRgb(255, 255, 192)},
                      ColourRow{"Label1", "WindowText", QPalette::WindowText, qRgb(0, 0, 128)},
                      ColourRow{"Choix", "Text", QPalette::Text, qRgb(255, 0, 0)},
                      ColourRow{"Choix", "Base", QPalette::Base, lightGrey},
                      ColourRow{"Entree", "Button", QPalette::Button, qRgb(0, 0, 0)},
                      ColourRow{"Entree", "ButtonText", QPalette::ButtonText, qRgb(255, 255, 255)},
                      ColourRow{"Reste", "Text", QPalette::Text, qRgb(128, 0, 128)},
                      ColourRow{"Reste", "Base", QPalette::Base, lightGrey},
                      ColourRow{"jeuordi", "Text", QPalette::Text, qRgb(255, 0, 0)},
                      ColourRow{"jeuordi", "Base", QPalette::Base, lightGrey},
                      ColourRow{"Victoire", "Text", QPalette::Text, qRgb(255, 255, 0)},
                      ColourRow{"Victoire", "Base", QPalette::Base, qRgb(0, 0, 0)}),
    test_support::colourCaseName);

TEST_F(TavrineLayout, TextBoxesAndLabelsCentreTheirText) {
    int checked = 0;
    for (QWidget* widget : controlsOf(window_)) {
        SCOPED_TRACE(widget->objectName().toStdString());
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_TRUE(line->alignment() & Qt::AlignHCenter);
        } else if (auto* multi = qobject_cast<QTextEdit*>(widget)) {
            // The document's default option holds for the whole text, while QTextEdit::alignment()
            // would tell only about the paragraph the caret is in.
            EXPECT_TRUE(multi->document()->defaultTextOption().alignment() & Qt::AlignHCenter);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
        } else {
            // Buttons and picture boxes must not reach the counter below.
            continue;
        }
        ++checked;
    }
    // The count keeps the test from passing without having looked at anything. The nine boxes are
    // seven of a single line and two of several lines.
    EXPECT_EQ(checked, 11) << "nine text boxes and two labels";
}

// The big button's caption: wider than the button, so it wraps, in white on black.
TEST_F(TavrineLayout, EntreeCaptionStandsOnSeveralLinesInWhiteInsideTheButton) {
    auto* entree = control<QPushButton>(window_, "Entree");
    ASSERT_NE(entree, nullptr);
    // The button is hidden at load, so it has to be shown before its style and its picture are
    // examined.
    entree->show();
    ASSERT_EQ(entree->size(), QSize(97, 65));
    const QString caption = QStringLiteral("Clique ici pour confirmer ton nombre !");
    EXPECT_EQ(entree->text(), caption);

    QStyleOptionButton option;
    // Copies the button's rectangle, state, palette and font metrics into the option, which the
    // style needs to work out the contents rectangle.
    option.initFrom(entree);
    const QRect contents = entree->style()->subElementRect(QStyle::SE_PushButtonContents, &option, entree);
    const QFontMetrics metrics(entree->font());
    // Lays the caption out with word wrap in the contents rectangle. The result may be larger than
    // that rectangle when the text does not fit, which is what the check against the button's own
    // rectangle detects.
    const QRect needed = metrics.boundingRect(contents, Qt::AlignCenter | Qt::TextWordWrap, caption);
    // Two lines take two line spacings less the leading after the last one. With a line spacing of
    // 16 and a leading of 1, the least height is 31.
    EXPECT_GE(needed.height(), 2 * metrics.lineSpacing() - metrics.leading()) << "more than one line";
    EXPECT_TRUE(entree->rect().contains(needed)) << "every word inside the button";

    // Inside the frame, bands of rows with white ink, one per line; a cut line would touch the sides.
    const QImage seen = rendered(*entree);
    // The ink limits start beyond the opposite edges, so the first white pixel sets both of them.
    int bands = 0, inkLeft = seen.width(), inkRight = -1;
    bool inBand = false;
    for (int y = contents.top(); y <= contents.bottom(); ++y) {
        bool ink = false;
        for (int x = contents.left(); x <= contents.right(); ++x) {
            const QRgb pixel = seen.pixel(x, y);
            // All three channels must exceed 200, so the greyer edge pixels of smoothed letters
            // are not taken for ink.
            if (qRed(pixel) <= 200 || qGreen(pixel) <= 200 || qBlue(pixel) <= 200) continue;
            ink = true;
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x);
        }
        // A band is counted where ink begins after a row without any. Rows of ink, ink, none, ink
        // therefore make two bands.
        if (ink && !inBand) ++bands;
        inBand = ink;
    }
    EXPECT_GE(bands, 2);
    // The comparison is strict: ink in the very first or last column would mean a line that
    // reaches the edge and may be cut.
    EXPECT_GT(inkLeft, contents.left());
    EXPECT_LT(inkRight, contents.right());
}

// QLineEdit::setText() by itself leaves the cursor at the end of the text, so position 0 shows
// that the control's own setText() brings it back and the start of a long sentence stays in view.
TEST_F(TavrineLayout, WritingATextBoxLeavesTheCaretAtTheStart) {
    const std::string longText =
        "Zoé, clique sur le bouton pour faire jouer l'ordinateur >>> et lis bien ce qui est écrit jusqu'au "
        "bout";
    namespace handle = main_window::handle;
    for (const auto box : {handle::Choix, handle::jeuordi, handle::Reste, handle::Joueur}) {
        const char* name = main_window::tavrineDesign().control(box).name.c_str();
        SCOPED_TRACE(name);
        window_->control(box).setText(longText);
        auto* line = control<QLineEdit>(window_, name);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text(), QString::fromStdString(longText));
        EXPECT_EQ(line->cursorPosition(), 0);
    }
}

// Focus and the Tab key.

TEST_F(TavrineLayout, FocusStartsInTheGreeting) {
    activate();
    EXPECT_EQ(focusName(), QStringLiteral("identite"));
    // Typing straight away goes into the greeting, which is an editable text box, and not into the
    // name box. The checks below compare both boxes.
    QTest::keyClicks(QApplication::focusWidget(), "Zoe");
    EXPECT_NE(textOf(window_, "identite"), QStringLiteral("Bonjour, quel est ton nom ?"));
    EXPECT_TRUE(textOf(window_, "identite").contains(QStringLiteral("Zoe")));
    EXPECT_EQ(textOf(window_, "Joueur"), QString());
}

// Label1 follows Compteur in the table and is shown, yet Tab passes over it. With the other
// controls hidden, four presses come back to the start.
TEST_F(TavrineLayout, TabCyclesThroughTheShownControlsButNotTheLabel) {
    activate();
    ASSERT_EQ(focusName(), QStringLiteral("identite"));
    EXPECT_EQ(tabThrough(4), QStringList({"Joueur", "Envoi", "Compteur", "identite"}));
}

TEST_F(TavrineLayout, ShownMatchBoxesComeFirstInTheTabOrder) {
    activate();
    for (const auto& match : main_window::handle::matches) window_->control(match).show();
    // Compteur is the last shown control that takes the focus, so the next Tab wraps round to the
    // front of the order, where the match boxes are. Fourteen boxes and then identite make the
    // fifteen presses below.
    named("Compteur")->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focusName(), QStringLiteral("Compteur"));

    QStringList expected;
    for (int i = 1; i <= 14; ++i) expected << QStringLiteral("Al%1").arg(i);
    expected << QStringLiteral("identite");
    EXPECT_EQ(tabThrough(15), expected);
}

// Showing the label "ou" along with the two pictures proves that it is skipped because of its
// focus policy and not because it is hidden. Six presses make one full round.
TEST_F(TavrineLayout, TabStopsAtShownPictureBoxesAndNeverAtLabels) {
    activate();
    for (const char* name : {"Picture1", "Picture2", "ou"}) named(name)->show();
    ASSERT_EQ(focusName(), QStringLiteral("identite"));
    EXPECT_EQ(tabThrough(6),
              QStringList({"Joueur", "Envoi", "Compteur", "Picture1", "Picture2", "identite"}));
    for (const char* name : {"Label1", "ou"}) EXPECT_EQ(named(name)->focusPolicy(), Qt::NoFocus) << name;
}

// The whole focus chain, hidden controls too, follows the tab indexes.
TEST_F(TavrineLayout, FocusChainFollowsTheTabIndexes) {
    QStringList chain;
    // The chain is a ring that also runs through widgets inside the controls. The walk stops on
    // returning to the window, and the parent test keeps only the window's own children. The names
    // are left unsorted, since their order is what is being tested.
    for (QWidget* w = window_->nextInFocusChain(); w && w != window_; w = w->nextInFocusChain())
        if (w->parentWidget() == window_ && !w->objectName().isEmpty()) chain << w->objectName();
    QStringList expected;
    for (const ControlRow& row : controlRows) expected << QString::fromLatin1(row.name);
    EXPECT_EQ(chain, expected);
}

// The match pictures.

struct HeadRow {
    const char* name;
    bool headRight;
    bool headBelow;  // hangs below the stick's axis, as drawn; rises above it when turned or flipped
};

void PrintTo(const HeadRow& row, std::ostream* out) {
    *out << row.name;
}

class TavrineLayoutMatchHead : public TavrineLayout, public ::testing::WithParamInterface<HeadRow> {};

// Works on the painted pixels in two passes: the first finds the extent of the crimson head, the
// second finds the stick in the other half of the box. The head's side is judged against the
// middle of the box, and its height against the stick's axis.
TEST_P(TavrineLayoutMatchHead, ShowsTheCrimsonHeadOnItsSideAndItsHalf) {
    const HeadRow& row = GetParam();
    QWidget* box = named(row.name);
    ASSERT_NE(box, nullptr);
    box->show();
    const QImage seen = rendered(*box);
    // Each minimum starts past the far edge and each maximum at -1, so the first crimson pixel
    // replaces them all.
    int left = seen.width(), right = -1, count = 0;
    int headTop = seen.height(), headBottom = -1;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (!isCrimson(seen.pixel(x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            headTop = std::min(headTop, y);
            headBottom = std::max(headBottom, y);
            ++count;
        }
    }
    // Without this guard, a box with no head would keep the starting values and pass the side
    // check by accident.
    ASSERT_GT(count, 20) << "no head drawn";
    const double middle = box->width() / 2.0;
    // The whole head must lie on its side, hence the test of its nearest edge. A box 105 pixels
    // wide has its middle at 52.5, so no column falls exactly on it.
    if (row.headRight)
        EXPECT_GT(left, middle) << "head from x=" << left << " to x=" << right;
    else
        EXPECT_LT(right, middle) << "head from x=" << left << " to x=" << right;

    // The stick's axis: midway between its top and bottom edges, in the bare end's half of the inside.
    const QRect inside = qobject_cast<QFrame*>(box)->contentsRect();
    int stickTop = seen.height(), stickBottom = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // Skips the half that holds the head, and white pixels. With the head on the right,
            // only columns left of the middle count. This also keeps the background of the wide
            // box Al7 out, since that lies to the right of the drawing and would otherwise be
            // taken for the stick.
            if ((x < middle) != row.headRight || seen.pixel(x, y) == white) continue;
            stickTop = std::min(stickTop, y);
            stickBottom = std::max(stickBottom, y);
        }
    }
    ASSERT_GE(stickBottom, stickTop) << "no stick drawn";
    // y grows downwards, so a head below the axis has the larger value and the subtraction is
    // turned round for heads above. With a stick in rows 14 to 18 and a head in rows 12 to 17, the
    // axis is 16, the head's middle 14.5 and the drop above it 1.5, which passes.
    const double axis = (stickTop + stickBottom) / 2.0, head = (headTop + headBottom) / 2.0;
    const double drop = row.headBelow ? head - axis : axis - head;
    EXPECT_GE(drop, 1) << "head's middle at y=" << head << ", stick's axis at y=" << axis;
}

constexpr bool headRight = true, headLeft = false, below = true, above = false;

INSTANTIATE_TEST_SUITE_P(Table, TavrineLayoutMatchHead,
                         ::testing::Values(HeadRow{"Al1", headLeft, above}, HeadRow{"Al2", headRight, below},
                                           HeadRow{"Al3", headRight, below}, HeadRow{"Al4", headRight, above},
                                           HeadRow{"Al5", headLeft, below}, HeadRow{"Al6", headLeft, above},
                                           HeadRow{"Al7", headRight, above}, HeadRow{"Al8", headRight, below},
                                           HeadRow{"Al9", headRight, below}, HeadRow{"Al10", headLeft, below},
                                           HeadRow{"Al11", headRight, above},
                                           HeadRow{"Al12", headLeft, below}, HeadRow{"Al13", headLeft, above},
                                           HeadRow{"Al14", headRight, below}),
                         caseName<HeadRow>);

// Al7 is wider than the drawing: all of it shows, then the box's own background.
TEST_F(TavrineLayout, WideMatchBoxShowsTheWholeDrawingThenItsBackground) {
    auto* box = dynamic_cast<toolkit::PictureFrame*>(named("Al7"));
    ASSERT_NE(box, nullptr);
    box->show();
    ASSERT_EQ(box->width(), 113);
    const QImage drawing = QImage(QStringLiteral(":/images/match.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawing.width(), 107);

    const QRect inside = box->contentsRect();
    // The strip checked below must be at least one pixel wide, or its loop would run over nothing
    // and pass.
    ASSERT_GT(inside.width(), 107);
    const QColor background = box->palette().color(QPalette::Window);
    ASSERT_NE(background, QColor(Qt::white)) << "the background must be told apart from the drawing's margin";

    // Renders the whole window and cuts the box out, so that pixel coordinates start at the box's
    // corner, like those of contentsRect().
    const QImage seen = rendered(*window_).copy(box->geometry());
    int wrong = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left() + 107; x <= inside.right(); ++x)
            if (QColor(seen.pixel(x, y)) != background) ++wrong;
    EXPECT_EQ(wrong, 0) << "pixels right of the drawing that are not the background";

    // The drawing's rightmost column is there, so it was not cut short.
    int drawn = 0;
    // Column 106 is the last of the drawing's 107 columns. Every row inside the frame must match
    // the box's picture there, so the count has to equal the inner height.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        if (seen.pixel(inside.left() + 106, y) == box->picture().pixel(106, y - inside.top())) ++drawn;
    EXPECT_EQ(drawn, inside.height());
}

// The boxes are narrower and lower than the drawing; what they cut off must be white margin.
TEST_F(TavrineLayout, EveryMatchBoxShowsEveryNonWhitePixelOfTheDrawing) {
    const QImage drawing = QImage(QStringLiteral(":/images/match.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(drawing.isNull());
    // The number of pixels that are not white stays the same when the drawing is flipped or
    // turned, so this one count serves for all fourteen boxes, whichever way their match lies.
    int inDrawing = 0;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x) inDrawing += drawing.pixel(x, y) != white;
    ASSERT_GT(inDrawing, 0);

    // Painting the window leaves out hidden children, so all the boxes must be shown before the
    // picture is taken.
    for (const auto& match : main_window::handle::matches) window_->control(match).show();
    const QImage seen = rendered(*window_);
    for (int i = 1; i <= 14; ++i) {
        const std::string name = "Al" + std::to_string(i);
        SCOPED_TRACE(name);
        QWidget* box = named(name.c_str());
        ASSERT_NE(box, nullptr);
        // contentsRect() is in the box's own coordinates and leaves out its frame; adding the
        // box's position turns it into window coordinates, which the picture uses.
        const QRect inside = box->contentsRect().translated(box->pos());
        // Only where the drawing lies; beyond it, a wide box shows its background.
        const QRect drawn = inside.intersected(QRect(inside.topLeft(), drawing.size()));
        int shown = 0;
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            for (int x = drawn.left(); x <= drawn.right(); ++x) shown += seen.pixel(x, y) != white;
        // A smaller count means that the box cuts off part of the match; a larger one means that
        // something else is painted over the margin.
        EXPECT_EQ(shown, inDrawing);
    }
}

// Closing the main window.

TEST(TavrineLayoutProgramEnd, ClosingTheMainWindowEndsTheEventLoop) {
    // Qt ends the loop when the last visible window closes, so a window left over from another
    // test could keep it running. Checking first gives a clear failure instead of a wait.
    for (QWidget* other : QApplication::topLevelWidgets())
        ASSERT_FALSE(other->isVisible())
            << "a window of an earlier test is still shown: " << other->objectName().toStdString();
    // Declared before the window because they are passed to its constructor, and used without the
    // fixture because this test closes the window itself.
    test_support::ScriptedRandom random;
    test_support::CountedBeep beep;
    QPointer<main_window::Tavrine> window = new main_window::Tavrine(random, beep);
    window->showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // The close request is made from within the running loop, so that closing the window is what
    // brings the loop to its end.
    const int code = test_support::runEventLoop([&] { window->close(); });

    EXPECT_EQ(code, 0);
    EXPECT_TRUE(window.isNull()) << "the closed window is destroyed";
    // Does nothing once the window has been destroyed; it frees the window only when the
    // expectation above has failed.
    delete window.data();
}

}  // namespace
