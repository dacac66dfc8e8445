#include "controls.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextEdit>

#include "design.h"

namespace tk {

void Control::setLeft(int twips) { widget_.move(pixels(twips), widget_.y()); }

void Control::setWidth(int twips) { widget_.resize(pixels(twips), widget_.height()); }

TextBox::TextBox(QLineEdit& line) : Control(line), line_(&line) {}

TextBox::TextBox(QTextEdit& multiLine) : Control(multiLine), multiLine_(&multiLine) {}

std::string TextBox::text() const {
    return (line_ ? line_->text() : multiLine_->toPlainText()).toStdString();
}

void TextBox::setText(const std::string& utf8) {
    const QString text = QString::fromStdString(utf8);
    if (line_) {
        line_->setText(text);
        line_->setCursorPosition(0);
    } else {
        multiLine_->setPlainText(text);
        multiLine_->moveCursor(QTextCursor::Start);
    }
}

std::string CommandButton::caption() const { return button_.text().toStdString(); }

void CommandButton::setCaption(const std::string& utf8) { button_.setText(QString::fromStdString(utf8)); }

void CommandButton::onClick(std::function<void()> handler) {
    QObject::connect(&button_, &QPushButton::clicked, &button_, [handler = std::move(handler)] { handler(); });
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect inside = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

PictureFrame::PictureFrame(QWidget* parent, QImage picture) : QFrame(parent), picture_(std::move(picture)) {}

void PictureFrame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    painter.drawImage(inside.topLeft(), picture_);
}

}  // namespace tk
