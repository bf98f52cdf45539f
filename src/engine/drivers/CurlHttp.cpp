/*
 * Runs HTTP transfers on a worker thread with libcurl's multi interface and gives the replies on
 * whichever thread calls deliverReplies. A transfer passes from submitted through running to
 * finished, or straight to finished if it is refused, with one list owning it at a time. The mutex
 * guards the two lists that threads share; running belongs to the worker.
 */
#include "engine/drivers/CurlHttp.h"

#include <algorithm>
#include <utility>

#include <curl/curl.h>

namespace {

constexpr long kMostRedirects = 5;
constexpr int kIdleMilliseconds = 1000;

void* openMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

void closeMulti(void* multi) {
    // The multi handle has to go before the global cleanup that balances openMulti.
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

bool hasControlCharacters(const std::string& url) {
    // As signed characters, bytes above 0x7F would be negative and count as control characters.
    return std::ranges::any_of(url, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

} // namespace

struct CurlHttp::Transfer {
    HttpRequest request;
    Reply reply;
    std::size_t bodyLimit;
    HttpResponse response = {};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), &curl_easy_cleanup};

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* user) {
        Transfer& self = *static_cast<Transfer*>(user);
        // Accepting fewer bytes than offered makes libcurl abort the transfer. With a limit of 100
        // and 90 bytes held, 10 more are taken but 11 end it as a failure.
        if (self.response.body.size() + count > self.bodyLimit) return 0;
        self.response.body.append(bytes, count);
        return count;
    }

    void configure(const HttpLimits& limits) {
        CURL* curl = handle.get();
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMilliseconds);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalMilliseconds);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &receive);
        // libcurl keeps this pointer, so the transfer must not move once configured. It is
        // therefore set up inside its unique_ptr, and the lists pass on just that pointer.
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        // An empty proxy overrides the environment's proxy settings, so these local requests go
        // direct.
        if (request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(curl, CURLOPT_PROXY, "");
        if (!limits.trustedCertificates.empty()) {
            curl_easy_setopt(curl, CURLOPT_CAINFO, limits.trustedCertificates.c_str());
        }
        if (request.form) {
            // libcurl would quietly send a request again if a kept connection turned out dead.
            curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
            curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.form->size()));
            // libcurl does not copy the form; it stays valid because the transfer owns it. The
            // size set before lets it contain zero bytes.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.form->data());
        }
    }

    void conclude(CURLcode result) {
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &response.status);
        // Integer division accepts 200 to 299. Another status fails but keeps its body, while a
        // broken transfer loses the part that arrived.
        response.succeeded = result == CURLE_OK && response.status / 100 == 2;
        if (result != CURLE_OK) response.body.clear();
        keepBody(request, response);
    }
};

CurlHttp::CurlHttp(HttpLimits limits)
    : limits(std::move(limits)),
      multi(openMulti(), &closeMulti),
      worker([this](const std::stop_token& stop) { work(stop); }) {}

CurlHttp::~CurlHttp() {
    worker.request_stop();
    // Ends a wait in poll at once. Transfers not yet delivered are dropped without a reply.
    curl_multi_wakeup(multi.get());
    worker.join();
}

void CurlHttp::send(HttpRequest request, Reply reply) {
    auto transfer = std::make_unique<Transfer>(Transfer{std::move(request), std::move(reply), limits.bodyBytes});
    // A refused request still gets its reply, with the default response, from deliverReplies and
    // not from within send.
    if (!transfer->handle || hasControlCharacters(transfer->request.url)) return give(finished, std::move(transfer));

    transfer->configure(limits);
    give(submitted, std::move(transfer));
    curl_multi_wakeup(multi.get());
}

void CurlHttp::deliverReplies() {
    // take empties the list and frees the mutex before the replies run, so a reply may call send.
    for (const auto& transfer : take(finished)) {
        if (transfer->reply) transfer->reply(transfer->response);
    }
}

void CurlHttp::work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        for (auto& transfer : take(submitted)) {
            curl_multi_add_handle(multi.get(), transfer->handle.get());
            running.push_back(std::move(transfer));
        }

        int ignored = 0;
        curl_multi_perform(multi.get(), &ignored);
        while (const CURLMsg* ending = curl_multi_info_read(multi.get(), &ignored)) {
            const auto ended = std::ranges::find(running, ending->easy_handle, [](auto& t) { return t->handle.get(); });
            (*ended)->conclude(ending->data.result);
            // Removal invalidates the message, so its result is read before. It must also precede
            // give, after which another thread may destroy the handle.
            curl_multi_remove_handle(multi.get(), (*ended)->handle.get());
            give(finished, std::move(*ended));
            running.erase(ended);
        }
        // A wakeup that comes before the wait still ends it, so a request sent since the take
        // above is not held up.
        curl_multi_poll(multi.get(), nullptr, 0, kIdleMilliseconds, nullptr);
    }
    for (const auto& transfer : running) curl_multi_remove_handle(multi.get(), transfer->handle.get());
}

CurlHttp::Transfers CurlHttp::take(Transfers& queue) {
    const std::lock_guard lock(mutex);
    return std::exchange(queue, {});
}

void CurlHttp::give(Transfers& queue, std::unique_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex);
    queue.push_back(std::move(transfer));
}
