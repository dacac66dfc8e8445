// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit on its own, with small forms of the tests' own: units, picture boxes, text boxes,
// placing controls, the message box, and when the program ends.
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "support/case_name.h"
#include "support/ui.h"
#include "toolkit/appearance.h"
#include "toolkit/controls.h"
#include "toolkit/design.h"
#include "toolkit/form.h"
#include "toolkit/services.h"

namespace {

using test_support::caseName;
using test_support::control;
using toolkit::Kind;

toolkit::ControlDesign row(std::string name, Kind kind, int left, int top, int width, int height,
                           std::string text = {}, toolkit::Colours colours = {}) {
    toolkit::ControlDesign design{};
    design.name = std::move(name);
    design.kind = kind;
    design.tabIndex = 0;
    design.left = left;
    design.top = top;
    design.width = width;
    design.height = height;
    design.visible = true;
    design.text = std::move(text);
    design.colours = colours;
    return design;
}

// The rows of a test's form, for the handles of its controls: a test writes its first row, then its
// second.
enum class Row { first, second };
template <class Kind>
constexpr toolkit::Handle<Row, Kind> firstRow{Row::first};
template <class Kind>
constexpr toolkit::Handle<Row, Kind> secondRow{Row::second};
using TestForm = toolkit::FormOf<Row>;

// 400 x 300 pixels, away from the screen's corner.
toolkit::DesignOf<Row> formOf(std::vector<toolkit::ControlDesign> controls) {
    return {{"Test", "Test", 1500, 1500, 6000, 4500, std::nullopt, {}, std::move(controls)}};
}

// Every pixel tells where it comes from, so a shifted, scaled or mirrored drawing shows.
QImage coordinatePattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(40 + 2 * x, 30 + 3 * y, 200));
    return image;
}

// The toolkit reads pictures by path; a file of the test's own keeps it apart from the game's pictures.
std::string savedPicture(const QImage& image, const char* name) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    return path.toStdString();
}

QImage rendered(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb rgbOf(toolkit::Rgb colour) {
    return qRgb(colour.r, colour.g, colour.b);
}

class ToolkitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(toolkit::Form::loadedCount(), 0) << "a form of an earlier test is still loaded";
    }

    void TearDown() override {
        for (const QPointer<toolkit::Form>& form : forms_) delete form.data();
    }

    TestForm& load(std::vector<toolkit::ControlDesign> controls) {
        auto* form = new TestForm(formOf(std::move(controls)));
        forms_.emplace_back(form);
        return *form;
    }

    TestForm& show(std::vector<toolkit::ControlDesign> controls) {
        TestForm& form = load(std::move(controls));
        form.showForm();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        return form;
    }

    std::vector<QPointer<toolkit::Form>> forms_;
};

// Units.

struct TwipsCase {
    int twips, pixels;
};

void PrintTo(const TwipsCase& c, std::ostream* out) {
    *out << c.twips << " twips";
}

class ToolkitPixels : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(ToolkitPixels, FifteenTwipsMakeOnePixel) {
    EXPECT_EQ(toolkit::pixels(GetParam().twips), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Table, ToolkitPixels,
                         ::testing::Values(TwipsCase{15, 1}, TwipsCase{120, 8}, TwipsCase{11145, 743}),
                         [](const auto& info) { return "Twips" + std::to_string(info.param.twips); });

// Picture boxes.

struct PictureSizeCase {
    const char* name;
    int width, height;
};

void PrintTo(const PictureSizeCase& c, std::ostream* out) {
    *out << c.name;
}

class ToolkitPictureBoxSize : public ToolkitTest, public ::testing::WithParamInterface<PictureSizeCase> {};

// The box is 40 x 30 pixels: a larger picture is cut off, a smaller one leaves the box's background.
TEST_P(ToolkitPictureBoxSize, DrawsThePictureUnscaledFromTheInsideTopLeftCorner) {
    const PictureSizeCase& c = GetParam();
    const QImage picture = coordinatePattern(c.width, c.height);
    constexpr toolkit::Rgb boxBackground{0, 128, 255};
    toolkit::Form& form = show({row("Box", Kind::PictureBox, 300, 300, 600, 450,
                                    savedPicture(picture, c.name), toolkit::background(boxBackground))});
    QFrame* box = control<QFrame>(&form, "Box");
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->size(), QSize(40, 30));

