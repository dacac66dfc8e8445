// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the reference programs and the game in turn, each under an Xvfb of its own, and prints the
// medians of the time from process start to the first frame on the display and of the resident memory,
// with the ratios of each game to each reference.
//   measure_startup [rounds] [--reference NAME=PATH]... [--game NAME=PATH]...
//     rounds of one run of each program, 21 unless told, after one warm-up round; without --reference,
//     the two references built here (the bare window, and the same window drawing the game's typefaces);
//     without --game, the game built here. Two games, e.g. before and after a change, are measured in
//     the same interleaved run.
//
// The time runs from just before fork() to the monotonic timestamp the program prints once its first
// window's first frame has been handed to the X server (first_frame.cpp). The resident memory is
// read 300 ms after that frame, and again 300 ms after one game driven by real X input: in the game, one
// game up to "OUI" and the fresh window it opens; in a reference, a text typed and the button clicked.
// The CPU time is the kernel's for the whole run.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common.h"
#include "main_window/tavrine_design.h"
#include "replay_dialog/rejouer_design.h"

namespace {

using bench::Input;

// The player's game: TOI, then 1 each time; the computer leaves 11, 8, 5, 2 and takes the last one.
// Then "Suite ou FIN" and "OUI": a fresh game window.
void playGame(Input& input) {
    const auto& tavrine = main_window::tavrineDesign();
    input.click(tavrine, main_window::handle::Envoi);
    input.click(tavrine, main_window::handle::toi);
    for (int move = 0; move < 5; ++move) {
        input.digit(1);
        input.click(tavrine, main_window::handle::Entree);
        input.click(tavrine, main_window::handle::Entree);
    }
    input.click(tavrine, main_window::handle::Encore);
    input.click(replay_dialog::rejouerDesign(), replay_dialog::handle::oui);
}

// A reference's game: a text typed into its text box, and its button clicked (bench/reference/).
void useReference(Input& input) {
    const toolkit::FormDesign& tavrine = main_window::tavrineDesign();
    const int x = toolkit::pixels(tavrine.left), y = toolkit::pixels(tavrine.top);
    input.click(x + 112, y + 21);
    input.digit(1);
    input.click(x + 468, y + 20);
}

struct Measure {
    double milliseconds;
    double started;  // resident memory, MiB
    double played;
    double cpu;  // user and system time of the whole run, milliseconds
};

Measure run(const std::string& program, void (*play)(Input&)) {
    const bench::Xvfb server;
    const long long start = bench::now();
    bench::Started started(program, server);
    const std::string seen = bench::readLine(started.output(), 20000);
    long long frame = 0;
    if (std::sscanf(seen.c_str(), "first-frame %lld", &frame) != 1)
        throw std::runtime_error(program + " printed no first frame");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Measure m{(frame - start) / 1e6, bench::statusMib(started.pid(), "VmRSS"), 0, 0};
    Input input(server.display);
    play(input);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    m.played = bench::statusMib(started.pid(), "VmRSS");
    m.cpu = started.stop();
    return m;
}

struct Series {
    std::string name;
    std::string program;
    bool game;
    std::vector<double> times{}, started{}, played{}, cpu{};

    void add(const Measure& m) {
        times.push_back(m.milliseconds);
        started.push_back(m.started);
        played.push_back(m.played);
        cpu.push_back(m.cpu);
    }
};

using bench::cell;

void print(int rounds, const std::vector<Series>& all) {
    std::printf("%d runs each, in turn, each under its own Xvfb\n\n", rounds);
    std::printf(
        "| program | start to first frame | resident after start | after one game "
        "| CPU time of the run |\n|---|---|---|---|---|\n");
    for (const Series& s : all)
        std::printf("| %s | %s | %s | %s | %s |\n", s.name.c_str(), cell(s.times, "ms").c_str(),
                    cell(s.started, "MiB").c_str(), cell(s.played, "MiB").c_str(), cell(s.cpu, "ms").c_str());
    const auto ratio = [](const std::vector<double>& a, const std::vector<double>& b) {
        return bench::median(a) / bench::median(b);
    };
    for (const Series& g : all)
        for (const Series& r : all)
            if (g.game && !r.game)
                std::printf("| %s / %s | %.2f | %.2f | %.2f | %.2f |\n", g.name.c_str(), r.name.c_str(),
                            ratio(g.times, r.times), ratio(g.started, r.started), ratio(g.played, r.played),
                            ratio(g.cpu, r.cpu));
    std::printf(
        "\nmedians (min-max); resident memory 300 ms after the first frame and 300 ms after the "
        "game's last click; CPU time is user + system of the whole run\n");
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 21;
    std::vector<Series> references, games;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const auto [name, path] = bench::namedProgram(i + 1 < argc ? argv[i + 1] : "");
        if ((option == "--reference" || option == "--game") && !name.empty()) {
            const bool game = option == "--game";
            (game ? games : references).push_back({name, path, game});
            ++i;
        } else if (i == 1 && std::atoi(argv[i]) > 0) {
            rounds = std::atoi(argv[i]);
        } else {
            std::fprintf(stderr, "usage: %s [rounds] [--reference NAME=PATH]... [--game NAME=PATH]...\n",
                         argv[0]);
            return 2;
        }
    }
    if (references.empty()) {
        references.push_back({"bare reference", REFERENCE, false});
        references.push_back({"typeface reference", TYPEFACES, false});
    }
    if (games.empty()) games.push_back({"game", GAME, true});
    std::vector<Series> all = references;
    all.insert(all.end(), games.begin(), games.end());
    try {
        for (const Series& s : all) run(s.program, s.game ? playGame : useReference);
        for (int round = 0; round < rounds; ++round) {
            // The order turns every round, so a drift of the machine falls on every program alike.
            for (std::size_t k = 0; k < all.size(); ++k) {
                Series& s = all[(k + round) % all.size()];
                s.add(run(s.program, s.game ? playGame : useReference));
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "measure_startup: %s\n", e.what());
        return 1;
    }
    print(rounds, all);
    return 0;
}
