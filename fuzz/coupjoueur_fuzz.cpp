// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as the text of nbj, against every count of matches a game can have.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string entry(reinterpret_cast<const char*>(data), size);
    for (std::int16_t left = 1; left <= game::startingMatches; ++left) {
        // Fields no move writes hold values no rule would write, so a stray write shows.
        const game::partie before = test_support::inProgress(left);
        game::partie p = before;
        const game::Outcome outcome = game::coupjoueur(p, entry);

        const int taken = entry == "1" ? 1 : entry == "2" && left >= 3 ? 2 : 0;
        const game::Outcome expected = taken > 0       ? game::Outcome::accepte
                                       : entry.empty() ? game::Outcome::vide
                                                       : game::Outcome::triche;
        if (outcome != expected) fail("accepted exactly for 1, or 2 with three left: not so", left, entry);

        game::partie after = before;
        if (taken > 0) {
            after.nbpris = static_cast<std::int16_t>(taken);
            after.nbreste = static_cast<std::int16_t>(left - taken);
        }
        if (test_support::fields(p) != test_support::fields(after))
            fail(taken > 0 ? "the move did not take exactly its count" : "a refused entry changed the game",
                 left, entry);
    }
    return 0;
}
