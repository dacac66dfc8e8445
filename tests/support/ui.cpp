// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace test_support {

// A null box falls through both casts and gives an empty string, as does a widget of another kind,
// so an empty result alone does not prove an empty box.
QString boxText(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    if (auto* multi = qobject_cast<QTextEdit*>(box)) return multi->toPlainText();
    return {};
}

// Adds the failure boxText cannot give: a label or button named by mistake would otherwise read as
// an empty box. The failure is not fatal, so the test goes on with an empty string.
QString textOf(QWidget* window, const char* name) {
    QWidget* box = control(window, name);
    if (box && !qobject_cast<QLineEdit*>(box) && !qobject_cast<QTextEdit*>(box))
        ADD_FAILURE() << name << " is not a text box";
    return boxText(box);
}

// Button and label texts come as they were set, with the & of a mnemonic still in them; anything
// else goes through boxText.
std::string shownText(QWidget* window, const char* name) {
    QWidget* shown = control(window, name);
    if (auto* button = qobject_cast<QAbstractButton*>(shown)) return button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(shown)) return label->text().toStdString();
    return boxText(shown).toStdString();
}

// isVisible is false for the children of a window that is itself hidden, so the set stays empty
// until the window is shown. Children sharing a name count once.
std::set<std::string> shownControls(QWidget* window) {
    std::set<std::string> names;
    for (QWidget* c : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (c->isVisible()) names.insert(c->objectName().toStdString());
    return names;
}

// The ASSERTs leave this function only; a caller that must stop too wraps the call in
// ASSERT_NO_FATAL_FAILURE.
void pressButton(QWidget* window, const char* name) {
    auto* button = control<QAbstractButton>(window, name);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << name << " is hidden";
    QTest::mouseClick(button, Qt::LeftButton);
}

namespace {

// The key a keyboard reports with a character. A letter outside ASCII comes with its capital, as a
// keyboard layout reports it; a control character other than these, or a character outside the BMP,
// comes as an input method sends it, with no key.
Qt::Key keyOf(const QString& character) {
    const char16_t u = character.at(0).unicode();
    // Two code units are a surrogate pair, and a lone surrogate is no character at all; neither
    // has a key.
    if (character.size() > 1 || QChar::isSurrogate(u)) return Qt::Key_unknown;
    switch (u) {
        case u'\r':
        case u'\n':
            return Qt::Key_Return;
        case u'\t':
            return Qt::Key_Tab;
        case u'\b':
            return Qt::Key_Backspace;
        default:
            break;
    }
    if (u < 0x20 || u == 0x7f) return Qt::Key_unknown;
    // Both cases of a letter give the same key: "a" and "A" are Key_A, and only the text sent with
    // the event tells them apart.
    if (u < 0x80) return QTest::asciiToKey(static_cast<char>(u));
    // Qt numbers the Latin-1 letter keys by the code of the capital: "é" (U+00E9) becomes U+00C9,
    // which is Key_Eacute.
    return static_cast<Qt::Key>(QChar(u).toUpper().unicode());
}

template <class Target>
void typeInto(Target* target, const QString& text) {
    // One press and release per character. A text of "a", a surrogate pair and "b" has four code
    // units but makes three clicks, at i = 0, 1 and 3.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        if (pair) ++i;
        QTest::sendKeyEvent(QTest::Click, target, keyOf(character), character, Qt::NoModifier);
    }
}

}  // namespace

// The events go to this widget itself, whether or not it has the focus.
void typeText(QWidget* target, const QString& text) {
    typeInto(target, text);
}
// The events enter by the window, which hands them to its focus widget, so this also tests where
// the focus is.
void typeText(QWindow* target, const QString& text) {
    typeInto(target, text);
}

// Takes a top-level window: a child widget normally has no window handle of its own, and a window
// has none until it is created for showing.
void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->windowHandle(), nullptr) << "the window was never shown";
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

