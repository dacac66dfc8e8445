// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as the text of nbj, against every count of matches a game can have.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/moves.h"
#include "game/partie.h"
#include "support/game_fixture.h"

namespace {

[[noreturn]] void fail(const char* what, int left, std::string_view entry) {
    std::fprintf(stderr, "%s, with %d matches left, for an entry of %zu bytes\n", what, left, entry.size());
    std::abort();
}

bool sameFields(const game::partie& a, const game::partie& b) {
    return a.nom == b.nom && a.qui == b.qui && a.nbpris == b.nbpris && a.nbreste == b.nbreste &&
           a.motpris == b.motpris && a.motreste == b.motreste;
}

// One game in progress per count, made once: a million entries are checked against them, and copying
// and comparing the records is most of each run's time.
const game::partie& before(std::int16_t left) {
    static const auto games = [] {
        std::array<game::partie, game::startingMatches + 1> all;
        for (std::int16_t n = 1; n <= game::startingMatches; ++n)
            all[static_cast<std::size_t>(n)] = test_support::inProgress(n);
        return all;
    }();
    return games[static_cast<std::size_t>(left)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string entry(reinterpret_cast<const char*>(data), size);
    for (std::int16_t left = 1; left <= game::startingMatches; ++left) {
        // Fields no move writes hold values no rule would write, so a stray write shows.
        game::partie p = before(left);
        const game::Outcome outcome = game::coupjoueur(p, entry);

        const int taken = entry == "1" ? 1 : entry == "2" && left >= 3 ? 2 : 0;
        const game::Outcome expected = taken > 0       ? game::Outcome::accepte
                                       : entry.empty() ? game::Outcome::vide
                                                       : game::Outcome::triche;
        if (outcome != expected) fail("accepted exactly for 1, or 2 with three left: not so", left, entry);

        if (taken == 0) {
            if (!sameFields(p, before(left))) fail("a refused entry changed the game", left, entry);
            continue;
        }
        game::partie after = before(left);
        after.nbpris = static_cast<std::int16_t>(taken);
        after.nbreste = static_cast<std::int16_t>(left - taken);
        if (!sameFields(p, after)) fail("the move did not take exactly its count", left, entry);
    }
    return 0;
}
