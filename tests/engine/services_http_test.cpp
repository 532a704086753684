/*
 * Runs the real CurlHttp against small servers on the loopback address, then FakeHttp against
 * bodies held in memory or in a folder. The server answers on its own thread and shares only
 * atomics with the test while it runs; the client is driven from the test's thread. A typical test
 * calls get(), polls until the callback has stored a result in a local, then checks it. Both
 * clients are held to common rules: a cancelled request stays silent, and a body over its bound
 * comes back as an error with no bytes.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/services/Fakes.h"
#include "engine/services/Real.h"
#include "tests/TestOutput.h"

using namespace std::chrono_literals;
using engine::CurlHttp;
using engine::FakeHttp;
using engine::HttpResult;

namespace {

using Clock = std::chrono::steady_clock;

// A tiny blocking HTTP server on 127.0.0.1 for the real client. It answers each connection
// with `response` (or, when silent, accepts and never answers) and stops by itself after a
// few seconds at the latest.
class LoopbackServer {
public:
    // Sends the response `piece` bytes at a time, `gap` apart, and falls silent (holding the
    // connection open) once `silentAfter` bytes are out.
    struct Trickle {
        size_t piece;
        std::chrono::milliseconds gap;
        // The default is never reached, so the whole response goes out. The limit is tested
        // between pieces, so the bytes sent are rounded up to a whole piece.
        size_t silentAfter = SIZE_MAX;
    };

    // An empty optional makes the server silent. With streamBytes set, that many filler bytes
    // follow the response, rounded up to whole 64 KiB chunks, and closing the connection marks
    // their end.
    explicit LoopbackServer(std::optional<std::string> response, size_t streamBytes = 0,
                            std::optional<Trickle> trickle = std::nullopt)
        : response_(std::move(response)), streamBytes_(streamBytes), trickle_(trickle) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so tests running side by side don't collide;
        // getsockname below reads back which one it was.
        a.sin_port = 0;
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // On failure port_ stays 0 and no thread starts, which is why the destructor asks whether
        // the thread is joinable.
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 8) != 0) return;
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // Started last, because run() reads fd_ and the other members without a lock. Clients may
        // connect even before the thread gets going: the socket is already listening and the
        // backlog holds them.
        thread_ = std::thread([this] { run(); });
    }
    ~LoopbackServer() {
        // The order matters: the flag ends the loops in run(), the join waits for them, and only
        // then is fd_ closed, since the thread polls it until it returns.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    int port() const { return port_; }
    int accepted() const { return accepted_; }
    std::string url(const std::string& path = "/file") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    // Serves one connection at a time, so a slow trickle delays the next client. Connections that
    // must stay open without an answer are parked in held, which leaves the loop free to accept
    // more.
    void run() {
        const auto end = Clock::now() + 5s;
        std::vector<int> held;
        while (!stop_ && Clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            // The 20 ms wait bounds how long the loop takes to notice stop_ or the deadline; a
            // plain accept() would block until a client came.
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            // Counted before the request is read, so a test can wait on accepted() to know that
            // its transfer has reached the server.
            ++accepted_;
            // The request's content is ignored, but it has to be drained: closing a socket with
            // unread input can reset the connection and lose the reply.
            readRequest(c, end);
            if (!response_) {
                held.push_back(c);  // silent: keep it open, say nothing
                continue;
            }
            if (trickle_) {
                size_t sent = 0;
                while (sent < response_->size() && sent < trickle_->silentAfter && !stop_) {
                    // The last piece may be shorter: 122 bytes in pieces of 12 go out as ten full
                    // pieces and one of 2.
                    const size_t n = std::min(trickle_->piece, response_->size() - sent);
                    if (!sendAll(c, response_->substr(sent, n))) break;
                    sent += n;
                    std::this_thread::sleep_for(trickle_->gap);
                }
                // Cut short by silentAfter, stop_ or a failed send: the connection is parked
                // instead of closed, so the client sees silence rather than an early end. A
                // complete response falls through and is closed below.
                if (sent < response_->size()) {
                    held.push_back(c);
                    continue;
                }
            }
            if (!trickle_) sendAll(c, *response_);
            std::string chunk(64 * 1024, 'z');
            // A client that gives up partway makes sendAll fail, which ends the stream early; the
            // over-bound tests rely on this.
            for (size_t sent = 0; sent < streamBytes_ && !stop_; sent += chunk.size())
                if (!sendAll(c, chunk)) break;
            ::close(c);
        }
        // Parked connections live until the server stops, so a silent server never ends a transfer
        // before the client's own time-out does.
        for (int c : held) ::close(c);
    }
    void readRequest(int c, Clock::time_point end) {
        std::string req;
        char buf[1024];
        // Headers end at the blank line, which may arrive split over several reads, so the search
        // runs over everything gathered so far. The size cap and the deadline end the loop for a
        // client that never sends it.
        while (req.find("\r\n\r\n") == std::string::npos && req.size() < 65536 && Clock::now() < end && !stop_) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            req.append(buf, size_t(n));
        }
    }
    // Loops because send() may take only part of the data. MSG_NOSIGNAL turns a write to a closed
    // connection into an error return; without it SIGPIPE would end the whole test process.
    static bool sendAll(int c, const std::string& s) {
        for (size_t done = 0; done < s.size();) {
            ssize_t n = ::send(c, s.data() + done, s.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += size_t(n);
        }
        return true;
    }

    std::optional<std::string> response_;
    size_t streamBytes_;
    std::optional<Trickle> trickle_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    std::thread thread_;
};

// Content-Length is computed from the body, so zero bytes and line breaks inside the body are safe
// to send.
std::string httpResponse(int status, const std::string& reason, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// A port nobody listens on: bound for a moment, then released.
int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    // The address was filled in before the close, so the number is still known once the socket is
    // gone.
    return ntohs(a.sin_port);
}

// Polls real sockets until `done` or the deadline; sleeping here waits on real I/O only.
template <class F>
bool pollUntil(engine::Http& http, F done, std::chrono::milliseconds limit = 3000ms) {
    // The condition is tested before the deadline and before any poll, so a result that is already
    // there returns true at once.
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end) return false;
        http.poll();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// One row of the table below. An empty errorHas matches any error text, because find("") returns
// 0; the refused case uses this and only demands that some error is given.
struct HttpCase {
    const char* what;
    enum { Serve, Refuse, Silent } server;
    std::string response;
    double timeoutMs;
    bool ok;
    int status;
    std::string body;
    const char* errorHas;
};

TEST(CurlHttpTest, ResultsForServedMissingRefusedAndSilentServers) {
    // The explicit length of 6 keeps the bytes after the embedded zero. The line break at the end
    // shows that the body isn't trimmed or treated as text.
    const std::string binary("a\0b\xff\r\n", 6);
    // The last row declares 40000000 bytes, more than the client's bound of 33554432, and sends
    // none of them: the header alone must fail the request, with status 200 kept and the body
    // empty.
    const HttpCase cases[] = {
        {"200", HttpCase::Serve, httpResponse(200, "OK", binary), 2000, true, 200, binary, ""},
        {"204 empty", HttpCase::Serve, httpResponse(204, "No Content", ""), 2000, true, 204, "", ""},
        {"404", HttpCase::Serve, httpResponse(404, "Not Found", "nope"), 2000, false, 404, "nope", "404"},
        {"500", HttpCase::Serve, httpResponse(500, "Oops", ""), 2000, false, 500, "", "500"},
        {"refused", HttpCase::Refuse, "", 2000, false, 0, "", ""},
        {"time-out", HttpCase::Silent, "", 300, false, 0, "", "timed out"},
        {"declared too large", HttpCase::Serve,
         "HTTP/1.1 200 OK\r\nContent-Length: 40000000\r\nConnection: close\r\n\r\n", 2000, false, 200, "", "larger"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Optional because the refused case has no server. It lives to the end of the iteration,
        // so a silent connection stays open while the client waits.
        std::optional<LoopbackServer> server;
        std::string url;
        if (c.server == HttpCase::Refuse) {
            url = "http://127.0.0.1:" + std::to_string(closedPort()) + "/file";
        } else {
            server.emplace(c.server == HttpCase::Serve ? std::optional<std::string>(c.response) : std::nullopt);
            url = server->url();
        }
        CurlHttp http;
        std::optional<HttpResult> got;
        int calls = 0;
        const auto start = Clock::now();
        http.get(url, c.timeoutMs, [&](const HttpResult& r) { got = r, ++calls; });
        ASSERT_TRUE(pollUntil(http, [&] { return got.has_value(); }));
        const auto took = Clock::now() - start;
        EXPECT_EQ(got->ok, c.ok);
        EXPECT_EQ(got->status, c.status);
        EXPECT_EQ(got->body, c.body);
        if (!c.ok) {
            EXPECT_FALSE(got->error.empty());
        }
        EXPECT_NE(got->error.find(c.errorHas), std::string::npos) << got->error;
        if (c.server == HttpCase::Silent) {
            // The lower bound shows that the 300 ms time-out was really waited for, with 50 ms of
            // slack; the upper one leaves room for a busy machine.
            EXPECT_GE(took, 250ms);
            EXPECT_LT(took, 2000ms);
        }
        // Further polls would expose a callback that runs twice or a finished transfer that is
        // still counted as active.
        for (int i = 0; i < 5; ++i) http.poll();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(http.active(), 0u);
    }
}

// The stall time bounds silence, not the whole transfer: a body sent slowly but steadily
// arrives whole long after the stall time, one that falls silent midway ends soon after.
TEST(CurlHttpTest, AMovingTransferGoesOnAndAStalledOneEnds) {
    const std::string body(64, 'b');
    const std::string response = httpResponse(200, "OK", body);
    struct Case {
        const char* what;
        size_t silentAfter;
        bool ok;
    };
    // The response is 58 bytes of headers and 64 of body, 122 in all. The stalled case has
    // silentAfter at 102, so nine pieces (108 bytes) go out and the last 14 bytes of the body
    // never come.
    const Case cases[] = {
        {"moving", SIZE_MAX, true},
        {"stalled in the body", response.size() - 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The 80 ms gap is well under the 250 ms stall time, so each piece arrives before the
        // client gives up. The moving case sends eleven pieces, so at least ten gaps, or 800 ms,
        // pass before the last.
        LoopbackServer server(response, 0, LoopbackServer::Trickle{12, 80ms, c.silentAfter});
        CurlHttp http;
        std::optional<HttpResult> got;
        const auto start = Clock::now();
        http.get(server.url(), 250, [&](const HttpResult& r) { got = r; });
        ASSERT_TRUE(pollUntil(http, [&] { return got.has_value(); }));
        const auto took = Clock::now() - start;
        EXPECT_EQ(got->ok, c.ok) << got->error;
        if (c.ok) {
            EXPECT_EQ(got->body, body);
            EXPECT_GT(took, 500ms) << "the transfer took longer than twice the stall time";
        } else {
            EXPECT_NE(got->error.find("timed out"), std::string::npos) << got->error;
            EXPECT_LT(took, 2000ms);
        }
    }
}

// Each request has its bound (0: the client's own); a body over it fails as soon as it is seen
// to be, declared or not.
TEST(CurlHttpTest, BodiesBeyondTheRequestsBoundFail) {
    const std::string streamed = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";  // no Content-Length
    // A whole number of the server's 64 KiB chunks (16), so the "exactly" case streams precisely
    // its bound and not a byte more.
    const size_t mib = 1u << 20;
    const struct {
        const char* what;
        std::string head;
        // A maxBody of 0 selects the client's bound, and a larger value than the client's doesn't
        // raise it: 64 MiB still fails at 33554432 bytes.
        size_t streamBytes, maxBody;
        const char* error;  // "" : the body arrives whole
    } cases[] = {
        {"streamed past the client's bound", streamed, CurlHttp::kMaxBody + mib, 0, "response larger than 33554432 bytes"},
        {"streamed past the request's bound", streamed, 2 * mib, mib, "response larger than 1048576 bytes"},
        {"declared past the request's bound",
         "HTTP/1.1 200 OK\r\nContent-Length: 2097152\r\nConnection: close\r\n\r\n", 2 * mib, mib,
         "response larger than 1048576 bytes"},
        {"exactly the request's bound", streamed, mib, mib, ""},
        {"a bound above the client's is the client's", streamed, CurlHttp::kMaxBody + mib, 64 * mib,
         "response larger than 33554432 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server(c.head, c.streamBytes);
        CurlHttp http;
        std::optional<HttpResult> got;
        http.get(server.url(), 5000, c.maxBody, [&](const HttpResult& r) { got = r; });
        ASSERT_TRUE(pollUntil(http, [&] { return got.has_value(); }, 5000ms));
        EXPECT_EQ(got->error, c.error);
        EXPECT_EQ(got->ok, !*c.error);
        // A failed request hands over no part of the body, even though up to its bound may already
        // have arrived.
        EXPECT_EQ(got->body.size(), *c.error ? 0 : c.streamBytes);
    }
}

TEST(CurlHttpTest, CancelledRequestNeverCallsBack) {
    LoopbackServer server(std::nullopt);
    CurlHttp http;
    int calls = 0;
    int id = http.get(server.url(), 300, [&](const HttpResult&) { ++calls; });
    // Waits for the connection, so the cancel hits a transfer in flight rather than one that
    // hasn't started.
    ASSERT_TRUE(pollUntil(http, [&] { return server.accepted() > 0; }));
    http.cancel(id);
    http.cancel(id);   // twice is harmless
    http.cancel(0);    // so is an id never handed out
    const auto end = Clock::now() + 700ms;  // well past its time-out
    while (Clock::now() < end) {
        http.poll();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(http.active(), 0u);

    // Cancelled before the first poll, too.
    int early = http.get(server.url(), 300, [&](const HttpResult&) { ++calls; });
    http.cancel(early);
    for (int i = 0; i < 20; ++i) http.poll();
    EXPECT_EQ(calls, 0);
}

TEST(CurlHttpTest, CallbacksMayCancelAndRequestAgain) {
    CurlHttp http;
    // Both fail at once (a scheme we never fetch); whichever calls back first cancels the
    // other, so exactly one runs.
    int a = 0, b = 0, idA = 0, idB = 0;
    idA = http.get("ftp://127.0.0.1/x", 1000, [&](const HttpResult& r) {
        ++a;
        EXPECT_FALSE(r.ok);
        http.cancel(idB);
    });
    idB = http.get("ftp://127.0.0.1/x", 1000, [&](const HttpResult& r) {
        ++b;
        EXPECT_FALSE(r.ok);
        http.cancel(idA);
    });
    EXPECT_NE(idA, idB);
    ASSERT_TRUE(pollUntil(http, [&] { return a + b > 0; }));
    for (int i = 0; i < 10; ++i) http.poll();
    EXPECT_EQ(a + b, 1);

    // A request made from a callback goes out and comes back on a later poll.
    LoopbackServer server(httpResponse(200, "OK", "hello"));
    std::vector<std::string> bodies;
    http.get(server.url(), 2000, [&](const HttpResult& r) {
        bodies.push_back(r.body);
        // Made inside the outer callback but referring to the test's own http and bodies, so it
        // stays valid after the outer callback is gone.
        http.get(server.url(), 2000, [&](const HttpResult& r2) { bodies.push_back(r2.body); });
    });
    ASSERT_TRUE(pollUntil(http, [&] { return bodies.size() == 2; }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"hello", "hello"}));
}

TEST(CurlHttpTest, DestroyingWithTransfersInFlightIsClean) {
    LoopbackServer server(std::nullopt);
    int calls = 0;
    {
        // The inner scope destroys the client while the server still holds its connection open and
        // calls is still alive to record a late callback.
        CurlHttp http;
        http.get(server.url(), 5000, [&](const HttpResult&) { ++calls; });
        http.get("not a url at all", 5000, [&](const HttpResult&) { ++calls; });
        http.poll();
    }
    EXPECT_LE(calls, 1);  // the bad url may already have failed; nothing runs afterwards
}

// --- the fake

class FakeHttpTest : public ::testing::Test {
protected:
    FakeHttp http;
    std::vector<HttpResult> results;
    // The callback refers to the fixture, and results are stored in the order they are delivered.
    std::function<void(const HttpResult&)> collect() {
        return [this](const HttpResult& r) { results.push_back(r); };
    }
};

TEST_F(FakeHttpTest, DeliversOnTheNextPollNotInsideGet) {
    http.bodies["http://h/a"] = "body";
    http.get("http://h/a", 1000, collect());
    EXPECT_TRUE(results.empty());
    // Counted when get() is called, not on delivery.
    EXPECT_EQ(http.requests, 1);
    http.poll();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok);
    EXPECT_EQ(results[0].status, 200);
    EXPECT_EQ(results[0].body, "body");
    http.poll();
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(FakeHttpTest, DownMissingAndTamperedServers) {
    const std::string pkg = "0123456789abcdef";
    struct Case {
        const char* what;
        bool down, tamper;
        const char* url;
        bool ok;
        int status;
        const char* error;
        // Left out, it is 0 and sets no limit of its own. The package is 16 bytes long, so a bound
        // of 16 lets it through and 15 refuses it.
        size_t maxBody = 0;
    } cases[] = {
        {"served", false, false, "http://h/pkg", true, 200, ""},
        {"served at its bound", false, false, "http://h/pkg", true, 200, "", 16},
        {"over its bound", false, false, "http://h/pkg", false, 200, "response larger than 15 bytes", 15},
        {"missing", false, false, "http://h/other", false, 404, "HTTP 404"},
        {"down", true, false, "http://h/pkg", false, 0, "connection refused"},
        {"down wins over tamper", true, true, "http://h/pkg", false, 0, "connection refused"},
        {"tampered", false, true, "http://h/pkg", true, 200, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fake for each row instead of the fixture's, so the switches and the request
        // count start clean.
        FakeHttp h;
        h.bodies["http://h/pkg"] = pkg;
        h.down = c.down;
        h.tamper = c.tamper;
        std::optional<HttpResult> got;
        h.get(c.url, 1000, c.maxBody, [&](const HttpResult& r) { got = r; });
        h.poll();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->ok, c.ok);
        EXPECT_EQ(got->status, c.status);
        EXPECT_EQ(got->error, c.error);
        EXPECT_EQ(h.requests, 1);
        // Tampering keeps the status, the length and ok as they were and changes exactly one byte,
        // so only a digest comparison reveals it.
        if (c.ok && c.tamper) {
            ASSERT_EQ(got->body.size(), pkg.size());
            int diff = 0;
            for (size_t i = 0; i < pkg.size(); ++i) diff += got->body[i] != pkg[i];
            EXPECT_EQ(diff, 1);
            EXPECT_NE(engine::sha256Hex(got->body), engine::sha256Hex(pkg));
        } else if (c.ok) {
            EXPECT_EQ(got->body, pkg);
        } else {
            EXPECT_TRUE(got->body.empty());
        }
    }
}

TEST_F(FakeHttpTest, ServesFilesFromAFolderByUrlPath) {
    // mkdtemp replaces the XXXXXX in place, so from here on tmpl holds the real folder name.
    std::string tmpl = (testOutDir() / "fakehttp-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // it is requested.
    std::ofstream(tmpl + "/level11.pkg", std::ios::binary) << "LEVEL";
    // Placed one level above the served folder, so the 404 for the "../" request below means the
    // path was refused, not that the file was absent.
    std::ofstream(std::filesystem::path(tmpl).parent_path() / "secret.fakehttp", std::ios::binary) << "S";
    http.dir = tmpl;
    // Host, port and the query after "?" play no part in finding the file: this one resolves to
    // level11.pkg.
    http.get("http://127.0.0.1:8765/level11.pkg?v=2", 1000, collect());
    http.get("http://127.0.0.1:8765/nothere.pkg", 1000, collect());
    http.get("http://127.0.0.1:8765/../secret.fakehttp", 1000, collect());
    http.poll();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0].ok);
    EXPECT_EQ(results[0].body, "LEVEL");
    EXPECT_EQ(results[1].status, 404);
    EXPECT_EQ(results[2].status, 404);
    // Lies outside tmpl, so remove_all on the folder wouldn't take it along.
    std::filesystem::remove(std::filesystem::path(tmpl).parent_path() / "secret.fakehttp");
    std::filesystem::remove_all(tmpl);
}

TEST_F(FakeHttpTest, CancelAndReentrantCallbacks) {
    http.bodies["u"] = "x";
    int first = 0, second = 0, third = 0, idSecond = 0;
    int idFirst = http.get("u", 1000, [&](const HttpResult&) {
        ++first;
        // idSecond is still 0 when this lambda is created; the reference lets it see the id
        // assigned before the poll.
        http.cancel(idSecond);  // due in this same poll: it must not run
        http.get("u", 1000, [&](const HttpResult&) { ++third; });
    });
    idSecond = http.get("u", 1000, [&](const HttpResult&) { ++second; });
    EXPECT_LT(idFirst, idSecond);
    http.poll();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(third, 0);  // made during this poll: comes with the next
    http.poll();
    EXPECT_EQ(third, 1);
    // Requests count even when cancelled: first, second and the one made in the callback.
    EXPECT_EQ(http.requests, 3);

    int held = 0;
    // With hold set, a poll delivers nothing and the request stays pending. Cancelling it
    // meanwhile must drop it for good, so releasing the hold brings no late callback.
    http.hold = true;
    int id = http.get("u", 1000, [&](const HttpResult&) { ++held; });
    http.poll();
    EXPECT_EQ(held, 0);
    http.cancel(id);
    http.hold = false;
    http.poll();
    EXPECT_EQ(held, 0);
}

}  // namespace
