// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTextEdit>
#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>
#include <utility>

#include "desktop/placement.h"
#include "toolkit/appearance.h"
#include "toolkit/spoken_step.h"

namespace toolkit {

namespace {

std::set<Form*>& loadedForms() {
    static std::set<Form*> forms;
    return forms;
}

void endProgramIf(bool noneLeft) {
    if (noneLeft) QCoreApplication::exit(0);
}

// Ctrl+Q, whatever the keyboard's layout puts it on.
bool isQuitKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Q && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// Drops the input that comes for a form no longer live. Input goes to the form's widgets, so one filter
// on the application sees it all, whichever control the window system or Qt picked. Ctrl+Q alone goes
// through, to end the program: it is the application's key, whichever of its windows it reaches, one
// that a handler has just hidden or a message box in front of them.
class InputGate final : public QObject {
  public:
    static void install() {
        static InputGate gate;
        static const bool installed = (QCoreApplication::instance()->installEventFilter(&gate), true);
        (void)installed;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isInput(event->type()) || !watched->isWidgetType()) return false;
        if (isQuitKey(event)) {
            Form::unloadAll();
            return true;
        }
        const auto* form = dynamic_cast<const Form*>(static_cast<QWidget*>(watched)->window());
        return form && !form->live();
    }

  private:
    static bool isInput(QEvent::Type type) {
        switch (type) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::InputMethod:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::Drop:
                return true;
            default:
                return false;
        }
    }
};

bool anyLoadedFormShown() {
    const auto& forms = loadedForms();
    return std::any_of(forms.begin(), forms.end(), [](Form* f) { return f->isVisible(); });
}

std::unique_ptr<Control> makeTextBox(Form& form, const ControlDesign& row) {
    if (row.multiLine) {
        auto* box = new LimitedTextEdit(&form);
        box->setAcceptRichText(false);
        box->setTabChangesFocus(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setLineWrapMode(QTextEdit::WidgetWidth);
        QTextOption option(Qt::AlignHCenter);
        // A word longer than the line breaks at the box's edge instead of running on out of sight.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        box->document()->setDefaultTextOption(option);
        return std::make_unique<TextBox>(form, *box);
    }
    auto* box = new LimitedLineEdit(&form);
    box->setAlignment(Qt::AlignCenter);
    return std::make_unique<TextBox>(form, *box);
}

std::unique_ptr<Control> makeButton(Form& form, const ControlDesign& row) {
    auto* button = new WrappingButton(&form);
    button->setAutoDefault(false);
    button->setDefault(false);
    // A button with a colour of its own shows exactly that colour; the others keep the style's face.
    button->setFlatFace(row.colours.background.has_value());
    return std::make_unique<CommandButton>(form, *button);
}

std::unique_ptr<Control> makeLabel(Form& form, const ControlDesign& row) {
    auto* label = new QLabel(&form);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFocusPolicy(Qt::NoFocus);
    label->setText(QString::fromStdString(row.text));
    return std::make_unique<Label>(form, *label);
}

// Qt would present a picture box as a frame border, which screen readers skip; it is an image.
QAccessibleInterface* pictureAccessible(const QString& className, QObject* object) {
    auto* picture = qobject_cast<PictureFrame*>(object);
    if (!picture || className != QLatin1String(PictureFrame::staticMetaObject.className())) return nullptr;
    return new QAccessibleWidget(picture, QAccessible::Graphic);
}

std::unique_ptr<Control> makePictureBox(Form& form, const ControlDesign& row) {
    static const bool factoryInstalled = (QAccessible::installFactory(pictureAccessible), true);
    (void)factoryInstalled;
    auto* box = new PictureFrame(&form, [resource = row.text, orientation = row.orientation](qreal ratio) {
        return orientedPicture(resource, orientation, ratio);
    });
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    box->setFocusPolicy(Qt::StrongFocus);
    return std::make_unique<PictureBox>(form, *box);
}

}  // namespace

Form::Form(const FormDesign& design) {
    setObjectName(QString::fromStdString(design.name));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromStdString(design.caption));
    setWindowIcon(iconFrom(design.iconFiles));
    setGeometry(pixels(design.left), pixels(design.top), pixels(design.width), pixels(design.height));
    setFixedSize(pixels(design.width), pixels(design.height));
    if (design.background) paintBackground(*this, *design.background);

    // Created in tab order, so that Qt's focus chain is the tab order; held in the design's order, which
    // the handles number.
    const std::vector<ControlDesign>& rows = design.controls;
    std::vector<std::size_t> inTabOrder(rows.size());
    std::iota(inTabOrder.begin(), inTabOrder.end(), std::size_t{0});
    std::stable_sort(inTabOrder.begin(), inTabOrder.end(),
                     [&rows](std::size_t a, std::size_t b) { return rows[a].tabIndex < rows[b].tabIndex; });
    controls_.resize(rows.size());
    for (std::size_t row : inTabOrder) addControl(row, rows[row]);
    loadedForms().insert(this);
    InputGate::install();
}