    const QRect inside = box->contentsRect();
    ASSERT_FALSE(inside.isEmpty());
    const QImage seen = rendered(*box);
    int wrong = 0;
    QString firstWrong;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int px = x - inside.left(), py = y - inside.top();
            const QRgb expected =
                px < c.width && py < c.height ? picture.pixel(px, py) : rgbOf(boxBackground);
            if (seen.pixel(x, y) == expected) continue;
            if (wrong++ == 0)
                firstWrong = QStringLiteral("(%1,%2): %3 instead of %4")
                                 .arg(px)
                                 .arg(py)
                                 .arg(seen.pixel(x, y), 8, 16)
                                 .arg(expected, 8, 16);
        }
    }
    EXPECT_EQ(wrong, 0) << "first wrong pixel inside the box " << firstWrong.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, ToolkitPictureBoxSize,
                         ::testing::Values(PictureSizeCase{"LargerThanTheBox", 80, 60},
                                           PictureSizeCase{"SmallerThanTheBox", 10, 8},
                                           PictureSizeCase{"WiderButLowerThanTheBox", 80, 8}),
                         caseName<PictureSizeCase>);

struct OrientationCase {
    const char* name;
    toolkit::Orientation orientation;
    bool leftRightSwapped, upsideDown;
};

void PrintTo(const OrientationCase& c, std::ostream* out) {
    *out << c.name;
}

class ToolkitPictureOrientation : public ToolkitTest,
                                  public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(ToolkitPictureOrientation, DrawsThePictureTurnedAsAsked) {
    const OrientationCase& c = GetParam();
    const QImage picture = coordinatePattern(20, 10);
    toolkit::ControlDesign design =
        row("Box", Kind::PictureBox, 300, 300, 600, 450, savedPicture(picture, "turned"));
    design.orientation = c.orientation;
    toolkit::Form& form = show({design});
    QFrame* box = control<QFrame>(&form, "Box");
    ASSERT_NE(box, nullptr);

    const QPoint origin = box->contentsRect().topLeft();
    const QImage seen = rendered(*box);
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int fromX = c.leftRightSwapped ? picture.width() - 1 - x : x;
            const int fromY = c.upsideDown ? picture.height() - 1 - y : y;
            if (seen.pixel(origin + QPoint(x, y)) != picture.pixel(fromX, fromY)) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToolkitPictureOrientation,
    ::testing::Values(OrientationCase{"AsDrawn", toolkit::Orientation::AsDrawn, false, false},
                      OrientationCase{"Mirrored", toolkit::Orientation::Mirrored, true, false},
                      OrientationCase{"Rotated180", toolkit::Orientation::Rotated180, true, true},
                      OrientationCase{"Flipped", toolkit::Orientation::Flipped, false, true}),
    caseName<OrientationCase>);

// Text boxes and labels.

struct CentringCase {
    const char* name;
    Kind kind;
    bool multiLine;
};

void PrintTo(const CentringCase& c, std::ostream* out) {
    *out << c.name;
}

class ToolkitTextCentring : public ToolkitTest, public ::testing::WithParamInterface<CentringCase> {};

// A short red text in a wide white control: its ink must sit in the middle, not at the left.
TEST_P(ToolkitTextCentring, ShortTextStandsInTheMiddle) {
    const CentringCase& c = GetParam();
    constexpr toolkit::Rgb red{255, 0, 0}, white{255, 255, 255};
    toolkit::ControlDesign design = row("Text", c.kind, 300, 300, 3000, 900, "HHHH", toolkit::on(red, white));
    design.multiLine = c.multiLine;
    toolkit::Form& form = show({design});
    QWidget* widget = control(&form, "Text");
    ASSERT_NE(widget, nullptr);

    const QImage seen = rendered(*widget);
    int left = seen.width(), right = -1;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            const QColor pixel = seen.pixelColor(x, y);
            if (pixel.red() > 180 && pixel.green() < 120 && pixel.blue() < 120) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GE(right, 0) << "no text drawn";
    EXPECT_NEAR((left + right) / 2.0, widget->width() / 2.0, 3.0)
        << "ink from x=" << left << " to x=" << right;
}

