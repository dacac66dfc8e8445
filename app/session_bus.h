// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// A local socket a D-Bus client connects to: a file, or a name in Linux's abstract namespace.
struct BusSocket {
    std::string name;
    bool abstract = false;
    friend bool operator==(const BusSocket&, const BusSocket&) = default;
};

// The sockets that a D-Bus address (such as DBUS_SESSION_BUS_ADDRESS) names, in the order a client tries
// them: its unix:path= and unix:abstract= entries, up to the first entry of another kind, whose bus
// only the client itself can judge. Nothing when the address cannot be read: the client fails at once
// on it too.
std::vector<BusSocket> busSockets(std::string_view address);

enum class BusAnswer {
    absent,    // nothing listens there: a client goes on to the next address
    answered,  // a bus answered the start of its handshake
    silent,    // the socket took the connection, or could not take any more, and said nothing in time
};

// Connects to the socket and starts the handshake every D-Bus client starts with, waiting at most TIMEOUT
// for a word back.
BusAnswer askBus(const BusSocket& socket, std::chrono::milliseconds timeout);

// Qt's accessibility bridge waits on the session bus without a time limit, before the first window
// shows. A bus that does not answer in time is left out for the whole run (no screen reader then hears
// the game), which standard error is told in one line; a bus that answers is left exactly as it was.
void leaveOutSilentSessionBus(const char* program);

}  // namespace app
