// Starts the bare window and the game alternately, each under an Xvfb of its own, and prints the medians
// of the time from process start to the first frame on the display, and of the peak resident memory, with
// the ratios game / bare window.
//   mesure_demarrage [rounds [bare game]]   rounds of one run each, 21 unless told, after one warm-up
//                                           round; other programs in place of the two built here
//
// The time runs from just before fork() to the monotonic timestamp the program prints once its first
// window's first frame has been handed to the X server (tk::FirstFrameProbe). The peak resident memory and
// the CPU time are the kernel's for the process, which is ended 300 ms after that frame.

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

long long maintenant() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Reads one line from fd within the time left; empty when none came.
std::string ligne(int fd, int millisecondes) {
    std::string lue;
    const long long fin = maintenant() + millisecondes * 1000000LL;
    while (maintenant() < fin) {
        pollfd p{fd, POLLIN, 0};
        const int restant = static_cast<int>((fin - maintenant()) / 1000000LL) + 1;
        if (poll(&p, 1, restant) <= 0) continue;
        char c = 0;
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0) return {};
        if (c == '\n') return lue;
        lue += c;
    }
    return {};
}

void silencer(int fd) {
    const int nul = open("/dev/null", O_WRONLY);
    dup2(nul, fd);
    close(nul);
}

// An Xvfb of its own: -displayfd picks a free display and says which once the server accepts clients.
struct Xvfb {
    pid_t pid = -1;
    std::string ecran;

    Xvfb() {
        int tube[2];
        if (pipe(tube) != 0) throw std::runtime_error("pipe");
        pid = fork();
        if (pid == 0) {
            close(tube[0]);
            silencer(STDOUT_FILENO);
            silencer(STDERR_FILENO);
            const std::string fd = std::to_string(tube[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(tube[1]);
        const std::string numero = ligne(tube[0], 10000);
        close(tube[0]);
        if (numero.empty()) throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
        ecran = ":" + numero;
    }
    ~Xvfb() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
};

struct Mesure {
    double millisecondes;
    double mio;
    double cpu;  // user and system time of the whole run, milliseconds
};

Mesure lancer(const char* programme) {
    const Xvfb serveur;
    std::vector<std::string> env{"DISPLAY=" + serveur.ecran, "QT_QPA_PLATFORM=xcb",
                                 "ALLUMETTES_BENCH_FIRST_FRAME=1"};
    for (const char* garde : {"PATH", "HOME", "LANG", "XDG_RUNTIME_DIR"})
        if (const char* v = std::getenv(garde)) env.push_back(std::string(garde) + "=" + v);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    int tube[2];
    if (pipe(tube) != 0) throw std::runtime_error("pipe");
    const long long debut = maintenant();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(tube[1], STDOUT_FILENO);
        close(tube[0]);
        close(tube[1]);
        silencer(STDERR_FILENO);
        execle(programme, programme, static_cast<char*>(nullptr), envp.data());
        _exit(127);
    }
    close(tube[1]);
    const std::string vue = ligne(tube[0], 20000);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, SIGTERM);
    rusage usage{};
    int statut = 0;
    wait4(pid, &statut, 0, &usage);
    close(tube[0]);
    long long image = 0;
    if (std::sscanf(vue.c_str(), "first-frame %lld", &image) != 1)
        throw std::runtime_error(std::string(programme) + " printed no first frame");
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {(image - debut) / 1e6, usage.ru_maxrss / 1024.0, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Serie {
    const char* nom;
    const char* programme;
    std::vector<double> temps, memoire, cpu;
};

}  // namespace

int main(int argc, char** argv) {
    const int tours = argc > 1 ? std::atoi(argv[1]) : 21;
    if (tours < 1 || argc == 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s [rounds [bare game]]\n", argv[0]);
        return 2;
    }
    Serie nue{"bare Qt window", argc == 4 ? argv[2] : FENETRE_NUE, {}, {}, {}};
    Serie jeu{"game", argc == 4 ? argv[3] : JEU, {}, {}, {}};
    try {
        lancer(nue.programme);
        lancer(jeu.programme);
        for (int tour = 0; tour < tours; ++tour) {
            // Each goes first every other round, so a drift of the machine falls on both alike.
            Serie* ordre[2] = {&nue, &jeu};
            if (tour % 2) std::swap(ordre[0], ordre[1]);
            for (Serie* s : ordre) {
                const Mesure m = lancer(s->programme);
                s->temps.push_back(m.millisecondes);
                s->memoire.push_back(m.mio);
                s->cpu.push_back(m.cpu);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mesure_demarrage: %s\n", e.what());
        return 1;
    }
    std::printf("%d runs each, alternately, each under its own Xvfb\n\n", tours);
    std::printf("| program | start to first frame | peak resident memory | CPU time of the run |\n");
    std::printf("|---|---|---|---|\n");
    const auto etendue = [](const std::vector<double>& v) {
        return std::make_pair(*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
    };
    for (const Serie* s : {&nue, &jeu}) {
        const auto [t0, t1] = etendue(s->temps);
        const auto [m0, m1] = etendue(s->memoire);
        const auto [c0, c1] = etendue(s->cpu);
        std::printf("| %s | %.1f ms (%.1f-%.1f) | %.1f MiB (%.1f-%.1f) | %.1f ms (%.1f-%.1f) |\n", s->nom,
                    mediane(s->temps), t0, t1, mediane(s->memoire), m0, m1, mediane(s->cpu), c0, c1);
    }
    std::printf("| game / bare window | %.2f | %.2f | %.2f |\n", mediane(jeu.temps) / mediane(nue.temps),
                mediane(jeu.memoire) / mediane(nue.memoire), mediane(jeu.cpu) / mediane(nue.cpu));
    std::printf(
        "\nmedians (min-max); CPU time is user + system up to the end of the run, 300 ms after the frame\n");
    return 0;
}