INSTANTIATE_TEST_SUITE_P(Table, ToolkitTextCentring,
                         ::testing::Values(CentringCase{"SingleLineTextBox", Kind::TextBox, false},
                                           CentringCase{"MultiLineTextBox", Kind::TextBox, true},
                                           CentringCase{"Label", Kind::Label, false}),
                         caseName<CentringCase>);

TEST_F(ToolkitTest, MultiLineTextBoxWrapsLongTextAtItsWidth) {
    toolkit::ControlDesign design = row("Text", Kind::TextBox, 300, 300, 3000, 1500);
    design.multiLine = true;
    TestForm& form = show({design});
    auto* box = control<QTextEdit>(&form, "Text");
    ASSERT_NE(box, nullptr);

    const QTextOption option = box->document()->defaultTextOption();
    EXPECT_TRUE(option.alignment() & Qt::AlignHCenter);

    const std::string text = "un deux trois quatre cinq six sept huit neuf dix onze douze treize quatorze";
    form.control(firstRow<toolkit::TextBox>).setText(text);
    QTest::qWait(10);
    const QTextLayout* layout = box->document()->firstBlock().layout();
    ASSERT_NE(layout, nullptr);
    EXPECT_GE(layout->lineCount(), 2);
    for (int i = 0; i < layout->lineCount(); ++i) {
        EXPECT_LE(layout->lineAt(i).naturalTextWidth(), box->viewport()->width()) << "line " << i;
        // Words that fit on a line are never cut: each line but the first begins a word.
        const auto start = static_cast<std::size_t>(layout->lineAt(i).textStart());
        if (i > 0) {
            EXPECT_EQ(text[start - 1], ' ') << "line " << i << " cuts a word";
        }
    }
    EXPECT_EQ(form.control(firstRow<toolkit::TextBox>).text(), text)
        << "wrapping only shows the text on several lines";
}

// An empty box takes its font when it first shows something: the caret of the focus, or a text.
struct FirstDrawnCase {
    const char* name;
    void (*draw)(TestForm& form, QWidget& box);
};

void PrintTo(const FirstDrawnCase& c, std::ostream* out) {
    *out << c.name;
}

class ToolkitEmptyTextBox : public ToolkitTest, public testing::WithParamInterface<FirstDrawnCase> {};

TEST_P(ToolkitEmptyTextBox, DrawsInItsFontFromWhatItFirstShows) {
    toolkit::ControlDesign design = row("Box", Kind::TextBox, 300, 300, 3000, 900);
    design.font = {"Arial Black", 27.75, 900};
    design.tabIndex = 1;
    // The first in the tab order: it has the focus first, and the form's first font.
    toolkit::ControlDesign first = row("First", Kind::CommandButton, 300, 1500, 1500, 600, "Un");
    first.font = {"Times New Roman", 12, 700};
    TestForm& form = show({design, first});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QWidget* box = control(&form, "Box");
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->hasFocus());
    GetParam().draw(form, *box);
    EXPECT_EQ(box->font().pixelSize(), 37);
    EXPECT_EQ(box->font().weight(), QFont::Black);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToolkitEmptyTextBox,
    testing::Values(
        FirstDrawnCase{"Caret", [](TestForm&, QWidget& box) { box.setFocus(Qt::TabFocusReason); }},
        FirstDrawnCase{"Written", [](TestForm& form,
                                     QWidget&) { form.control(firstRow<toolkit::TextBox>).setText("14"); }}),
    caseName<FirstDrawnCase>);

