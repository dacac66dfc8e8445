// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/session_bus.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace app {

namespace {

struct Entry {
    std::string transport;
    std::optional<std::string> path, abstract;
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A value's %XX escapes decoded, or nothing for a broken one.
std::optional<std::string> unescaped(std::string_view value) {
    std::string plain;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            plain += value[i];
            continue;
        }
        if (i + 2 >= value.size()) return std::nullopt;
        const int high = hexDigit(value[i + 1]), low = hexDigit(value[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        plain += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return plain;
}

// TRANSPORT:KEY=VALUE,KEY=VALUE...; nothing when it cannot be read.
std::optional<Entry> entry(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    Entry read{std::string(text.substr(0, colon)), {}, {}};
    std::string_view pairs = text.substr(colon + 1);
    while (!pairs.empty()) {
        const std::size_t comma = pairs.find(',');
        const std::string_view pair = pairs.substr(0, comma);
        pairs = comma == std::string_view::npos ? std::string_view() : pairs.substr(comma + 1);
        const std::size_t equals = pair.find('=');
        if (equals == 0 || equals == std::string_view::npos) return std::nullopt;
        auto value = unescaped(pair.substr(equals + 1));
        if (!value) return std::nullopt;
        const std::string_view key = pair.substr(0, equals);
        if (key == "path") read.path = std::move(value);
        if (key == "abstract") read.abstract = std::move(value);
    }
    return read;
}

}  // namespace

std::vector<BusSocket> busSockets(std::string_view address) {
    // A client reads the whole address before it connects anywhere.
    std::vector<Entry> entries;
    while (!address.empty()) {
        const std::size_t semicolon = address.find(';');
        const std::string_view text = address.substr(0, semicolon);
        address = semicolon == std::string_view::npos ? std::string_view() : address.substr(semicolon + 1);
        if (text.empty()) continue;
        auto read = entry(text);
        if (!read) return {};
        entries.push_back(std::move(*read));
    }
    std::vector<BusSocket> sockets;
    for (const Entry& e : entries) {
        if (e.transport != "unix") break;
        // unix:dir=, tmpdir= and runtime= are for a bus to listen on; a client skips them.
        if (e.path && !e.path->empty())
            sockets.push_back({*e.path, false});
        else if (e.abstract && !e.abstract->empty())
            sockets.push_back({*e.abstract, true});
    }
    return sockets;
}

BusAnswer askBus(const BusSocket& socket, std::chrono::milliseconds timeout) {
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    // A path ends with its NUL; an abstract name starts with one.
    if (socket.name.size() >= sizeof where.sun_path) return BusAnswer::absent;
    std::memcpy(where.sun_path + (socket.abstract ? 1 : 0), socket.name.data(), socket.name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socket.name.size() + 1);

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd == -1) return BusAnswer::absent;
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    if (connect(fd, reinterpret_cast<const sockaddr*>(&where), length) == -1) {
        // A full backlog: a client that blocks on its connection would wait there as long as the bus.
        return errno == EAGAIN ? BusAnswer::silent : BusAnswer::absent;
    }
    // A NUL byte (the credentials go with it), then the EXTERNAL mechanism with our user id in hex.
    std::string hello(1, '\0');
    hello += "AUTH EXTERNAL ";
    for (const char digit : std::to_string(getuid())) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(digit));
        hello += hex;
    }
    hello += "\r\n";
    const ssize_t sent = send(fd, hello.data(), hello.size(), MSG_NOSIGNAL);
    // A bus that has hung up already answers a client at once, with an error.
    if (sent != static_cast<ssize_t>(hello.size()))
        return errno == EAGAIN ? BusAnswer::silent : BusAnswer::answered;

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd reply{fd, POLLIN, 0};
        const int ready = poll(&reply, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        // A reply, or the bus closing the connection: either way it is there and a client does not hang.
        if (ready > 0) return BusAnswer::answered;
        if (ready == 0) return BusAnswer::silent;
        if (errno != EINTR) return BusAnswer::answered;
    }
}

void leaveOutSilentSessionBus(const char* program) {
    // A live bus answers within a millisecond; two seconds leave room for a machine under load, and the
    // window waits no longer than that for a bus that is stopped.
    constexpr std::chrono::seconds timeout{2};
    std::vector<BusSocket> sockets;
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
        sockets = busSockets(address);
    } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        // Where libdbus looks when no address is named.
        sockets.push_back({std::string(runtime) + "/bus", false});
    }
    for (const BusSocket& socket : sockets) {
        switch (askBus(socket, timeout)) {
            case BusAnswer::absent:
                continue;
            case BusAnswer::answered:
                return;
            case BusAnswer::silent:
                // An address of no transport libdbus knows: Qt's first use of the bus fails at once, and
                // no other bus is looked for (X11's autolaunch).
                setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
                std::fprintf(
                    stderr,
                    "%s : le bus de session D-Bus ne répond pas : le jeu s'ouvre sans lui, donc sans "
                    "lecteur d'écran.\n",
                    program);
                return;
        }
    }
}

}  // namespace app
