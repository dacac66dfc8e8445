// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's resident memory after two huge pastes: a text pasted with Ctrl+V through the real X
// clipboard (xclip owns it) into Joueur, then, after Validation, into Accueil, each box keeping what its
// limit lets in. Each game given runs in turn under an Xvfb of its own; prints the medians of the
// resident memory once the program is idle after each paste, and its peak.
//   measure_pastes [rounds [megabytes]] [--game NAME=PATH]...
//     5 rounds of 10 MB unless told; without --game, the game built here.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common.h"
#include "main_window/tavrine_design.h"

namespace {

// The paste: a French sentence over and over, to the size asked.
std::string writePaste(std::size_t bytes) {
    char pattern[] = "/tmp/allumettes-paste-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) throw std::runtime_error("cannot write the paste");
    const std::string sentence = "Zoé prend deux allumettes et l'ordinateur en prend une. ";
    std::string text;
    while (text.size() < bytes) text += sentence;
    text.resize(bytes - bytes % sentence.size());  // whole sentences, so whole characters
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("cannot write the paste");
    close(fd);
    return pattern;
}

// The user and system time of a process so far, in clock ticks.
long ticks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t end = all.rfind(')');
    if (end == std::string::npos) throw std::runtime_error("the program ended");
    long utime = 0, stime = 0;
    // After the command's name: state, then ten fields, then user and system time.
    if (std::sscanf(all.c_str() + end + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &utime,
                    &stime) != 2)
        throw std::runtime_error("unreadable /proc stat");
    return utime + stime;
}

// Until the program has used less than a tenth of a core over half a second, a minute at most.
void waitUntilIdle(pid_t pid) {
    const long perSecond = sysconf(_SC_CLK_TCK);
    for (int i = 0; i < 120; ++i) {
        const long before = ticks(pid);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (ticks(pid) - before < perSecond / 20) return;
    }
    throw std::runtime_error("the program was still busy a minute after a paste");
}

// The owner of a server's X clipboard: the client that a paste asks for the text.
class Clipboard {
  public:
    explicit Clipboard(const std::string& display) : c_(xcb_connect(display.c_str(), nullptr)) {
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, 9, "CLIPBOARD"), nullptr);
        if (!atom) {
            xcb_disconnect(c_);
            throw std::runtime_error("cannot reach " + display);
        }
        atom_ = atom->atom;
        free(atom);
    }
    ~Clipboard() { xcb_disconnect(c_); }
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    xcb_window_t owner() {
        xcb_get_selection_owner_reply_t* reply =
            xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, atom_), nullptr);
        const xcb_window_t window = reply ? reply->owner : XCB_NONE;
        free(reply);
        return window;
    }
    // Until a client owns it other than the one before, ten seconds at most: a paste asked sooner would
    // find nothing to paste, and the figures would be those of no paste.
    void waitForOwnerOtherThan(xcb_window_t before) {
        for (int i = 0; i < 200; ++i) {
            const xcb_window_t now = owner();
            if (now != XCB_NONE && now != before) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        throw std::runtime_error("xclip did not take the clipboard");
    }

  private:
    xcb_connection_t* c_;
    xcb_atom_t atom_ = XCB_NONE;
};

// Pastes the file at the end of a box's text, the clipboard owned meanwhile by xclip on that server.
template <class Handle>
void paste(bench::Input& input, const bench::Xvfb& server, pid_t game, Handle box, const std::string& file) {
    input.click(main_window::tavrineDesign(), box);
    input.control(0xff57);  // XK_End
    Clipboard clipboard(server.display);
    const xcb_window_t before = clipboard.owner();
    bench::Started owner("xclip", server, {"-quiet", "-selection", "clipboard", "-i", file});
    clipboard.waitForOwnerOtherThan(before);
    input.control('v');
    waitUntilIdle(game);
}

struct Figures {
    double joueur, accueil, peak;  // MiB
};

Figures run(const std::string& program, const std::string& file) {
    const bench::Xvfb server;
    bench::Started game(program, server);
    if (bench::readLine(game.output(), 20000).rfind("first-frame ", 0) != 0)
        throw std::runtime_error(program + " printed no first frame");
    bench::Input input(server.display);
    paste(input, server, game.pid(), main_window::handle::Joueur, file);
    Figures f{bench::statusMib(game.pid(), "VmRSS"), 0, 0};
    input.click(main_window::tavrineDesign(), main_window::handle::Envoi);
    waitUntilIdle(game.pid());
    paste(input, server, game.pid(), main_window::handle::Accueil, file);
    f.accueil = bench::statusMib(game.pid(), "VmRSS");
    f.peak = bench::statusMib(game.pid(), "VmHWM");
    game.stop();
    return f;
}

struct Series {
    std::string name, program;
    std::vector<double> joueur{}, accueil{}, peak{};
};

}  // namespace

int main(int argc, char** argv) {
    int rounds = 5, megabytes = 10, numbers = 0;
    std::vector<Series> games;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const auto [name, path] = bench::namedProgram(i + 1 < argc ? argv[i + 1] : "");
        if (option == "--game" && !name.empty()) {
            games.push_back({name, path});
            ++i;
        } else if (numbers < 2 && i == numbers + 1 && std::atoi(argv[i]) > 0) {
            (numbers++ ? megabytes : rounds) = std::atoi(argv[i]);
        } else {
            std::fprintf(stderr, "usage: %s [rounds [megabytes]] [--game NAME=PATH]...\n", argv[0]);
            return 2;
        }
    }
    if (games.empty()) games.push_back({"game", GAME});
    std::string file;
    try {
        file = writePaste(static_cast<std::size_t>(megabytes) * 1000 * 1000);
        for (int round = 0; round < rounds; ++round)
            for (std::size_t k = 0; k < games.size(); ++k) {
                Series& s = games[(k + round) % games.size()];
                const Figures f = run(s.program, file);
                s.joueur.push_back(f.joueur);
                s.accueil.push_back(f.accueil);
                s.peak.push_back(f.peak);
            }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "measure_pastes: %s\n", e.what());
        if (!file.empty()) unlink(file.c_str());
        return 1;
    }
    unlink(file.c_str());
    std::printf("%d runs each, in turn, each under its own Xvfb; pastes of %d MB\n\n", rounds, megabytes);
    std::printf("| program | resident after the paste into Joueur | after the one into Accueil | peak |\n");
    std::printf("|---|---|---|---|\n");
    const auto cell = [](const std::vector<double>& v) { return bench::cell(v, "MiB"); };
    for (const Series& s : games)
        std::printf("| %s | %s | %s | %s |\n", s.name.c_str(), cell(s.joueur).c_str(),
                    cell(s.accueil).c_str(), cell(s.peak).c_str());
    std::printf("\nmedians (min-max), once the program is idle after each paste; peak is VmHWM\n");
    return 0;
}
