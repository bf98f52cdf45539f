#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Http.h"

struct HttpLimits {
    long connectMilliseconds = 10'000;
    long totalMilliseconds = 30'000;
    std::size_t bodyBytes = 16 << 20;
    std::string trustedCertificates = {}; // a PEM file in place of the system's
};

// HTTP and HTTPS, and nothing else, by libcurl on one worker thread. Transfers that are still running when this is
// destroyed are dropped unanswered.
class CurlHttp : public Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    ~CurlHttp() override;

    void send(HttpRequest request, Reply reply) override;
    void deliverReplies() override;

private:
    struct Transfer;
    using Transfers = std::vector<std::unique_ptr<Transfer>>;

    void work(const std::stop_token& stop);
    Transfers take(Transfers& queue);
    void give(Transfers& queue, std::unique_ptr<Transfer> transfer);

    HttpLimits limits;
    std::unique_ptr<void, void (*)(void*)> multi;
    std::mutex mutex; // guards the two queues
    Transfers submitted;
    Transfers finished;
    Transfers running; // the worker's own
    std::jthread worker;
};
