// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

namespace app {

namespace {

const char* const helpText =
    "Utilisation : allumettes [-h | --help | -v | --version]\n"
    "Le jeu des allumettes : toi contre l'ordinateur, chacun retire à son tour une ou deux\n"
    "des quatorze allumettes, et celui qui prend la dernière a gagné. Le jeu s'ouvre dans\n"
    "sa fenêtre et ne prend aucune autre option.\n"
    "  -h, --help     affiche cette aide\n"
    "  -v, --version  affiche la version du jeu\n";

}  // namespace

std::optional<std::string> answerInsteadOfGame(int argc, const char* const argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // "-reverse" is one word, not -r -e -v...: Qt's own options must not read as ours.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // Unknown options and other words make parse() report an error: they are ignored all the same.
    (void)parser.parse(arguments);
    for (const QString& found : parser.optionNames()) {
        if (help.names().contains(found)) return std::string(helpText);
        if (version.names().contains(found)) return "allumettes " ALLUMETTES_VERSION "\n";
    }
    return std::nullopt;
}

int printAnswer(const std::string& answer) {
    const bool written = std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size();
    if (written && std::fflush(stdout) == 0) return 0;
    std::fputs("allumettes : impossible d'écrire la réponse sur la sortie standard.\n", stderr);
    return 1;
}

}  // namespace app
