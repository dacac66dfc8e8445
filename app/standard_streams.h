// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace app {

// Opens /dev/null on each of standard input, output and error that is closed, so that no file or
// connection opened later takes its number and receives what is meant for that stream. Returns whether
// standard error was open already: only then is it somewhere a person may read. Called first, before
// anything opens a file.
bool keepStandardStreams();

}  // namespace app
