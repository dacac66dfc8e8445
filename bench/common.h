// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the benchmarks share: an Xvfb of their own, a program started under it, real input through the
// X server's XTEST extension at the places the designs give, and the kernel's figures of a process.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "toolkit/design.h"

namespace bench {

inline long long now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Reads one line from fd within the time left; empty when none came.
inline std::string readLine(int fd, int milliseconds) {
    std::string text;
    const long long deadline = now() + milliseconds * 1000000LL;
    while (now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        const int left = static_cast<int>((deadline - now()) / 1000000LL) + 1;
        if (poll(&p, 1, left) <= 0) continue;
        char c = 0;
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0) return {};
        if (c == '\n') return text;
        text += c;
    }
    return {};
}

inline void silence(int fd) {
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, fd);
    close(devNull);
}

// An Xvfb of its own: -displayfd picks a free display and says which once the server accepts clients.
struct Xvfb {
    pid_t pid = -1;
    std::string display;

    Xvfb() {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) throw std::runtime_error("pipe");
        pid = fork();
        if (pid < 0) throw std::runtime_error("fork");
        if (pid == 0) {
            close(pipeFds[0]);
            silence(STDOUT_FILENO);
            silence(STDERR_FILENO);
            const std::string fd = std::to_string(pipeFds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeFds[1]);
        const std::string number = readLine(pipeFds[0], 10000);
        close(pipeFds[0]);
        if (number.empty()) {
            // No destructor runs for a constructor that throws: a server that hangs must not outlive us.
            stop();
            throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
        }
        display = ":" + number;
    }
    ~Xvfb() { stop(); }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

  private:
    void stop() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
};

// A program on that server, its standard output to a pipe, its errors to nowhere; killed at the end
// unless reaped before.
class Started {
  public:
    Started(const std::string& program, const Xvfb& server, const std::vector<std::string>& arguments = {}) {
        std::vector<std::string> env{"DISPLAY=" + server.display, "QT_QPA_PLATFORM=xcb"};
        for (const char* kept : {"PATH", "HOME", "LANG", "XDG_RUNTIME_DIR"})
            if (const char* v = std::getenv(kept)) env.push_back(std::string(kept) + "=" + v);
        std::vector<std::string> args{program};
        args.insert(args.end(), arguments.begin(), arguments.end());
        int pipeFds[2];
        if (pipe(pipeFds) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(pipeFds[1], STDOUT_FILENO);
            close(pipeFds[0]);
            close(pipeFds[1]);
            silence(STDERR_FILENO);
            execvpe(program.c_str(), pointers(args).data(), pointers(env).data());
            _exit(127);
        }
        close(pipeFds[1]);
        output_ = pipeFds[0];
    }
    ~Started() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(output_);
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    pid_t pid() const { return pid_; }
    int output() const { return output_; }
    // Ends it with SIGTERM and returns its user and system time, in milliseconds.
    double stop() {
        kill(pid_, SIGTERM);
        rusage usage{};
        int status = 0;
        wait4(pid_, &status, 0, &usage);
        pid_ = -1;
        const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
        return ms(usage.ru_utime) + ms(usage.ru_stime);
    }

  private:
    static std::vector<char*> pointers(std::vector<std::string>& strings) {
        std::vector<char*> p;
        for (auto& s : strings) p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    }

    pid_t pid_ = -1;
    int output_ = -1;
};

// Real input through the X server's XTEST extension, as a user's mouse and keyboard give it.
class Input {
  public:
    explicit Input(const std::string& display) : c_(xcb_connect(display.c_str(), nullptr)) {
        if (xcb_connection_has_error(c_)) throw std::runtime_error("cannot reach " + display);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~Input() { xcb_disconnect(c_); }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Clicks the middle of a designed control of a window whose client area is at its designed place.
    template <class Row, class Kind>
    void click(const toolkit::DesignOf<Row>& form, toolkit::Handle<Row, Kind> control) {
        const toolkit::ControlDesign& row = form.control(control);
        click(toolkit::pixels(form.left + row.left + row.width / 2),
              toolkit::pixels(form.top + row.top + row.height / 2));
    }
    void click(int x, int y) {
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, static_cast<int16_t>(x),
                            static_cast<int16_t>(y), 0);
        fake(XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE, 1);
    }
    // A key of the main keyboard's digit row: X's default keymap puts 1 to 9 at key codes 10 to 18.
    void digit(int d) { fake(XCB_KEY_PRESS, XCB_KEY_RELEASE, static_cast<uint8_t>(9 + d)); }
    // A key with Control held, by its key symbol (XK_v, XK_End...).
    void control(uint32_t keysym) {
        const uint8_t controlKey = keycode(0xffe3), key = keycode(keysym);  // XK_Control_L
        xcb_test_fake_input(c_, XCB_KEY_PRESS, controlKey, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        fake(XCB_KEY_PRESS, XCB_KEY_RELEASE, key);
        xcb_test_fake_input(c_, XCB_KEY_RELEASE, controlKey, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
    }

  private:
    void fake(uint8_t press, uint8_t release, uint8_t detail) {
        xcb_test_fake_input(c_, press, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, release, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        // A round trip: once it is answered, the server has delivered the input.
        free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        // More than the double-click interval, so that two clicks on one button are two clicks.
        std::this_thread::sleep_for(std::chrono::milliseconds(450));
    }

    // The first key code whose keys give that symbol, from the server's keyboard mapping.
    uint8_t keycode(uint32_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
        if (!map) throw std::runtime_error("no keyboard mapping");
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map);
        const int perKey = map->keysyms_per_keycode;
        int found = -1;
        for (int i = 0; i < count * perKey && found < 0; ++i)
            if (symbols[i] == keysym) found = setup->min_keycode + i / perKey;
        free(map);
        if (found < 0) throw std::runtime_error("no key gives the symbol " + std::to_string(keysym));
        return static_cast<uint8_t>(found);
    }

    xcb_connection_t* c_;
    xcb_window_t root_;
};

// A figure of the kernel's status of a running process (VmRSS, VmHWM...), in MiB.
inline double statusMib(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1) / 1024.0;
    throw std::runtime_error("no " + field + " for process " + std::to_string(pid));
}

// A program given on the command line as NAME=PATH; empty when the text is not of that form.
inline std::pair<std::string, std::string> namedProgram(const char* text) {
    const char* equals = std::strchr(text, '=');
    if (!equals || equals == text || !equals[1]) return {};
    return {std::string(text, equals), equals + 1};
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A table's cell: the median, then the lowest and highest figure. Resident memory is counted in pages of
// 4 KiB, so MiB have two decimals.
inline std::string cell(const std::vector<double>& v, const char* unit) {
    const int decimals = std::strcmp(unit, "MiB") == 0 ? 2 : 1;
    char text[80];
    std::snprintf(text, sizeof text, "%.*f %s (%.*f-%.*f)", decimals, median(v), unit, decimals,
                  *std::min_element(v.begin(), v.end()), decimals, *std::max_element(v.begin(), v.end()));
    return text;
}

}  // namespace bench
