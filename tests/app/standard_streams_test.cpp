// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/standard_streams.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_name.h"

namespace app {
namespace {

// Runs keepStandardStreams() in a child process for several sets of closed standard descriptors
// and judges the state it leaves. Each case lists the descriptors to close; closeThenKeep() closes
// them, points the others at /dev/zero, makes the call and gathers what is wrong as bits. The
// child exits with those bits, so a status of 0 passes the case.
struct ClosedCase {
    std::string name;
    std::vector<int> closed;
    friend void PrintTo(const ClosedCase& c, std::ostream* os) { *os << c.name; }
};

class ClosedStreams : public testing::TestWithParam<ClosedCase> {};

// Each bit of the child's exit status is one thing found wrong.
enum Fault {
    // The seven bits add up to 127 at most, which fits an exit status. If descriptor 2 were closed
    // and the call did nothing but return true, the status would be 1 + 16 + 32 = 49.
    notReopened = 1 << 0,
    notDevNull = 1 << 1,
    wrongMode = 1 << 2,
    closeOnExec = 1 << 3,
    fileTookAStream = 1 << 4,
    wrongAnswer = 1 << 5,
    openStreamTouched = 1 << 6,
};

int closeThenKeep(const std::vector<int>& closed) {
    struct stat null;
    if (stat("/dev/null", &null) != 0) return notDevNull;
    // What stays open is marked, to be found unchanged afterwards.
    const int marker = open("/dev/zero", O_RDONLY);
    bool errorClosed = false;
    for (int fd = 0; fd <= 2; ++fd) {
        const bool closing = std::find(closed.begin(), closed.end(), fd) != closed.end();
        if (closing)
            close(fd);
        else
            dup2(marker, fd);
        if (closing && fd == 2) errorClosed = true;
    }
    int faults = 0;
    // The expected answer is true exactly when descriptor 2 was left open; closing 0 or 1 does not
    // change it.
    if (keepStandardStreams() == errorClosed) faults |= wrongAnswer;
    for (int fd = 0; fd <= 2; ++fd) {
        const bool wasClosed = std::find(closed.begin(), closed.end(), fd) != closed.end();
        struct stat now;
        if (fstat(fd, &now) != 0) {
            faults |= notReopened;
            continue;
        }
        // Both /dev/zero and /dev/null are character devices, so the device number is what tells
        // them apart.
        const bool isNull = now.st_rdev == null.st_rdev && S_ISCHR(now.st_mode);
        if (!wasClosed) {
            if (isNull) faults |= openStreamTouched;
            continue;
        }
        if (!isNull) faults |= notDevNull;
        if ((fcntl(fd, F_GETFL) & O_ACCMODE) != (fd == 0 ? O_RDONLY : O_WRONLY)) faults |= wrongMode;
        if (fcntl(fd, F_GETFD) & FD_CLOEXEC) faults |= closeOnExec;
    }
    // The next file, or connection, takes a number above the standard streams.
    if (open("/dev/null", O_RDONLY | O_CLOEXEC) <= 2) faults |= fileTookAStream;
    return faults;
}

TEST_P(ClosedStreams, AreOpenedOnDevNull) {
    // _Exit ends the child without exit handlers or stdio flushing, which could touch the
    // rearranged descriptors.
    EXPECT_EXIT(std::_Exit(closeThenKeep(GetParam().closed)), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Streams, ClosedStreams,
                         testing::Values(ClosedCase{"none", {}}, ClosedCase{"input", {0}},
                                         ClosedCase{"output", {1}}, ClosedCase{"error", {2}},
                                         ClosedCase{"input_and_error", {0, 2}},
                                         ClosedCase{"all_three", {0, 1, 2}}),
                         test_support::caseName<ClosedCase>);

}  // namespace
}  // namespace app