// Typed key by key, as a person types: accents, other scripts and a character beyond the BMP arrive whole,
// in single-line and multi-line boxes alike; the toolkit's text() gives them back as UTF-8.
TEST_F(ToolkitTest, TextBoxesTakeTypedTextOutsideAsciiWhole) {
    toolkit::ControlDesign multi = row("Multi", Kind::TextBox, 300, 1200, 3000, 900);
    multi.multiLine = true;
    TestForm& form = show({row("Line", Kind::TextBox, 300, 300, 3000, 600), multi});
    const std::string typed = "Zoé Ж 😀 𝟙 1";
    for (const auto& [name, box] :
         {std::pair{"Line", firstRow<toolkit::TextBox>}, std::pair{"Multi", secondRow<toolkit::TextBox>}}) {
        SCOPED_TRACE(name);
        test_support::typeText(control(&form, name), QString::fromStdString(typed));
        EXPECT_EQ(form.control(box).text(), typed);
    }
}

// The length limit of text boxes.

enum class Way { Set, Paste, Type };

struct LimitCase {
    const char* name;
    bool multiLine;
    Way way;
    QString before;  // already in the box, the caret at its end, or at its start when atStart
    bool atStart;
    QString input;
    QString after;
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

class ToolkitTextLimit : public ToolkitTest, public ::testing::WithParamInterface<LimitCase> {};

constexpr int limit = toolkit::TextBox::maxLength;
const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // outside the BMP: a surrogate pair
QString a(qsizetype n) {
    return QString(n, QLatin1Char('a'));
}

// A megabyte of French words and emoji, laid so that the limit falls inside a pair.
QString megabyte() {
    const QString unit = QString::fromUtf8("Zoé joue ") + smile + QLatin1Char(' ');
    const QString lead(9, QLatin1Char('x'));
    return lead + unit.repeated((1 << 20) / unit.size());
}

TEST_P(ToolkitTextLimit, HoldsAtMostTheLimitCutBetweenCharacters) {
    const LimitCase& c = GetParam();
    toolkit::ControlDesign design = row("Text", Kind::TextBox, 300, 300, 3000, 900);
    design.multiLine = c.multiLine;
    TestForm& form = show({design});
    QWidget* widget = control(&form, "Text");
    ASSERT_NE(widget, nullptr);
    toolkit::TextBox& box = form.control(firstRow<toolkit::TextBox>);
    box.setText(c.before.toStdString());
    widget->setFocus();
    // Home and End in a line edit; Ctrl with them for the whole of a text edit.
    QTest::keyClick(widget, c.atStart ? Qt::Key_Home : Qt::Key_End,
                    c.multiLine ? Qt::ControlModifier : Qt::NoModifier);

    switch (c.way) {
        case Way::Set:
            box.setText(c.input.toStdString());
            break;
        case Way::Paste:
            QGuiApplication::clipboard()->setText(c.input);
            QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::Type:
            // One key per character, as a keyboard sends them: a surrogate pair comes in one event.
            for (qsizetype i = 0; i < c.input.size(); ++i) {
                const qsizetype n = c.input.at(i).isHighSurrogate() ? 2 : 1;
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, c.input.mid(i, n), Qt::NoModifier);
                i += n - 1;
            }
            break;
    }
    const QString shown = test_support::boxText(widget);
    EXPECT_EQ(shown.size(), c.after.size());
    EXPECT_TRUE(shown == c.after) << "the box does not hold the expected text";
    EXPECT_EQ(box.text(), c.after.toStdString()) << "the UTF-8 text differs";
}