// The events are sent one after the other with no turn of the event loop made here, as when clicks
// pile up behind a busy program: posted events, timers and deleteLater wait. With a count of 3 the
// window gets press, release, then press, double-click, release, then press, release.
void queuedClicks(QWindow* window, QPoint at, int count) {
    ASSERT_NE(window, nullptr);
    const QPointF local(at), global(window->mapToGlobal(at));
    for (int i = 0; i < count; ++i) {
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        if (i % 2 == 1) {
            // Qt follows the second press of a pair with a double-click event.
            QMouseEvent doubleClick(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton,
                                    Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &doubleClick);
        }
        // The buttons argument is the state after the event, so a release has none held while the
        // press has the left one.
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
    }
}

void queuedKeys(QWindow* window, Qt::Key key, int count, Qt::KeyboardModifiers modifiers) {
    ASSERT_NE(window, nullptr);
    // Only the space carries a character; other keys go without text and so type nothing into a
    // text box.
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    for (int i = 0; i < count; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(window, &release);
    }
}

// A plain processEvents leaves deleteLater requests waiting; naming the event type is what carries
// them out outside a running loop.
void processDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Deletions come second, so that those asked for while the events are handled are done in the same
// call.
void processEvents() {
    QCoreApplication::processEvents();
    processDeferredDeletes();
}

std::vector<QWidget*> topLevelWindows(const QString& name) {
    std::vector<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) found.push_back(w);
    return found;
}

// Hidden windows of that name are passed over; null means that none is on screen.
QWidget* shownWindow(const QString& name) {
    for (QWidget* w : topLevelWindows(name))
        if (w->isVisible()) return w;
    return nullptr;
}

std::vector<QWidget*> shownWindows() {
    std::vector<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown.push_back(w);
    return shown;
}

// The first action is queued, not called, so it runs inside the loop and may end it: a quit before
// exec would be lost. The watchdog is local and dies on return, so it cannot cut a later loop
// short. It needs a loop to fire, so it cannot interrupt an action that blocks without one.
int runEventLoop(std::function<void()> first, int watchdogMs) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [watchdogMs] {
        ADD_FAILURE() << "the event loop did not end within " << watchdogMs << " ms";
        QCoreApplication::exit(loopTimedOut);
    });
    watchdog.start(watchdogMs);
    QTimer::singleShot(0, std::move(first));
    return QApplication::exec();
}

MessageBoxCloser::MessageBoxCloser(std::function<CloseBy()> closeBy) : closeBy_(std::move(closeBy)) {
    qApp->installEventFilter(this);
}

// The filter goes before the members do: the QObject base would drop it only after closeBy_ and
// the others are destroyed.
MessageBoxCloser::~MessageBoxCloser() {
    qApp->removeEventFilter(this);
}

// Sees the events of every object in the application and returns false throughout, so the box
// still gets its Show event. A box shown twice counts twice.
bool MessageBoxCloser::eventFilter(QObject* object, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    auto* box = qobject_cast<QMessageBox*>(object);
    if (!box) return false;
    ++shown_;
    // Copied now, because the box may be gone when the test looks.
    last_ = {box->windowTitle(), box->text(), static_cast<int>(box->buttons().size()), box->standardButtons(),
             box->icon()};
    if (whileShown_) whileShown_(last_);
    // Asked once per box, at its showing, so a function that returns a sequence gives one way to
    // each box in turn.
    const CloseBy way = closeBy_();
    // Once the box's own modal loop runs, as a person's answer comes.
    QTimer::singleShot(0, box, [this, box, way] { close(box, way); });
    return false;
}

