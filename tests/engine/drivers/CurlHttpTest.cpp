/*
 * Runs the HTTP driver against real servers on the loopback address, each on a thread of its own.
 * A helper sends a batch of requests and then pumps the replies until all are in, so every test
 * can look at finished responses in the order of its requests. The tests cover forms and parallel
 * transfers, limits and refused addresses, replies saved to files, and certificates. In each of
 * them the server is declared before the object that runs it, as that object only refers to it.
 */
#include <csignal>
#include <latch>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/Files.h"
#include "engine/drivers/CurlHttp.h"
#include "support/TemporaryFolder.h"

namespace {

// Serves on a free loopback port for as long as it lives.
class Listening {
public:
    // The members are set in the order of their declaration, so the port is bound and known before
    // the thread starts to listen.
    explicit Listening(httplib::Server& server)
        : address("127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"))),
          server(server),
          thread([&server] { server.listen_after_bind(); }) {
        // A client that gives up early closes its connection, and writing to that would otherwise
        // end the whole test process.
        std::signal(SIGPIPE, SIG_IGN);
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes the listening call return. Only then can the thread, which joins when it is
    // destroyed, come to its end.
    ~Listening() { server.stop(); }

    const std::string address;

private:
    httplib::Server& server;
    std::jthread thread;
};

// Sends all requests at once and returns the responses by request, whatever order they arrive in.
// The callbacks refer to local variables, which is why it may not return before each has been
// answered.
std::vector<HttpResponse> fetchAll(CurlHttp& http, const std::vector<HttpRequest>& requests) {
    std::vector<HttpResponse> responses(requests.size());
    std::size_t answered = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        http.send(requests[i], [&, i, caller = std::this_thread::get_id()](const HttpResponse& response) {
            // Replies must arrive on the thread that asks for them, not on one that does the
            // transfer.
            EXPECT_EQ(std::this_thread::get_id(), caller);
            responses[i] = response;
            ++answered;
        });
    }
    // Nothing may be answered from within the sending call, not even a request that fails at once.
    EXPECT_EQ(answered, 0u);
    while (answered < requests.size()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        http.deliverReplies();
    }
    return responses;
}

TEST(CurlHttp, PostsFormsAndRunsTransfersSideBySide) {
    httplib::Server server;
    std::latch bothArrived(2);
    const auto echo = [&](const httplib::Request& request, httplib::Response& response) {
        // Neither request is answered until both have arrived, so a client that sent them one
        // after the other would not get through.
        bothArrived.arrive_and_wait();
        response.body = request.method + ' ' + request.get_header_value("Content-Type") + ' ' + request.body;
    };
    server.Get("/", echo).Post("/", echo);
    const Listening listening(server);

    CurlHttp http;
    const std::string url = "http://" + listening.address + '/';
    const auto responses = fetchAll(http, {{url}, {url, "a=1&b=2"}});
    // Two spaces, because a GET has neither a content type nor a body; a request with a body is
    // posted as a form.
    EXPECT_EQ(responses[0].body, "GET  ");
    EXPECT_EQ(responses[1].body, "POST application/x-www-form-urlencoded a=1&b=2");
    EXPECT_TRUE(responses[1].succeeded);
}

TEST(CurlHttp, FailsWhatIsUnsafeOversizedOrLate) {
    httplib::Server server;
    // Holds the late handler back until all responses are in, so that only the client's time limit
    // can end that request.
    std::latch testEnded(1);
    server.Get("/", [](auto&, auto& response) { response.body = "fine"; });
    server.Get("/huge", [](auto&, auto& response) { response.body.assign(2000, 'x'); });
    server.Get("/late", [&](auto&, auto&) { testEnded.wait(); });
    server.Get("/away", [](auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    const Listening listening(server);

    // The huge reply has 2000 bytes, twice the limit, and the late one outlasts the 1.5 s.
    CurlHttp http({.totalMilliseconds = 1500, .bodyBytes = 1000});
    const std::string url = "http://" + listening.address + '/';
    // Cut at its zero byte, the fifth address would be the working one and return "fine". The last
    // two never reach a server: one names a local file, the other is empty.
    const std::vector<HttpRequest> requests = {
        {url + "missing"}, {url + "huge"},  {url + "late"},         {url + "away"},
        {url + '\0'},      {url + "?\r\n"}, {"file:///etc/passwd"}, {""}};
    const auto responses = fetchAll(http, requests);
    // Must come before the server is stopped, as its late handler is still waiting.
    testEnded.count_down();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_FALSE(responses[i].succeeded) << requests[i].url;
        EXPECT_EQ(responses[i].body, "") << requests[i].url;
    }
    EXPECT_EQ(responses[0].status, 404);
}

// The caller learns of the picture once it is on the disk, and never writes it in a frame of its own. Only a 200 is a
// whole picture.
TEST(CurlHttp, KeepsOnlyAWholeReplyInTheFileAsked) {
    httplib::Server server;
    server.Get("/picture", [](auto&, auto& response) { response.body = "pixels"; });
    server.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        // A 204 carries no content.
        if (response.status != 204) response.body = "part";
    });
    const Listening listening(server);
    const TemporaryFolder folder;

    CurlHttp http;
    const std::string url = "http://" + listening.address + '/';
    // The folder "new" does not exist yet and has to be made along the way.
    std::vector<HttpRequest> requests = {{.url = url + "picture", .saveAs = folder / "new/picture.png"},
                                         {.url = url + "picture", .saveAs = folder.path()}};
    const long notWhole[] = {201, 204, 206, 301, 404};
    for (const long status : notWhole) {
        requests.push_back(
            {.url = url + "status/" + std::to_string(status), .saveAs = folder / std::to_string(status)});
    }
    const auto responses = fetchAll(http, requests);
    EXPECT_TRUE(responses[0].succeeded);
    EXPECT_EQ(Files(folder.path(), folder.path()).read(folder / "new/picture.png"), "pixels");
    EXPECT_FALSE(responses[1].succeeded) << "a folder stands where the file should go";
    for (std::size_t i = 0; i < std::size(notWhole); ++i) {
        // The first two responses belong to the pictures, so the statuses start at index 2.
        EXPECT_EQ(responses[i + 2].status, notWhole[i]);
        EXPECT_FALSE(responses[i + 2].succeeded) << notWhole[i];
        EXPECT_FALSE(std::filesystem::exists(folder / std::to_string(notWhole[i]))) << notWhole[i];
    }
}

TEST(CurlHttp, ChecksCertificates) {
    const TemporaryFolder folder;
    const std::string certificate = folder / "certificate.pem";
    const std::string key = folder / "key.pem";
    // Makes a self-signed certificate and needs the openssl command. The alternative name holds
    // the loopback address, because that is the host the client compares with the certificate.
    const std::string makeCertificate =
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 -out " +
        certificate + " -keyout " + key + " 2>/dev/null";
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);

    httplib::SSLServer server(certificate.c_str(), key.c_str());
    server.Get("/", [](auto&, auto& response) { response.body = "secret"; });
    const Listening listening(server);
    const std::string url = "https://" + listening.address + '/';

    // Tells curl to use no proxy for any host, so that the request goes straight to the local
    // server whatever the environment says.
    setenv("no_proxy", "*", 1);
    CurlHttp trusting({.trustedCertificates = certificate});
    // Knows only the default authorities, so the self-signed certificate must make its request
    // fail.
    CurlHttp wary;
    EXPECT_EQ(fetchAll(trusting, {{url}})[0].body, "secret");
    EXPECT_FALSE(fetchAll(wary, {{url}})[0].succeeded);
}

} // namespace
