// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/session_bus.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "support/case_name.h"

namespace app {

void PrintTo(const BusSocket& s, std::ostream* os) {
    *os << (s.abstract ? "abstract " : "path ") << s.name;
}

namespace {

using namespace std::chrono_literals;

struct AddressCase {
    std::string name;
    const char* address;
    std::vector<BusSocket> sockets;
    friend void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }
};

class Addresses : public testing::TestWithParam<AddressCase> {};

TEST_P(Addresses, NameTheSocketsAClientTries) {
    EXPECT_EQ(busSockets(GetParam().address), GetParam().sockets);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Addresses,
    testing::Values(
        AddressCase{"path", "unix:path=/run/user/1000/bus", {{"/run/user/1000/bus", false}}},
        // As dbus-daemon prints its address.
        AddressCase{"abstract_with_guid",
                    "unix:abstract=/tmp/dbus-Ab1,guid=0123456789abcdef0123456789abcdef",
                    {{"/tmp/dbus-Ab1", true}}},
        AddressCase{"escaped", "unix:path=/tmp/a%20b%3bc%2C", {{"/tmp/a b;c,", false}}},
        AddressCase{"several_in_order", "unix:path=/a;;unix:abstract=b;", {{"/a", false}, {"b", true}}},
        // Addresses to listen on are no use to a client, which goes on to the next.
        AddressCase{"listening_only_skipped", "unix:tmpdir=/tmp;unix:dir=/d;unix:path=/a", {{"/a", false}}},
        // What comes after an address of another kind is tried only if that one fails: not judged here.
        AddressCase{
            "up_to_another_kind", "unix:path=/a;tcp:host=localhost,port=4;unix:path=/b", {{"/a", false}}},
        AddressCase{"another_kind_first", "tcp:host=localhost,port=4;unix:path=/a", {}},
        // Unreadable anywhere: a client connects nowhere.
        AddressCase{"broken_escape", "unix:path=/a%2", {}},
        AddressCase{"not_hex_escape", "unix:path=/a%+f", {}},
        AddressCase{"no_transport", "/run/user/1000/bus", {}},
        AddressCase{"key_without_value", "unix:path", {}},
        AddressCase{"unreadable_later_entry", "unix:path=/a;nonsense", {}},
        // What the program sets for a bus left out.
        AddressCase{"disabled", "disabled:", {}}, AddressCase{"empty", "", {}}),
    test_support::caseName<AddressCase>);

// A listening socket of the test's own, in a folder of its own or in the abstract namespace.
class Listener {
  public:
    explicit Listener(bool abstract, int backlog = 8) {
        char folder[] = "/tmp/bus-test-XXXXXX";
        if (!abstract) {
            EXPECT_NE(mkdtemp(folder), nullptr);
            folder_ = folder;
        }
        socket_.name = abstract ? "allumettes-bus-test-" + std::to_string(getpid()) : folder_ + "/bus";
        socket_.abstract = abstract;
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        where_.sun_family = AF_UNIX;
        std::memcpy(where_.sun_path + (abstract ? 1 : 0), socket_.name.data(), socket_.name.size());
        length_ = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socket_.name.size() + 1);
        EXPECT_EQ(bind(fd_, address(), length_), 0) << std::strerror(errno);
        EXPECT_EQ(listen(fd_, backlog), 0);
    }
    ~Listener() {
        if (answerer_.joinable()) answerer_.join();
        for (const int fd : clients_) close(fd);
        close(fd_);
        if (!folder_.empty()) {
            unlink(socket_.name.c_str());
            rmdir(folder_.c_str());
        }
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    const BusSocket& socket() const { return socket_; }

    // Accepts one connection, keeps what it sends up to the end of its first line, then writes REPLY
    // (or hangs up with none).
    void answerOnce(std::string reply) {
        answerer_ = std::thread([this, reply] {
            const int client = accept(fd_, nullptr, nullptr);
            char c;
            while (read(client, &c, 1) == 1) {
                heard_ += c;
                if (heard_.size() >= 2 && heard_.compare(heard_.size() - 2, 2, "\r\n") == 0) break;
            }
            if (!reply.empty()) wrote_ = write(client, reply.data(), reply.size()) == ssize_t(reply.size());
            close(client);
        });
    }
    std::string heard() {
        answerer_.join();
        EXPECT_TRUE(wrote_) << "the reply was not written";
        return heard_;
    }

    // Connections that wait, never accepted, until the backlog takes no more.
    void fillBacklog() {
        for (int i = 0; i < 1000; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            clients_.push_back(fd);
            if (connect(fd, address(), length_) == -1) {
                ASSERT_EQ(errno, EAGAIN);
                return;
            }
        }
        FAIL() << "the backlog never filled";
    }

    // Closes the listening socket, leaving its file with nobody behind it.
    void stop() {
        close(fd_);
        fd_ = -1;
    }

  private:
    const sockaddr* address() const { return reinterpret_cast<const sockaddr*>(&where_); }

    std::string folder_;
    BusSocket socket_;
    sockaddr_un where_{};
    socklen_t length_ = 0;
    int fd_ = -1;
    std::thread answerer_;
    std::string heard_;
    bool wrote_ = false;
    std::vector<int> clients_;
};

std::string expectedHello() {
    std::string hex;
    for (const char digit : std::to_string(getuid())) {
        static const char digits[] = "0123456789abcdef";
        hex += digits[static_cast<unsigned char>(digit) >> 4];
        hex += digits[static_cast<unsigned char>(digit) & 15];
    }
    return std::string(1, '\0') + "AUTH EXTERNAL " + hex + "\r\n";
}

TEST(AskBus, ABusThatAnswersTheHandshake) {
    for (const bool abstract : {false, true}) {
        SCOPED_TRACE(abstract ? "abstract" : "path");
        Listener bus(abstract);
        bus.answerOnce("OK 0123456789abcdef0123456789abcdef\r\n");
        EXPECT_EQ(askBus(bus.socket(), 5s), BusAnswer::answered);
        EXPECT_EQ(bus.heard(), expectedHello());
    }
}

TEST(AskBus, ABusThatHangsUpDoesNotKeepAClientWaiting) {
    Listener bus(false);
    bus.answerOnce("");
    EXPECT_EQ(askBus(bus.socket(), 5s), BusAnswer::answered);
}

// What a stopped dbus-daemon looks like: the kernel takes the connection, nobody reads it.
TEST(AskBus, ABusThatNeverAnswersIsSilent) {
    Listener bus(false);
    EXPECT_EQ(askBus(bus.socket(), 200ms), BusAnswer::silent);
}

// A stopped bus that many clients tried before: a blocking connect would wait there for ever.
TEST(AskBus, ABusWithAFullBacklogIsSilent) {
    Listener bus(false, 0);
    bus.fillBacklog();
    EXPECT_EQ(askBus(bus.socket(), 200ms), BusAnswer::silent);
}

TEST(AskBus, NothingListeningIsAbsent) {
    Listener gone(false);
    gone.stop();
    EXPECT_EQ(askBus(gone.socket(), 5s), BusAnswer::absent);
    EXPECT_EQ(askBus({"/nonexistent/bus", false}, 5s), BusAnswer::absent);
    EXPECT_EQ(askBus({"allumettes-no-such-bus", true}, 5s), BusAnswer::absent);
    EXPECT_EQ(askBus({std::string(200, 'a'), false}, 5s), BusAnswer::absent);
}

}  // namespace
}  // namespace app
