// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/controls.h"

#include <QMimeData>
#include <QPainter>
#include <QStringDecoder>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "toolkit/appearance.h"
#include "toolkit/design.h"
#include "toolkit/form.h"

namespace toolkit {

void Control::setLeft(int twips) {
    widget_.move(pixels(twips), widget_.y());
}

void Control::setWidth(int twips) {
    widget_.resize(pixels(twips), widget_.height());
}

TextBox::TextBox(Form& form, LimitedLineEdit& line) : Control(line, form), line_(&line) {}

TextBox::TextBox(Form& form, LimitedTextEdit& multiLine) : Control(multiLine, form), multiLine_(&multiLine) {}

std::string TextBox::text() const {
    if (written_) return written_->toStdString();
    return (line_ ? line_->text() : multiLine_->toPlainText()).toStdString();
}

void TextBox::setText(const std::string& utf8) {
    // Not QString::fromStdString: it drops a leading U+FEFF as a byte-order mark, and here it is text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    if (!form().inSpeakingStep()) return display(text);
    written_ = text;
    ++writesWaiting_;
    form().atStepEnd([this, text] {
        if (--writesWaiting_ == 0) written_.reset();
        display(text);
    });
}

void TextBox::display(const QString& text) {
    if (line_)
        line_->setProgramText(text);
    else
        multiLine_->setProgramText(text);
}

QString cutText(const QString& text, qsizetype room) {
    if (text.size() <= room) return text;
    if (room <= 0) return {};
    if (text.at(room - 1).isHighSurrogate() && text.at(room).isLowSurrogate()) --room;
    return text.left(room);
}

namespace {

// How many code units to take away before `end` so that `excess` go, not splitting a surrogate pair.
qsizetype wholeCut(const QString& text, qsizetype end, qsizetype excess) {
    qsizetype start = end - excess;
    if (start > 0 && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate()) --start;
    return end - start;
}

}  // namespace

UserLengthLimit::UserLengthLimit(QLineEdit& line) : QValidator(&line), line_(line) {
    line_.setMaxLength(TextBox::maxLength);
}

void UserLengthLimit::programWrites(qsizetype length) {
    // Setting the maximum length sets the text again: only when it changes, and before the new text.
    const int maximum = static_cast<int>(std::max<qsizetype>(TextBox::maxLength, length));
    if (line_.maxLength() != maximum) line_.setMaxLength(maximum);
    length_ = length;
}

QValidator::State UserLengthLimit::validate(QString& text, int& caret) const {
    const qsizetype allowed = std::max<qsizetype>(TextBox::maxLength, length_);
    if (text.size() > allowed && caret > 0) {
        const qsizetype cut = wholeCut(text, caret, std::min<qsizetype>(text.size() - allowed, caret));
        text.remove(caret - cut, cut);
        caret -= static_cast<int>(cut);
    }
    // The line edit's own cut at its maximum length may leave the first half of a pair at the caret.
    if (caret > 0 && caret <= text.size() && text.at(caret - 1).isHighSurrogate() &&
        (caret == text.size() || !text.at(caret).isLowSurrogate())) {
        text.remove(caret - 1, 1);
        --caret;
    }
    length_ = text.size();
    return Acceptable;
}

LimitedLineEdit::LimitedLineEdit(QWidget* parent) : QLineEdit(parent), limit_(*new UserLengthLimit(*this)) {
    setValidator(&limit_);
}

void LimitedLineEdit::setFontWhenDrawn(const QFont& font, const QFont& meanwhile) {
    if (!text().isEmpty() || font == meanwhile) return setFont(font);
    if (!font_) connect(this, &QLineEdit::textChanged, this, [this] { takeFont(); });
    font_ = font;
    setFont(meanwhile);
}

void LimitedLineEdit::takeFont() {
    if (font_) setFont(*std::exchange(font_, std::nullopt));
}

void LimitedLineEdit::focusInEvent(QFocusEvent* event) {
    takeFont();  // before the caret is drawn, at the font's height
    QLineEdit::focusInEvent(event);
}

void LimitedLineEdit::setProgramText(const QString& text) {
    limit_.programWrites(text.size());
    setText(text);
    setCursorPosition(0);
}

LimitedTextEdit::LimitedTextEdit(QWidget* parent) : QTextEdit(parent) {
    // Typing and input methods insert a few characters at a time: the excess goes again at once.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) { cutAfter(position, removed, added); });
}

void LimitedTextEdit::setProgramText(const QString& text) {
    programWriting_ = true;
    setPlainText(text);
    programWriting_ = false;
    moveCursor(QTextCursor::Start);
}

// Paragraph breaks count as one code unit each, as in toPlainText().
qsizetype LimitedTextEdit::length() const {
    return document()->characterCount() - 1;
}

void LimitedTextEdit::cutAfter(int position, int removed, int added) {
    if (programWriting_ || added <= 0) return;
    const qsizetype allowed = std::max<qsizetype>(TextBox::maxLength, length() - added + removed);
    const qsizetype excess = length() - allowed;
    if (excess <= 0) return;
    const int end = position + added;
    int start = end - static_cast<int>(std::min<qsizetype>(excess, added));
    // Not between the two halves of a surrogate pair.
    if (start > 0 && document()->characterAt(start).isLowSurrogate() &&
        document()->characterAt(start - 1).isHighSurrogate())
        --start;
    QTextCursor cut(document());
    cut.setPosition(start);
    cut.setPosition(end, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
}

void LimitedTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    QTextCursor cursor = textCursor();
    const qsizetype selected = cursor.selectionEnd() - cursor.selectionStart();
    const qsizetype room = std::max<qsizetype>(TextBox::maxLength, length()) - (length() - selected);
    const QString text = cutText(source->text(), room);
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

std::string CommandButton::caption() const {
    return button_.text().toStdString();
}

void CommandButton::setCaption(const std::string& utf8) {
    button_.setText(QString::fromStdString(utf8));
}

std::string Label::caption() const {
    return widget().property("text").toString().toStdString();
}

// Each click is a step that a screen reader hears.
void CommandButton::onClick(std::function<void()> handler) {
    // A button off the screen clicks nothing, whatever asks for the click (a screen reader's action, too).
    QObject::connect(&button_, &QPushButton::clicked, &button_, [this, handler = std::move(handler)] {
        if (button_.isVisible()) form().speakingStep(handler);
    });
}

void WrappingButton::setFlatFace(bool flat) {
    flatFace_ = flat;
    if (flat) setAttribute(Qt::WA_Hover);  // its face changes under the mouse, whatever the style
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    const QColor captionColour = palette().color(QPalette::ButtonText);
    if (flatFace_) {
        // Exactly the face colour: the style would shade it into a gradient of lighter colours. Painted
        // here, it leaves nothing in the style's pixmap cache either.
        const QColor face = palette().color(QPalette::Button);
        const double shade = isDown() ? 0.4 : (option.state & QStyle::State_MouseOver) ? 0.2 : 0.0;
        painter.fillRect(rect(), faceShade(face, captionColour, shade));
        painter.setPen(faceEdge(face));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        if (option.state & QStyle::State_HasFocus) {
            painter.setPen(QPen(captionColour, 1, Qt::DotLine));
            painter.drawRect(rect().adjusted(3, 3, -4, -4));
        }
    } else {
        painter.drawControl(QStyle::CE_PushButton, option);
    }
    const QRect inside = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(captionColour);
    painter.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

PictureFrame::PictureFrame(QWidget* parent, std::function<QImage(qreal)> picture)
    : QFrame(parent), make_(std::move(picture)) {}

PictureFrame::~PictureFrame() {
    picture_ = QImage();
    releaseUnusedPictures();
}

const QImage& PictureFrame::picture() const {
    const qreal ratio = devicePixelRatioF();
    if (ratio != ratio_) {
        const bool moved = ratio_ != 0;  // to a screen of another ratio: the other picture may go
        picture_ = make_(ratio);
        ratio_ = ratio;
        if (moved) releaseUnusedPictures();
    }
    return picture_;
}

void PictureFrame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    painter.drawImage(inside.topLeft(), picture());
}

}  // namespace toolkit

// Compiled here rather than in a file of its own, which would parse Qt's headers once more.
#include "moc_controls.cpp"
