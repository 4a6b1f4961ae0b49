/*
 * Sends mail through SmtpMail to a server running as a child process, and checks what arrived or
 * how the failure reads. A server test starts the server first, because the account file needs the
 * port that it reports, then writes mail.yaml and sends. The server shares the fixture's folder,
 * and the tests read the body, login and headers of a delivery back from files there. The
 * remaining tests use a silent listening socket, or account files that are absent or malformed.
 */
#include "engine/services/SmtpMail.h"

#include "SourceDirectory.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;

// A real server in a process of its own, which ends when its end of the socket pair closes.
class MailServer {
public:
    MailServer(const std::filesystem::path& folder, std::string security) {
        std::array<int, 2> ends{};
        // Close-on-exec drops both original ends in the child, while the copies made by dup2 do
        // not inherit the flag, so the server keeps the pair just as its standard input and
        // output.
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);

        // The system's interpreter by its full path: it is the one that sees the system's packages.
        std::string python = "/usr/bin/python3";
        std::string script = std::filesystem::path(kSourceDirectory) / "tests/engine/services/smtp_server.py";
        std::string inbox = folder;
        std::array<char*, 5> arguments{python.data(), script.data(), inbox.data(), security.data(), nullptr};
        const int failure = posix_spawn(&_process, python.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // With this copy left open, the read below would block for good if the server died before
        // writing its port.
        close(ends[1]);
        _line = ends[0];

        // Blocks until the server writes its port. Reading one byte less than the zeroed array
        // holds leaves a terminator for stoi.
        std::array<char, 16> text{};
        if (failure != 0 || read(_line, text.data(), text.size() - 1) <= 0)
            throw std::runtime_error("the mail server did not start");
        port = std::stoi(text.data());
    }
    ~MailServer() {
        // The server takes the end of its input as the sign to finish, so this must come before
        // the wait, which would otherwise hang.
        shutdown(_line, SHUT_WR);
        waitpid(_process, nullptr, 0);
        close(_line);
    }

    int port = 0;

private:
    pid_t _process = 0;
    int _line = -1;
};

class SmtpMailTest : public testing::Test {
protected:
    void SetUpAccount(int port, std::string_view password = "open sesame") {
        folder.Write("mail.yaml", fmt::format("host: 127.0.0.1\nport: {}\naddress: keep@example.org\npassword: {}\n",
                                              port, password));
    }

    void TrustServer() { mail.trustedCertificates = folder.path() / "certificate.pem"; }

    // Gives the failure's text, or "sent" if nothing was thrown. On a failure it also checks that
    // no body arrived and that the message does not quote "sesame", a word in both passwords used
    // here.
    std::string FailureOfSend() {
        try {
            mail.Send({"Bannerhold", "Rate: 1", "text"});
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(folder.Read("body"), "");
            EXPECT_THAT(failure.what(), Not(HasSubstr("sesame")));
            return failure.what();
        }
        return "sent";
    }

    support::TemporaryFolder folder;
    // Built before a test writes the account file, so the file has to be read at Send. It must
    // stay below the folder, whose path it takes.
    SmtpMail mail{folder.path() / "mail.yaml"};
};

TEST_F(SmtpMailTest, DeliversAwkwardTextIntact) {
    const MailServer server(folder.path(), "tls");
    SetUpAccount(server.port);
    TrustServer();

    // A first line that looks like a header, a lone dot, which ends a message in SMTP unless
    // escaped, and letters beyond ASCII.
    mail.Send({"Bannerhold", "Rate: 2", "Bcc: thief@example.org\n\n.\nZu schwer für mich 🏰"});

    EXPECT_EQ(folder.Read("body"), "Bcc: thief@example.org\r\n\r\n.\r\nZu schwer für mich 🏰");
    EXPECT_EQ(folder.Read("login"), "keep@example.org");
    EXPECT_THAT(folder.Read("headers"), AllOf(HasSubstr("Envelope: keep@example.org to keep@example.org\n"),
                                              HasSubstr("From: Bannerhold <keep@example.org>\n"),
                                              HasSubstr("Subject: Rate: 2\n"), Not(HasSubstr("thief"))));
}

TEST_F(SmtpMailTest, KeepsThePasswordFromAnUntrustedServer) {
    const MailServer server(folder.path(), "tls");
    SetUpAccount(server.port);
    EXPECT_THAT(FailureOfSend(), HasSubstr("certificate"));
    // An empty login shows that the connection was dropped before the password went out.
    EXPECT_EQ(folder.Read("login"), "");
}

TEST_F(SmtpMailTest, KeepsThePasswordFromAServerWithoutTls) {
    const MailServer server(folder.path(), "plain");
    SetUpAccount(server.port);
    EXPECT_THAT(FailureOfSend(), HasSubstr("SSL"));
    EXPECT_EQ(folder.Read("login"), "");
}

TEST_F(SmtpMailTest, ReportsAWrongPassword) {
    const MailServer server(folder.path(), "tls");
    SetUpAccount(server.port, "close sesame");
    // The certificate has to be accepted here, or the send would fail before the password is
    // tried.
    TrustServer();
    EXPECT_THAT(FailureOfSend(), HasSubstr("Login denied"));
}

TEST_F(SmtpMailTest, GivesUpOnAServerThatNeverAnswers) {
    // The system completes connections to a listening socket by itself, so the client connects and
    // then waits for a greeting that does not come. Port 0 lets the system choose one, which
    // getsockname reads back.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

    SetUpAccount(ntohs(address.sin_port));
    mail.timeLimit = std::chrono::milliseconds(100);
    EXPECT_THAT(FailureOfSend(), HasSubstr("Timeout"));
    close(listener);
}

TEST_F(SmtpMailTest, NamesWhatIsWrongWithTheAccountWithoutQuotingIt) {
    EXPECT_THAT(FailureOfSend(), HasSubstr("no mail account"));

    // Account texts, each with a part of the message expected. In the second, the bad port is
    // itself "sesame", so quoting it would fail the check in FailureOfSend. In the third, YAML
    // turns the escape into a line break, which could smuggle in a header.
    const std::pair<const char*, const char*> cases[] = {
        {"host: a\naddress: keep@example.org\npassword: \"open sesame\\q\"", "mail.yaml:3: not a valid mail account"},
        {"host: a\nport: sesame\naddress: keep@example.org\npassword: b", "mail.yaml:2: port"},
        {"host: a\naddress: \"keep@example.org\\nBcc: x\"\npassword: sesame", "mail.yaml:2: address"},
        {"address: keep@example.org\npassword: sesame", "host: missing"},
        {"open sesame", "not a valid mail account"},
    };
    for (const auto& [text, failure] : cases) {
        folder.Write("mail.yaml", text);
        EXPECT_THAT(FailureOfSend(), HasSubstr(failure));
    }
}

}  // namespace
}  // namespace engine
