// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The four control kinds of a form. Each is a handle on the Qt widget that carries its name;
// the window that owns the widgets owns the handles too.

#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QValidator>
#include <functional>
#include <optional>
#include <string>

class QMimeData;

namespace toolkit {

class Form;
class LimitedLineEdit;
class LimitedTextEdit;

class Control {
  public:
    Control(QWidget& widget, Form& form) : widget_(widget), form_(form) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget& widget() const { return widget_; }
    void show() { widget_.show(); }
    void hide() { widget_.hide(); }
    bool visible() const { return widget_.isVisible(); }
    void setLeft(int twips);  // Top and Height stay
    void setWidth(int twips);
    void setFocus() { widget_.setFocus(Qt::OtherFocusReason); }

  protected:
    Form& form() const { return form_; }

  private:
    QWidget& widget_;
    Form& form_;  // that the control is on
};

// Single-line or multi-line with word wrap. What the user types, pastes or drops
// never makes the text longer than maxLength UTF-16 code units, the line edit's own standard limit, or
// than it already was: past it, laying the text out again on every caret blink would keep a core busy.
// An insertion is cut between two characters. What the program writes is written whole.
class TextBox final : public Control {
  public:
    static constexpr int maxLength = 32767;
    TextBox(Form& form, LimitedLineEdit& line);
    TextBox(Form& form, LimitedTextEdit& multiLine);
    // Within a spoken step of its window, the text last written, though it is not on screen yet.
    std::string text() const;
    // Leaves the caret at the start, so a text wider than the box shows its beginning. Within a spoken
    // step of its window (Form::speakingStep), the text reaches the screen at the step's end.
    void setText(const std::string& utf8);

  private:
    void display(const QString& text);

    LimitedLineEdit* line_ = nullptr;  // one of the two
    LimitedTextEdit* multiLine_ = nullptr;
    std::optional<QString> written_;  // written within a step, not yet on screen
    int writesWaiting_ = 0;
};

class CommandButton final : public Control {
  public:
    CommandButton(Form& form, QPushButton& button) : Control(button, form), button_(button) {}
    std::string caption() const;
    void setCaption(const std::string& utf8);
    // Runs the handler at each click of the button while it is on screen; a click that comes once the
    // button or its window has been hidden does nothing.
    void onClick(std::function<void()> handler);

  private:
    QPushButton& button_;
};

class Label final : public Control {
  public:
    Label(Form& form, QWidget& label) : Control(label, form) {}
    std::string caption() const;
};

class PictureBox final : public Control {
  public:
    PictureBox(Form& form, QWidget& picture) : Control(picture, form) {}
};

// At most `room` code units of text, never ending on the first half of a surrogate pair.
QString cutText(const QString& text, qsizetype room);

// The user's side of a line edit's length: an edit that would leave the text longer than both
// TextBox::maxLength and the text before it loses what it inserted past that, before the caret, and never
// half of a surrogate pair. The line edit's own maximum length is only the first cut of a huge paste.
class UserLengthLimit final : public QValidator {
  public:
    explicit UserLengthLimit(QLineEdit& line);
    State validate(QString& text, int& caret) const override;
    // The program writes a text of that length, whole: its own maximum length follows.
    void programWrites(qsizetype length);

  private:
    QLineEdit& line_;
    mutable qsizetype length_ = 0;  // of the text before the edit being validated
};

// A single-line text box: a line edit with its user-side length kept.
class LimitedLineEdit final : public QLineEdit {
  public:
    explicit LimitedLineEdit(QWidget* parent);
    // The program's text, whole, with the caret at its start.
    void setProgramText(const QString& text);
    // Empty, the box draws no glyph: it takes its font when it first holds a text or the caret, so that
    // a face no shown text uses yet (the counter's) is neither looked up nor mapped at start. Qt still
    // measures an empty box's font: meanwhile it has `meanwhile`, one that its window draws anyway.
    void setFontWhenDrawn(const QFont& font, const QFont& meanwhile);

  protected:
    void focusInEvent(QFocusEvent* event) override;

  private:
    void takeFont();

    UserLengthLimit& limit_;
    std::optional<QFont> font_;  // not taken yet
};

// A multi-line text box: a text edit whose user-side length is kept as a line edit's.
class LimitedTextEdit final : public QTextEdit {
  public:
    explicit LimitedTextEdit(QWidget* parent);
    // The program's text, whole, with the caret at its start.
    void setProgramText(const QString& text);

  protected:
    // Pastes and drops: only what fits is inserted, so a huge paste is never laid out.
    void insertFromMimeData(const QMimeData* source) override;

  private:
    qsizetype length() const;
    void cutAfter(int position, int removed, int added);
    bool programWriting_ = false;
};

// A push button that wraps its caption; text() stays the caption, so accessibility reads it.
// With a flat face it is painted in exactly its palette's Button colour, a shade of it under the mouse and
// when pressed, instead of the style's shaded face.
class WrappingButton final : public QPushButton {
  public:
    using QPushButton::QPushButton;
    void setFlatFace(bool flat);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool flatFace_ = false;
};

// Draws its picture at the picture's own size from the inside's top-left corner, cut off at the edges.
// On a screen of more device pixels to a pixel, a picture drawn for that ratio covers the same place.
class PictureFrame final : public QFrame {
    Q_OBJECT  // its own class name, so that accessibility can present it as an image

  public:
    // The picture is made when first needed, for the ratio of the screen it is shown on: most picture
    // boxes are hidden when their window opens.
    PictureFrame(QWidget* parent, std::function<QImage(qreal ratio)> picture);
    ~PictureFrame() override;
    const QImage& picture() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<QImage(qreal)> make_;
    mutable QImage picture_;
    mutable qreal ratio_ = 0;  // that the picture was made for
};

}  // namespace toolkit
