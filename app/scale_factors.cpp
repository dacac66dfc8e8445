// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/scale_factors.h"

#include <QStringList>
#include <QtGlobal>
#include <cstdio>

namespace app {

// Measured with Qt 6.4 under X11. Below 1 Qt draws every child widget clipped, as much in a bare Qt window
// as in ours; at 0.001 the window has no pixel left and the first paint of the focused text box crashes,
// and from 1e-4 no window maps. Above 8 the main window (5944x3720 at 8, which an 8K screen still holds)
// outgrows every screen; from 45 X11 cuts it at 32767 pixels, from 100 its backing store exceeds the 4 GiB
// of shared memory X11 allows, and from 1e7 no window maps.
bool usableScaleFactor(QStringView text) {
    bool number = false;
    const double factor = text.toDouble(&number);
    // Infinities and NaN fall outside too.
    return number && factor >= smallestScaleFactor && factor <= largestScaleFactor;
}

ScreenScaleFactors usableScreenScaleFactors(QStringView text) {
    ScreenScaleFactors result;
    QStringList kept;
    for (const QStringView entry : text.split(u';')) {
        // Qt skips empty entries without giving them a rank; desktops write a ';' after the last one.
        if (entry.trimmed().isEmpty()) continue;
        const qsizetype equals = entry.lastIndexOf(u'=');
        const bool named = equals != -1;
        const bool usable = usableScaleFactor(named ? entry.mid(equals + 1) : entry);
        if (usable && (named || !result.dropped)) {
            kept << entry.toString();
            continue;
        }
        if (usable) result.followersDropped = true;
        result.dropped = true;
    }
    result.kept = kept.join(u';');
    return result;
}

namespace {

// The value as the user wrote it, on one line and of a readable length.
QByteArray shown(const QString& value) {
    QString line = value.left(100);
    for (QChar& c : line) {
        if (c.category() == QChar::Other_Control) c = u'?';
    }
    if (value.size() > line.size()) line += u'…';
    return line.toUtf8();
}

void say(const char* program, const char* variable, const QString& value, const char* outcome,
         const QString& kept, bool followers) {
    // The bounds as the variable is written, with a decimal point.
    std::fprintf(stderr, "%s : %s=%s %s%s : un facteur d'échelle va de %g à %g%s.\n", program, variable,
                 shown(value).constData(), outcome, kept.isEmpty() ? "" : shown(kept).constData(),
                 smallestScaleFactor, largestScaleFactor,
                 followers ? ", et une liste sans noms d'écrans s'arrête au premier facteur écarté" : "");
}

}  // namespace

void dropUnusableScaleFactors(const char* program) {
    // A variable set empty or blank is no factor to Qt either: it stays as it is, unsaid.
    const QString global = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (!global.trimmed().isEmpty() && !usableScaleFactor(global)) {
        qunsetenv("QT_SCALE_FACTOR");
        say(program, "QT_SCALE_FACTOR", global, "est écarté", {}, false);
    }
    const QString screens = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    const ScreenScaleFactors usable = usableScreenScaleFactors(screens);
    if (!usable.dropped) return;
    if (usable.kept.isEmpty()) {
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        say(program, "QT_SCREEN_SCALE_FACTORS", screens, "est écarté", {}, usable.followersDropped);
    } else {
        qputenv("QT_SCREEN_SCALE_FACTORS", usable.kept.toLocal8Bit());
        say(program, "QT_SCREEN_SCALE_FACTORS", screens, "devient ", usable.kept, usable.followersDropped);
    }
}

}  // namespace app