std::vector<LimitCase> limitCases() {
    const QString huge = megabyte();
    // The first n units of the megabyte, one fewer when the n-th is the first half of a pair.
    const auto first = [&](qsizetype n) { return huge.left(huge.at(n - 1).isHighSurrogate() ? n - 1 : n); };
    std::vector<LimitCase> cases;
    for (const bool multi : {false, true}) {
        const auto add = [&](std::string name, Way way, QString before, bool atStart, QString input,
                             QString after) {
            static std::vector<std::string> names;
            names.push_back((multi ? "MultiLine" : "SingleLine") + name);
            cases.push_back({names.back().c_str(), multi, way, std::move(before), atStart, std::move(input),
                             std::move(after)});
        };
        add("SetExactlyTheLimit", Way::Set, {}, false, a(limit), a(limit));
        // What the program writes is written whole; what the user adds to it is refused.
        add("SetOneTooMany", Way::Set, {}, false, a(limit + 1), a(limit + 1));
        add("SetPairAcrossTheLimit", Way::Set, {}, false, a(limit - 1) + smile, a(limit - 1) + smile);
        add("SetAMegabyte", Way::Set, {}, false, huge, huge);
        add("SetShortAfterLong", Way::Set, a(limit + 50), false, QStringLiteral("court"),
            QStringLiteral("court"));
        add("TypeIntoALongerProgramText", Way::Type, a(limit + 5), false, QStringLiteral("b"), a(limit + 5));
        add("TypeAtTheStartOfALongerProgramText", Way::Type, a(limit + 5), true, smile, a(limit + 5));
        add("PasteIntoALongerProgramText", Way::Paste, a(limit + 5), false, QStringLiteral("bcd"),
            a(limit + 5));
        add("PasteExactlyTheRoomLeft", Way::Paste, QStringLiteral("fin"), false, a(limit - 3),
            QStringLiteral("fin") + a(limit - 3));
        add("PastePairAcrossTheLimit", Way::Paste, QStringLiteral("fin"), false, a(limit - 4) + smile + a(9),
            QStringLiteral("fin") + a(limit - 4));
        add("PasteAMegabyteBeforeText", Way::Paste, QStringLiteral("fin"), true, huge,
            first(limit - 3) + QStringLiteral("fin"));
        add("PasteIntoAFullBox", Way::Paste, a(limit), false, QStringLiteral("b"), a(limit));
        add("TypeUpToTheLimit", Way::Type, a(limit - 2), false, QStringLiteral("bcd"), a(limit - 2) + "bc");
        add("TypeAPairIntoTheLastUnit", Way::Type, a(limit - 1), false, smile, a(limit - 1));
        add("TypeAPairThatFits", Way::Type, a(limit - 2), false, smile, a(limit - 2) + smile);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, ToolkitTextLimit, ::testing::ValuesIn(limitCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Placing controls at run time.

TEST_F(ToolkitTest, SetLeftAndSetWidthMoveOnlyTheirOwnEdge) {
    TestForm& form = show({row("Button", Kind::CommandButton, 300, 450, 1500, 600, "OK")});
    QWidget* widget = control(&form, "Button");
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->geometry(), QRect(20, 30, 100, 40));

    form.control(firstRow<toolkit::CommandButton>).setLeft(1200);
    EXPECT_EQ(widget->geometry(), QRect(80, 30, 100, 40));
    form.control(firstRow<toolkit::CommandButton>).setWidth(750);
    EXPECT_EQ(widget->geometry(), QRect(80, 30, 50, 40));
}

// Windows of one design, one after the other as games are, share one icon: under X11 each icon of its
// own would leave its pixmaps in Qt's pixmap cache for good.
TEST_F(ToolkitTest, WindowsOfOneDesignShareOneIcon) {
    toolkit::FormDesign design = formOf({});
    design.iconFiles = {savedPicture(coordinatePattern(16, 16), "icon16"),
                        savedPicture(coordinatePattern(32, 32), "icon32")};
    std::unique_ptr<toolkit::Form> first = std::make_unique<toolkit::Form>(design);
    const qint64 key = first->windowIcon().cacheKey();
    EXPECT_EQ(first->windowIcon().availableSizes().size(), 2);
    first.reset();
    toolkit::Form second(design);
    EXPECT_EQ(second.windowIcon().cacheKey(), key);
}

// The program's palette: every role of every group its own, so that a platform theme's palette has none
// left to fill in (theme_change_test.cpp turns the desktop dark).
TEST_F(ToolkitTest, ApplicationPaletteSetsEveryRole) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            if (role != QPalette::NoRole) {  // which Qt 6.8 keeps unset, for every palette
                EXPECT_TRUE(QApplication::palette().isBrushSet(group, static_cast<QPalette::ColorRole>(role)))
                    << "group " << group << ", role " << role << " is left to the platform theme";
            }
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(239, 239, 239));
    toolkit::Form& form = show({row("Box", Kind::TextBox, 300, 300, 1500, 450)});
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(239, 239, 239));
}

