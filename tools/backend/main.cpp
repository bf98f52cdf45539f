/*
 * Runs the backend as an HTTP server on the loopback address until it is told to stop. The main
 * thread reads the options and keys, makes the backend and binds the port; then a listener thread
 * accepts connections while the main thread waits for a signal. Requests come in on the server's
 * own threads, and one mutex lets them into the backend in turn. A runtime error on the way ends
 * the process with status 1.
 */
#include <chrono>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "Backend.h"
#include "common/CommandLine.h"

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kDefaultPort = 8765;
constexpr std::size_t kLargestBody = 4 << 20;

// Passes the requests of the server's threads to the backend, one at a time.
void route(httplib::Server& server, local::Backend& backend, std::mutex& turn) {
    // The handlers below hold copies of this, as they outlive the call to route. It refers to the
    // caller's backend and mutex, so both must outlive the server.
    const auto relay = [&](const httplib::Request& request, std::string body, httplib::Response& response) {
        const std::string origin = "http://" + request.get_header_value("Host");
        const std::scoped_lock lock(turn);
        const local::Response answer = backend.answer({request.method, origin, request.target, std::move(body)});
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
        if (answer.status != 200) std::fprintf(stderr, "%s: %s\n", request.target.c_str(), answer.body.c_str());
    };
    server.Get(".*",
               [=](const httplib::Request& request, httplib::Response& response) { relay(request, "", response); });
    // Left to itself the server refuses a form of more than 8 KB, which a long spin log or friends list is.
    server.Post(".*",
                [=](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
                    std::string body;
                    const auto append = [&](const char* data, std::size_t size) {
                        // A body of exactly 4,194,304 bytes passes. One more byte answers false,
                        // which stops the read, and the client gets status 400.
                        return body.append(data, size).size() <= kLargestBody;
                    };
                    if (request.is_multipart_form_data() || !read(append)) {
                        response.status = 400;
                    } else {
                        relay(request, std::move(body), response);
                    }
                });
}

// Answers the port that was bound.
int bindToLoopback(httplib::Server& server, int port) {
    // The default options would let a second backend share the port unnoticed.
    server.set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    if (port == 0) {
        // A failed bind gives no positive port and falls through to the throw.
        if (const int freePort = server.bind_to_any_port(kLoopback); freePort > 0) return freePort;
    } else if (server.bind_to_port(kLoopback, port)) {
        return port;
    }
    throw std::runtime_error("cannot listen on port " + std::to_string(port));
}

void serveUntilStopped(local::Backend& backend, int askedPort) {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    // Blocked before any thread is made, since new threads inherit the mask. A thread without it
    // could take the signal, which would end the process before sigwait saw it.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    std::mutex turn;
    httplib::Server server;
    server.set_keep_alive_max_count(1); // an idle connection would hold up the stop
    route(server, backend, turn);
    const int port = bindToLoopback(server, askedPort);

    // Declared after the server and the mutex, so that it is joined before either is destroyed.
    const std::jthread listener([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    std::printf("listening on http://%s:%d\n", kLoopback, port);
    std::fflush(stdout);

    int received = 0;
    sigwait(&stops, &received);
    // Makes listen_after_bind return; without it the listener's join at the end of this scope
    // would not finish.
    server.stop();
}

} // namespace

int main(int argc, char** argv) {
    int port = kDefaultPort;
    std::string data = "build/data/backend";
    std::string settings = "build/settings.json";
    CommandLine("orvelle-backend", "Stands in for the game's backend, on loopback only.")
        .number("--port", "N", "the port to listen on (8765); 0 picks a free one", port, 0, 65535)
        .text("--data", "DIR", "where the players are kept (" + data + ")", data)
        .text("--settings", "FILE", "the game's settings file, for the keys (" + settings + ")", settings)
        .parse(argc, argv);

    // Filesystem errors are runtime errors too, so a data folder that cannot be made also ends in
    // the one-line message.
    try {
        const local::Keys keys = local::Keys::read(settings);
        std::filesystem::create_directories(data);
        local::Backend backend(
            {.keys = keys,
             .now = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); },
             .database = std::filesystem::path(data) / "backend.sqlite"});
        serveUntilStopped(backend, port);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "orvelle-backend: %s\n", error.what());
        return 1;
    }
}
