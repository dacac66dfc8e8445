// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// SPDX-FileCopyrightText: 2026 Les auteurs du game des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the bare window and the game alternately, each under an Xvfb of its own, and prints the medians
// of the time from process start to the first frame on the display, and of the peak resident memory, with
// the ratios game / bare window.
//   measure_startup [rounds [bare game]]   rounds of one run each, 21 unless told, after one warm-up
//                                           round; other programs in place of the two built here
//
// The time runs from just before fork() to the monotonic timestamp the program prints once its first
// window's first frame has been handed to the X server (first_frame.cpp). The peak resident memory
// and the CPU time are the kernel's for the process, which is ended 300 ms after that frame.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

struct Measure {
    double milliseconds;
    double mib;
    double cpu;  // user and system time of the whole run, milliseconds
};

Measure run(const char* program) {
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
    kill(pid, SIGTERM);
    rusage usage{};
    int status = 0;
    wait4(pid, &status, 0, &usage);
    close(pipeFds[0]);
    long long frame = 0;
    if (std::sscanf(seen.c_str(), "first-frame %lld", &frame) != 1)
        throw std::runtime_error(std::string(program) + " printed no first frame");
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {(frame - start) / 1e6, usage.ru_maxrss / 1024.0, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Series {
    const char* name;
    const char* program;
    std::vector<double> times, memory, cpu;
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    if (rounds < 1 || argc == 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s [rounds [bare game]]\n", argv[0]);
        return 2;
    }
    Series bare{"bare Qt window", argc == 4 ? argv[2] : BARE_WINDOW, {}, {}, {}};
    Series game{"game", argc == 4 ? argv[3] : GAME, {}, {}, {}};
    try {
        run(bare.program);
        run(game.program);
        for (int round = 0; round < rounds; ++round) {
            // Each goes first every other round, so a drift of the machine falls on both alike.
            Series* order[2] = {&bare, &game};
            if (round % 2) std::swap(order[0], order[1]);
            for (Series* s : order) {
                const Measure m = run(s->program);
                s->times.push_back(m.milliseconds);
                s->memory.push_back(m.mib);
                s->cpu.push_back(m.cpu);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "measure_startup: %s\n", e.what());
        return 1;
    }
    std::printf("%d runs each, alternately, each under its own Xvfb\n\n", rounds);
    std::printf("| program | start to first frame | peak resident memory | CPU time of the run |\n");
    std::printf("|---|---|---|---|\n");
    const auto range = [](const std::vector<double>& v) {
        return std::make_pair(*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
    };
    for (const Series* s : {&bare, &game}) {
        const auto [t0, t1] = range(s->times);
        const auto [m0, m1] = range(s->memory);
        const auto [c0, c1] = range(s->cpu);
        std::printf("| %s | %.1f ms (%.1f-%.1f) | %.1f MiB (%.1f-%.1f) | %.1f ms (%.1f-%.1f) |\n", s->name,
                    median(s->times), t0, t1, median(s->memory), m0, m1, median(s->cpu), c0, c1);
    }
    std::printf("| game / bare window | %.2f | %.2f | %.2f |\n", median(game.times) / median(bare.times),
                median(game.memory) / median(bare.memory), median(game.cpu) / median(bare.cpu));
    std::printf(
        "\nmedians (min-max); CPU time is user + system up to the end of the run, 300 ms after the frame\n");
    return 0;
}
