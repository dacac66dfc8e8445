// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the reference program and the game alternately, each under an Xvfb of its own, and prints the
// medians of the time from process start to the first frame on the display and of the resident memory,
// with the ratios game / reference.
//   measure_startup [rounds [reference game]]   rounds of one run each, 21 unless told, after one warm-up
//                                                round; other programs in place of the two built here
//
// The time runs from just before fork() to the monotonic timestamp the program prints once its first
// window's first frame has been handed to the X server (first_frame.cpp). The resident memory is
// read 300 ms after that frame, and again 300 ms after one game driven by real X input: in the game, one
// game up to "OUI" and the fresh window it opens; in the reference, a text typed and the button clicked.
// The CPU time is the kernel's for the whole run.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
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

#include "main_window/tavrine_design.h"
#include "replay_dialog/rejouer_design.h"

namespace {

long long now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Reads one line from fd within the time left; empty when none came.
std::string readLine(int fd, int milliseconds) {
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

void silence(int fd) {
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
        if (number.empty()) throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
        display = ":" + number;
    }
    ~Xvfb() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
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

  private:
    void fake(uint8_t press, uint8_t release, uint8_t detail) {
        xcb_test_fake_input(c_, press, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, release, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        // A round trip: once it is answered, the server has delivered the input.
        free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        // More than the double-click interval, so that two clicks on one button are two clicks.
        std::this_thread::sleep_for(std::chrono::milliseconds(450));
    }

    xcb_connection_t* c_;
    xcb_window_t root_;
};

// The player's game: TOI, then 1 each time; the computer leaves 11, 8, 5, 2 and takes the last one.
// Then "Suite ou FIN" and "OUI": a fresh game window.
void playGame(Input& input) {
    const auto& tavrine = main_window::tavrineDesign();
    input.click(tavrine, main_window::Control::Envoi);
    input.click(tavrine, main_window::Control::toi);
    for (int move = 0; move < 5; ++move) {
        input.digit(1);
        input.click(tavrine, main_window::Control::Entree);
        input.click(tavrine, main_window::Control::Entree);
    }
    input.click(tavrine, main_window::Control::Encore);
    input.click(replay_dialog::rejouerDesign(), replay_dialog::Control::oui);
}

// The reference's game: a text typed into its text box, and its button clicked (bench/reference/).
void useReference(Input& input) {
    const toolkit::FormDesign& tavrine = main_window::tavrineDesign();
    const int x = toolkit::pixels(tavrine.left), y = toolkit::pixels(tavrine.top);
    input.click(x + 112, y + 21);
    input.digit(1);
    input.click(x + 468, y + 20);
}

// The resident memory of a running process, from the kernel's status of it.
double residentMib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    throw std::runtime_error("no resident memory for process " + std::to_string(pid));
}

struct Measure {
    double milliseconds;
    double started;  // resident memory, MiB
    double played;
    double cpu;  // user and system time of the whole run, milliseconds
};

Measure run(const char* program, void (*play)(Input&)) {
    const Xvfb server;
    std::vector<std::string> env{"DISPLAY=" + server.display, "QT_QPA_PLATFORM=xcb"};
    for (const char* kept : {"PATH", "HOME", "LANG", "XDG_RUNTIME_DIR"})
        if (const char* v = std::getenv(kept)) env.push_back(std::string(kept) + "=" + v);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe");
    const long long start = now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        silence(STDERR_FILENO);
        execle(program, program, static_cast<char*>(nullptr), envp.data());
        _exit(127);
    }
    close(pipeFds[1]);
    const std::string seen = readLine(pipeFds[0], 20000);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    double started = 0, played = 0;
    try {
        started = residentMib(pid);
        Input input(server.display);
        play(input);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        played = residentMib(pid);
    } catch (...) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        throw;
    }
    kill(pid, SIGTERM);
    rusage usage{};
    int status = 0;
    wait4(pid, &status, 0, &usage);
    close(pipeFds[0]);
    long long frame = 0;
    if (std::sscanf(seen.c_str(), "first-frame %lld", &frame) != 1)
        throw std::runtime_error(std::string(program) + " printed no first frame");
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {(frame - start) / 1e6, started, played, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Series {
    const char* name;
    const char* program;
    void (*play)(Input&);
    std::vector<double> times, started, played, cpu;
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    if (rounds < 1 || argc == 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s [rounds [reference game]]\n", argv[0]);
        return 2;
    }
    Series reference{"reference", argc == 4 ? argv[2] : REFERENCE, useReference, {}, {}, {}, {}};
    Series game{"game", argc == 4 ? argv[3] : GAME, playGame, {}, {}, {}, {}};
    try {
        run(reference.program, reference.play);
        run(game.program, game.play);
        for (int round = 0; round < rounds; ++round) {
            // Each goes first every other round, so a drift of the machine falls on both alike.
            Series* order[2] = {&reference, &game};
            if (round % 2) std::swap(order[0], order[1]);
            for (Series* s : order) {
                const Measure m = run(s->program, s->play);
                s->times.push_back(m.milliseconds);
                s->started.push_back(m.started);
                s->played.push_back(m.played);
                s->cpu.push_back(m.cpu);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "measure_startup: %s\n", e.what());
        return 1;
    }
    std::printf("%d runs each, alternately, each under its own Xvfb\n\n", rounds);
    std::printf(
        "| program | start to first frame | resident after start | after one game "
        "| CPU time of the run |\n");
    std::printf("|---|---|---|---|---|\n");
    const auto cell = [](const std::vector<double>& v, const char* unit) {
        char text[64];
        std::snprintf(text, sizeof text, "%.1f %s (%.1f-%.1f)", median(v), unit,
                      *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
        return std::string(text);
    };
    for (const Series* s : {&reference, &game})
        std::printf("| %s | %s | %s | %s | %s |\n", s->name, cell(s->times, "ms").c_str(),
                    cell(s->started, "MiB").c_str(), cell(s->played, "MiB").c_str(),
                    cell(s->cpu, "ms").c_str());
    const auto ratio = [](const std::vector<double>& g, const std::vector<double>& r) {
        return median(g) / median(r);
    };
    std::printf("| game / reference | %.2f | %.2f | %.2f | %.2f |\n", ratio(game.times, reference.times),
                ratio(game.started, reference.started), ratio(game.played, reference.played),
                ratio(game.cpu, reference.cpu));
    std::printf(
        "\nmedians (min-max); resident memory 300 ms after the first frame and 300 ms after the "
        "game's last click; CPU time is user + system of the whole run\n");
    return 0;
}
