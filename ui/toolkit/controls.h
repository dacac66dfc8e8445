// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The four control kinds of a form. Each is a handle on the Qt widget that carries its name;
// the window that owns the widgets owns the handles too.

#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <functional>
#include <string>

class QLineEdit;
class QTextEdit;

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

// Single-line (QLineEdit) or multi-line with word wrap (QTextEdit).
class TextBox final : public Control {
  public:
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
};

class PictureBox final : public Control {
  public:
    using Control::Control;
};

// A push button that wraps its caption; text() stays the caption, so accessibility reads it.
class WrappingButton final : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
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
