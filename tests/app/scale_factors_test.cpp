// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/scale_factors.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/case_name.h"

namespace app {
namespace {

struct FactorCase {
    std::string name;
    const char* text;
    bool usable;
    friend void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.name; }
};

class GlobalFactor : public testing::TestWithParam<FactorCase> {};

TEST_P(GlobalFactor, IsKeptOnlyInRange) {
    EXPECT_EQ(usableScaleFactor(QString::fromUtf8(GetParam().text)), GetParam().usable);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GlobalFactor,
    testing::Values(FactorCase{"one", "1", true}, FactorCase{"largest", "8", true},
                    FactorCase{"fractional", "1.75", true},
                    // Qt reads blanks around the number, and exponents.
                    FactorCase{"blanks_around", " 2 ", true}, FactorCase{"exponent", "2e0", true},
                    FactorCase{"just_below", "0.99", false}, FactorCase{"just_above", "8.01", false},
                    // Where Qt draws the window cut, crashes, or shows no window.
                    FactorCase{"half", "0.5", false}, FactorCase{"a_thousandth", "0.001", false},
                    FactorCase{"tiny", "1e-5", false}, FactorCase{"huge", "1e10", false},
                    FactorCase{"largest_double", "1e308", false}, FactorCase{"infinite", "inf", false},
                    FactorCase{"not_a_number", "nan", false}, FactorCase{"zero", "0", false},
                    FactorCase{"negative", "-2", false}, FactorCase{"word", "deux", false},
                    FactorCase{"decimal_comma", "1,5", false}, FactorCase{"empty", "", false}),
    test_support::caseName<FactorCase>);

struct ScreensCase {
    std::string name;
    const char* text;
    const char* kept;
    bool dropped;
    bool followersDropped;
    friend void PrintTo(const ScreensCase& c, std::ostream* os) { *os << c.name; }
};

class ScreenFactors : public testing::TestWithParam<ScreensCase> {};

TEST_P(ScreenFactors, KeepEachUsableEntryForItsOwnScreen) {
    const ScreensCase& c = GetParam();
    const ScreenScaleFactors usable = usableScreenScaleFactors(QString::fromUtf8(c.text));
    EXPECT_EQ(usable.kept.toStdString(), c.kept);
    EXPECT_EQ(usable.dropped, c.dropped);
    EXPECT_EQ(usable.followersDropped, c.followersDropped);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ScreenFactors,
    testing::Values(ScreensCase{"unset", "", "", false, false},
                    ScreensCase{"in_screen_order", "1;2;1.5", "1;2;1.5", false, false},
                    // As a desktop writes them, with a ';' after the last pair.
                    ScreensCase{"by_name", "DUMMY0=1;DUMMY1=2;", "DUMMY0=1;DUMMY1=2", false, false},
                    // A name holding '=': Qt splits at the last one.
                    ScreensCase{"name_with_equals", "odd=name=2", "odd=name=2", false, false},
                    ScreensCase{"only_entry_out_of_range", "0.5", "", true, false},
                    ScreensCase{"only_entry_infinite", "DUMMY0=inf", "", true, false},
                    // A named entry goes alone: the others still name their screens.
                    ScreensCase{"named_middle_entry", "DUMMY0=1;DUMMY1=1e10;DUMMY2=2", "DUMMY0=1;DUMMY2=2",
                                true, false},
                    ScreensCase{"named_not_a_number", "DUMMY0=2;DUMMY1=x", "DUMMY0=2", true, false},
                    ScreensCase{"named_empty_factor", "DUMMY0=", "", true, false},
                    // By rank, those before stay on their screens, those after would each move up one.
                    ScreensCase{"ranked_last_entry", "2;inf", "2", true, false},
                    ScreensCase{"ranked_middle_entry", "2;1e-5;3", "2", true, true},
                    ScreensCase{"ranked_first_entry", "0;2", "", true, true},
                    ScreensCase{"ranked_after_named", "DUMMY0=0.001;2", "", true, true},
                    ScreensCase{"named_after_ranked", "0.001;DUMMY1=2", "DUMMY1=2", true, false},
                    // Qt splits at ';' only: with commas the whole text is one entry, and no number.
                    ScreensCase{"commas", "1,2", "", true, false}),
    test_support::caseName<ScreensCase>);

}  // namespace
}  // namespace app