// The message box.

TEST_F(ToolkitTest, MessageBoxShowsTitleAndTwoLinesWithOkOnlyAndNoIcon) {
    test_support::MessageBoxCloser closer;
    toolkit::messageBox(nullptr, "Première ligne\r\nDeuxième ligne", "Le titre");

    ASSERT_EQ(closer.shown(), 1) << "one modal message box";
    EXPECT_TRUE(closer.fault().empty()) << closer.fault();
    const test_support::SeenMessageBox& seen = closer.last();
    EXPECT_EQ(seen.title, QStringLiteral("Le titre"));
    EXPECT_EQ(seen.text, QStringLiteral("Première ligne\nDeuxième ligne"));
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
}

// When the program ends.

enum class Gesture { Unload, Close };

struct EndCase {
    const char* name;
    std::vector<bool> shown;  // one entry per loaded form
    std::size_t target;
    Gesture gesture;
    bool endsTheLoop;
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class ToolkitProgramEnd : public ToolkitTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ToolkitProgramEnd, EndsTheEventLoopOnlyWhenNoFormIsLeft) {
    const EndCase& c = GetParam();
    std::vector<QPointer<toolkit::Form>> forms;
    for (const bool shown : c.shown) {
        toolkit::Form& form = shown ? show({}) : load({});
        forms.emplace_back(&form);
    }
    ASSERT_EQ(toolkit::Form::loadedCount(), static_cast<int>(c.shown.size()));

    // Ends the loop with its own code when the toolkit leaves it running.
    constexpr int stillRunning = 42;
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, [] { QCoreApplication::exit(stillRunning); });

    const int code = test_support::runEventLoop([&] {
        toolkit::Form& target = *forms[c.target];
        if (c.gesture == Gesture::Unload)
            target.unload();
        else
            target.close();
        later.start(300);
    });

    EXPECT_EQ(code, c.endsTheLoop ? 0 : stillRunning);
    EXPECT_TRUE(forms[c.target].isNull()) << "the form is destroyed";
    EXPECT_EQ(toolkit::Form::loadedCount(), static_cast<int>(c.shown.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToolkitProgramEnd,
    ::testing::Values(
        EndCase{"UnloadTheOnlyForm", {true}, 0, Gesture::Unload, true},
        EndCase{"UnloadTheOnlyFormWhileHidden", {false}, 0, Gesture::Unload, true},
        EndCase{"UnloadTheShownFormWhileAnotherIsHidden", {true, false}, 0, Gesture::Unload, false},
        EndCase{"UnloadOneOfTwoShownForms", {true, true}, 1, Gesture::Unload, false},
        EndCase{"CloseTheShownFormWhileAnotherIsHidden", {true, false}, 0, Gesture::Close, true},
        EndCase{"CloseOneOfTwoShownForms", {true, true}, 0, Gesture::Close, false}),
    caseName<EndCase>);

// Input that comes once a form has gone off the screen: the window system had it queued for the form
// before the first click's handler hid or unloaded it. None of it reaches a handler. What was queued for
// the form that the handler has just shown in its place reaches that form's handler.

enum class Leaving { hide, unload, hideShowingTheNext };

enum class Late {
    secondClick,     // the second of two clicks on the button, through the form's window
    thirdClick,      // a triple click
    secondSpace,     // Space twice on the focused button
    buttonAction,    // the button pressed by another way than the mouse, as a screen reader does
    closeBox,        // the close box, clicked before the form went
    clickOnTheNext,  // a click on the button of the form shown in its place, where the first one was
    spaceOnTheNext,  // Space on the focused button of the form shown in its place
};

struct LateCase {
    const char* name;
    Leaving leaving;
    Late late;
};

void PrintTo(const LateCase& c, std::ostream* out) {
    *out << c.name;
}

class ToolkitLateInput : public ToolkitTest, public ::testing::WithParamInterface<LateCase> {};

TEST_P(ToolkitLateInput, ReachesOnlyAFormOnScreen) {
    const LateCase& c = GetParam();
    // Another form stays on screen, so that nothing ends the program.
    show({});
    TestForm& next = load({row("next", Kind::CommandButton, 600, 600, 1500, 600, "Suite")});
    int nextClicks = 0;
    next.control(firstRow<toolkit::CommandButton>).onClick([&] { ++nextClicks; });
    QPointer<TestForm> form = &show({row("go", Kind::CommandButton, 600, 600, 1500, 600, "Go")});
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    int clicks = 0;
    form->control(firstRow<toolkit::CommandButton>).onClick([&] {
        ++clicks;
        if (c.leaving == Leaving::unload) return form->unload();
        form->hideForm();
        if (c.leaving == Leaving::hideShowingTheNext) {
            next.showForm();
            next.control(firstRow<toolkit::CommandButton>).setFocus();
        }
    });
    QWindow* window = form->windowHandle();
    auto* go = control<QPushButton>(form, "go");
    ASSERT_NE(go, nullptr);
    const QPoint middle = go->geometry().center();
    go->setFocus();

    switch (c.late) {
        case Late::secondClick:
            test_support::queuedClicks(window, middle, 2);
            break;
        case Late::thirdClick:
            test_support::queuedClicks(window, middle, 3);
            break;
        case Late::secondSpace:
            test_support::queuedKeys(window, Qt::Key_Space, 2);
            break;
        case Late::buttonAction:
            test_support::queuedClicks(window, middle, 1);
            go->click();
            break;
        case Late::closeBox: {
            test_support::queuedClicks(window, middle, 1);
            QCloseEvent close;
            QCoreApplication::sendEvent(window, &close);
            break;
        }
        case Late::clickOnTheNext:
            test_support::queuedClicks(window, middle, 1);
            test_support::queuedClicks(next.windowHandle(), middle, 1);
            break;
        case Late::spaceOnTheNext:
            test_support::queuedKeys(window, Qt::Key_Space, 1);
            test_support::queuedKeys(next.windowHandle(), Qt::Key_Space, 1);
            break;
    }
    EXPECT_EQ(clicks, 1) << "a late click reached the handler, or the first did not";
    ASSERT_FALSE(form.isNull());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->loaded(), c.leaving != Leaving::unload) << "the late input changed what the handler left";
    EXPECT_EQ(nextClicks, c.leaving == Leaving::hideShowingTheNext ? 1 : 0)
        << "the input for the form just shown did not reach it";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToolkitLateInput,
    ::testing::Values(
        LateCase{"SecondClickOnAHiddenForm", Leaving::hide, Late::secondClick},
        LateCase{"SecondClickOnAnUnloadedForm", Leaving::unload, Late::secondClick},
        LateCase{"TripleClickOnAHiddenForm", Leaving::hide, Late::thirdClick},
        LateCase{"SecondSpaceOnAHiddenForm", Leaving::hide, Late::secondSpace},
        LateCase{"SecondSpaceOnAnUnloadedForm", Leaving::unload, Late::secondSpace},
        LateCase{"ButtonActionOnAHiddenForm", Leaving::hide, Late::buttonAction},
        LateCase{"CloseBoxOfAHiddenForm", Leaving::hide, Late::closeBox},
        LateCase{"CloseBoxOfAnUnloadedForm", Leaving::unload, Late::closeBox},
        LateCase{"ClickOnTheFormJustShownInItsPlace", Leaving::hideShowingTheNext, Late::clickOnTheNext},
        LateCase{"SpaceOnTheFormJustShownInItsPlace", Leaving::hideShowingTheNext, Late::spaceOnTheNext}),
    caseName<LateCase>);

}  // namespace
