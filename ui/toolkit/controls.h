// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The four control kinds of a form. Each is a handle on the Qt widget that carries its name;
// the window that owns the widgets owns the handles too.

#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QTextEdit>
#include <QValidator>
#include <functional>
#include <string>

class QLineEdit;
class QMimeData;

namespace toolkit {

class Control {
  public:
    explicit Control(QWidget& widget) : widget_(widget) {}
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

  private:
    QWidget& widget_;
};

// Single-line (QLineEdit) or multi-line with word wrap (QTextEdit). Either holds at most maxLength UTF-16
// code units, the line edit's own standard limit: past it, laying the text out again on every caret blink
// would keep a core busy. Longer text, typed, pasted or set, is cut between two characters.
class TextBox final : public Control {
  public:
    static constexpr int maxLength = 32767;
    explicit TextBox(QLineEdit& line);
    explicit TextBox(QTextEdit& multiLine);
    std::string text() const;
    // Leaves the caret at the start, so a text wider than the box shows its beginning.
    void setText(const std::string& utf8);

  private:
    QLineEdit* line_ = nullptr;
    QTextEdit* multiLine_ = nullptr;
};

class CommandButton final : public Control {
  public:
    explicit CommandButton(QPushButton& button) : Control(button), button_(button) {}
    std::string caption() const;
    void setCaption(const std::string& utf8);
    void onClick(std::function<void()> handler);

  private:
    QPushButton& button_;
};

class Label final : public Control {
  public:
    using Control::Control;
    std::string caption() const;
};

class PictureBox final : public Control {
  public:
    using Control::Control;
};

// At most `room` code units of text, never ending on the first half of a surrogate pair.
QString cutText(const QString& text, qsizetype room);

// Qt's line edit cuts an insertion at its maximum length wherever that falls, so that half of a surrogate
// pair may be left at the caret: this takes it away again.
class WholeCharacters final : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& text, int& caret) const override;
};

// A text edit that holds at most TextBox::maxLength code units, however the text comes in.
class LimitedTextEdit final : public QTextEdit {
  public:
    explicit LimitedTextEdit(QWidget* parent);

  protected:
    // Pastes and drops: only what fits is inserted, so a huge paste is never laid out.
    void insertFromMimeData(const QMimeData* source) override;

  private:
    qsizetype length() const;
    void cutAfter(int position, int added);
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
class PictureFrame final : public QFrame {
    Q_OBJECT  // its own class name, so that accessibility can present it as an image

  public:
    // The picture is made when first needed: most picture boxes are hidden when their window opens.
    PictureFrame(QWidget* parent, std::function<QImage()> picture);
    const QImage& picture() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    mutable std::function<QImage()> make_;
    mutable QImage picture_;
};

}  // namespace toolkit