// A box without an OK button gets no click for okButton; it is then still visible and is noted as
// a fault like any other that stays open.
void MessageBoxCloser::close(QMessageBox* box, CloseBy way) {
    switch (way) {
        case CloseBy::okButton:
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case CloseBy::escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case CloseBy::enter:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case CloseBy::closeBox:
            box->close();
            break;
    }
    if (!box->isVisible()) return;
    // Indexed by the value of CloseBy, so the texts must keep the order of its enumerators.
    static const char* const ways[] = {"its OK button", "Escape", "Return", "its close box"};
    // The first fault is kept; later ones do not replace it.
    if (fault_.empty()) fault_ = std::string("a message box did not close on ") + ways[static_cast<int>(way)];
    // Ends the box's modal loop, without which the code that opened it would never get control
    // back.
    box->done(0);
}

// The failure is added while the box is being shown, then closer_ closes it, so the test fails but
// does not hang.
FailOnMessageBox::FailOnMessageBox() {
    closer_.whileShown([](const SeenMessageBox& box) {
        ADD_FAILURE() << "unexpected message box \"" << box.title.toStdString()
                      << "\": " << box.text.toStdString();
    });
}

// Unset and empty both give the fallback. Other text goes through atoi: "12abc" gives 12, and
// "abc" gives 0, not the fallback.
int intFromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

// gtest finds this by its name and argument type, and prints the row's name in place of its raw
// bytes.
void PrintTo(const FontRow& row, std::ostream* out) {
    *out << row.name;
}

void expectFont(QWidget* window, const FontRow& row) {
    QWidget* widget = control(window, row.name);
    ASSERT_NE(widget, nullptr);
    // An empty single-line box takes its font with its first text (toolkit::LimitedLineEdit).
    if (auto* line = qobject_cast<QLineEdit*>(widget); line && line->text().isEmpty())
        line->setText(QStringLiteral("14"));
    const QFont font = widget->font();
    // The design's family, behind the face that draws it, which is the one the family alone would get.
    EXPECT_EQ(font.families().last(), QString::fromLatin1(row.family));
    // QFontInfo tells the face Qt really picked, so a font built from the design's values alone is
    // the reference for family and style.
    QFont designed(QString::fromLatin1(row.family));
    designed.setPixelSize(row.pixelSize);
    designed.setWeight(static_cast<QFont::Weight>(row.weight));
    EXPECT_EQ(QFontInfo(font).family(), QFontInfo(designed).family());
    EXPECT_EQ(QFontInfo(font).styleName(), QFontInfo(designed).styleName());
    EXPECT_EQ(font.pixelSize(), row.pixelSize);
    EXPECT_EQ(font.weight(), row.weight);
    // QFont calls a weight bold when it is above Medium (500), so a row with 500 or less would
    // fail here.
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
}

void PrintTo(const ColourRow& row, std::ostream* out) {
    *out << row.name << ' ' << row.roleName;
}

// The role is part of the name because gtest needs unique names and one widget may have a row for
// several roles.
std::string colourCaseName(const testing::TestParamInfo<ColourRow>& info) {
    return std::string(info.param.name) + "_" + info.param.roleName;
}

void expectColour(QWidget* window, const ColourRow& row) {
    QWidget* widget = control(window, row.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->palette().color(row.role), QColor(row.colour));
    // The palette is only a request; for the two background roles the painted pixels are checked
    // as well.
    if (row.role != QPalette::Base && row.role != QPalette::Window) return;

    widget->show();
    const QImage seen = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    // Leaves out a 4-pixel edge, where a frame would be drawn. A 20 by 10 widget gives 12 by 2
    // pixels; one of 8 or less either way gives none, and the ASSERT below stops before
    // max_element's result is read.
    for (int y = 4; y < seen.height() - 4; ++y)
        for (int x = 4; x < seen.width() - 4; ++x) ++counts[seen.pixel(x, y)];
    ASSERT_FALSE(counts.isEmpty());
    // The background covers more pixels than the text on it, so the most frequent colour is taken
    // as the background's.
    const auto commonest = std::max_element(counts.constKeyValueBegin(), counts.constKeyValueEnd(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(QColor(commonest->first), QColor(row.colour));
}

}  // namespace test_support
