// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/services.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "toolkit/appearance.h"
#include "toolkit/placement.h"
#ifdef ALLUMETTES_FIRST_FRAME_PROBE
#include "toolkit/first_frame.h"
#endif

namespace toolkit {

namespace {
int beeps = 0;
const char* program = "";
QtMessageHandler previousHandler = nullptr;

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};
std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> held;
    return held;
}

// Whether Qt found its platform but no display answered there: the X server or the Wayland compositor
// named by the environment is not running, or not reachable from here.
bool noDisplayReached(const std::vector<HeldMessage>& held) {
    return std::any_of(held.begin(), held.end(), [](const HeldMessage& m) {
        return (m.category == QLatin1String("qt.qpa.xcb") &&
                m.text.startsWith(QLatin1String("could not connect"))) ||
               (m.category == QLatin1String("qt.qpa.wayland") &&
                m.text.contains(QLatin1String("wl_display")));
    });
}

// While the application object is being made, Qt's messages wait, and are told once the application
// stands. A fatal one ends the program: a display that cannot be reached is said in one line; any other
// cause is Qt's to tell, after our line, with what it said before.
void noDisplayHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages().push_back({type, QString::fromLatin1(context.category), message});
        return;
    }
    if (noDisplayReached(heldMessages())) {
        std::fprintf(stderr, "%s : impossible d'ouvrir une fenêtre, aucun écran n'est joignable.\n", program);
        std::_Exit(1);
    }
    std::fprintf(stderr, "%s : impossible d'ouvrir une fenêtre, Qt en donne la raison :\n", program);
    for (const auto& held : heldMessages()) std::fprintf(stderr, "%s\n", qPrintable(held.text));
    std::fprintf(stderr, "%s\n", qPrintable(message.trimmed()));
    std::_Exit(1);
}

// Centred on its window, then kept on the screen like the windows.
class CentredMessageBox final : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // gives the box its final size
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (!owner) return;
        const QRect around = owner->geometry();
        const QPoint centred(around.x() + (around.width() - width()) / 2,
                             around.y() + (around.height() - height()) / 2);
        placeOnScreen(*this, QRect(centred, size()));
    }
};

bool envSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}
}  // namespace

void messageBox(QWidget* parent, const std::string& prompt, const std::string& title) {
    // A form's message box breaks lines at CR LF; a Qt label breaks them at LF alone.
    QString text = QString::fromStdString(prompt);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    CentredMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // "no icon" holds for the button too
    box.exec();
}

void beep() {
    ++beeps;
    QApplication::beep();
}

int beepCount() {
    return beeps;
}

void prepareDisplay(const char* programName) {
    program = programName;
    previousHandler = qInstallMessageHandler(noDisplayHandler);
    if (envSet("QT_QPA_PLATFORM")) return;  // the user or a test chose
    if (envSet("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
        return;
    }
    if (envSet("WAYLAND_DISPLAY")) return;
    std::fprintf(stderr, "%s : impossible d'ouvrir une fenêtre, aucun écran n'est défini (DISPLAY).\n",
                 programName);
    std::exit(1);
}

void prepareApplication(const std::vector<std::string>& iconFiles) {
    qInstallMessageHandler(previousHandler);
    for (const auto& held : heldMessages()) {
        if (previousHandler) previousHandler(held.type, QMessageLogContext(), held.text);
    }
    heldMessages().clear();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setQuitOnLastWindowClosed(false);
    registerFontSubstitutes();
    QApplication::setWindowIcon(iconFrom(iconFiles));
#ifdef ALLUMETTES_FIRST_FRAME_PROBE
    FirstFrameProbe::install();
#endif
}

}  // namespace toolkit