Form::~Form() {
    loadedForms().erase(this);
}

void Form::addControl(std::size_t index, const ControlDesign& row) {
    std::unique_ptr<Control> handle;
    switch (row.kind) {
        case Kind::TextBox:
            handle = makeTextBox(*this, row);
            break;
        case Kind::CommandButton:
            handle = makeButton(*this, row);
            break;
        case Kind::Label:
            handle = makeLabel(*this, row);
            break;
        case Kind::PictureBox:
            handle = makePictureBox(*this, row);
            break;
    }
    QWidget* widget = &handle->widget();
    widget->setObjectName(QString::fromStdString(row.name));
    widget->setGeometry(pixels(row.left), pixels(row.top), pixels(row.width), pixels(row.height));
    if (!row.font.family.empty()) {
        const QFont font = fontFor(row.font);
        // The design's first font: the window draws it from the start, as its first text.
        if (!firstFont_) firstFont_ = font;
        if (auto* line = dynamic_cast<LimitedLineEdit*>(widget))
            line->setFontWhenDrawn(font, *firstFont_);
        else
            widget->setFont(font);
    }
    applyColours(*widget, row.kind, row.colours);
    if (row.kind == Kind::TextBox) static_cast<TextBox&>(*handle).setText(row.text);
    if (row.kind == Kind::CommandButton) static_cast<CommandButton&>(*handle).setCaption(row.text);
    if (!row.accessibleName.empty()) {
        if (row.kind == Kind::CommandButton || row.kind == Kind::Label)
            throw std::logic_error(row.name + " is read by its caption and takes no accessible name");
        widget->setAccessibleName(QString::fromStdString(row.accessibleName));
    }
    widget->setVisible(row.visible);
    controls_[index] = std::move(handle);
}

// A handle's type names the row's kind, as long as the design's rows follow the names that number them.
template <class T>
T& Form::control(std::size_t row) {
    T* typed = row < controls_.size() ? dynamic_cast<T*>(controls_[row].get()) : nullptr;
    if (!typed)
        throw std::logic_error("row " + std::to_string(row) + " of " + objectName().toStdString() +
                               " is no control of that kind");
    return *typed;
}

// FormOf::control is inline, so every kind it names is instantiated here.
template TextBox& Form::control<TextBox>(std::size_t);
template CommandButton& Form::control<CommandButton>(std::size_t);
template Label& Form::control<Label>(std::size_t);
template PictureBox& Form::control<PictureBox>(std::size_t);

void Form::speakingStep(const std::function<void()>& step) {
    ++stepDepth_;
    step();
    if (--stepDepth_ > 0) return;
    for (const auto& write : std::exchange(stepEnd_, {})) write();
    if (!told_.empty()) tellThroughFocus(*this, std::exchange(told_, {}));
}

void Form::tell(const Control& shown, const std::string& text) {
    if (!inSpeakingStep()) throw std::logic_error("a text is told only within a spoken step");
    told_.emplace_back(&shown.widget(), QString::fromStdString(text));
}

void Form::showForm() {
    desktop::placeOnScreen(*this, geometry());
    show();
    raise();
    activateWindow();
}

void Form::hideForm() {
    hide();
}

void Form::unload() {
    if (!loaded_) return;
    loaded_ = false;
    loadedForms().erase(this);
    hide();
    deleteLater();
    endProgramIf(loadedForms().empty());
}

void Form::closeEvent(QCloseEvent* event) {
    // The close box: the window goes, and with no window left on screen so does the program. A close box
    // clicked before a handler hid the window comes too late: the window stays loaded, as the handler left
    // it.
    if (loaded_ && !isVisible()) {
        event->ignore();
        return;
    }
    event->accept();
    if (!loaded_) return;
    loaded_ = false;
    loadedForms().erase(this);
    deleteLater();
    endProgramIf(!anyLoadedFormShown());
}

void Form::onKeys(const char* keys, std::function<void()> handler) {
    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), this);
    connect(shortcut, &QShortcut::activated, this, std::move(handler));
}

namespace {

QDialog* openBox = nullptr;  // the modal box that runModal waits on
bool unloadWhenBoxCloses = false;

}  // namespace

void Form::unloadAll() {
    if (openBox) {
        unloadWhenBoxCloses = true;
        openBox->reject();
        return;
    }
    const std::set<Form*> forms = loadedForms();  // each unload takes its form out of the set
    for (Form* form : forms) form->unload();
}

void Form::runModal(QDialog& box) {
    QDialog* const outer = std::exchange(openBox, &box);
    box.exec();
    openBox = outer;
    if (!openBox && std::exchange(unloadWhenBoxCloses, false)) unloadAll();
}

int Form::loadedCount() {
    return static_cast<int>(loadedForms().size());
}

}  // namespace toolkit
