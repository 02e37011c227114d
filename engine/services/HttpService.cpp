// libcurl transfers for HttpService. The worker owns every curl handle; a
// request object only sees its finished state.
#include "engine/services/HttpService.h"

#include <curl/curl.h>

#include <atomic>
#include <map>

namespace engine {

// Runs HTTP transfers on one worker thread through a curl multi handle. Get queues a request in
// incoming_ and wakes the worker; Run gives it an easy handle and calls Finish once curl reports
// the end. The service's mutex_ guards incoming_ and stopping_, while each request guards its own
// result with a separate lock. Shutting down finishes every queued or running request with an
// error, so none stays pending.
class HttpService::Request final : public IHttpRequest {
public:
    Request(std::string url, double timeoutSeconds)
        : url_(std::move(url)), timeoutSeconds_(timeoutSeconds) {}

    const std::string& Url() const override { return url_; }
    // Needs no lock, so it is cheap to poll; the acquire pairs with the release in Finish.
    bool IsDone() const override { return done_.load(std::memory_order_acquire); }
    bool Succeeded() const override {
        std::lock_guard lock(mutex_);
        return IsDone() && error_.empty();
    }
    std::string Text() const override {
        std::lock_guard lock(mutex_);
        return IsDone() ? body_ : std::string();
    }
    std::string Error() const override {
        std::lock_guard lock(mutex_);
        return error_;
    }

    double TimeoutSeconds() const { return timeoutSeconds_; }
    std::string& Body() { return pendingBody_; }
    void Finish(std::string error) {
        std::lock_guard lock(mutex_);
        // The body collected so far is published even when the transfer failed. done_ is set last,
        // so whoever sees it set finds the body and the error in place.
        body_ = std::move(pendingBody_);
        error_ = std::move(error);
        done_.store(true, std::memory_order_release);
    }

private:
    std::string url_;
    double timeoutSeconds_;
    std::string pendingBody_;  // touched by the worker only
    mutable std::mutex mutex_;
    std::string body_;
    std::string error_;
    std::atomic<bool> done_{false};
};

namespace {

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    // curl aborts a transfer when this returns fewer bytes than it was given.
    return size * count;
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

}  // namespace

HttpService::HttpService() {
    // A function-local static is set up once, however many services exist, and before the first
    // worker uses curl.
    static CurlGlobal global;
    worker_ = std::thread([this] { Run(); });
}

HttpService::~HttpService() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    // The worker uses this object's members, so they must outlive it.
    worker_.join();
}

std::shared_ptr<IHttpRequest> HttpService::Get(const std::string& url, double timeoutSeconds) {
    auto request = std::make_shared<Request>(url, timeoutSeconds);
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(request);
    }
    wake_.notify_all();
    return request;
}

void HttpService::Run() {
    CURLM* multi = curl_multi_init();
    std::map<CURL*, std::shared_ptr<Request>> active;
    for (;;) {
        std::vector<std::shared_ptr<Request>> fresh;
        {
            std::unique_lock lock(mutex_);
            // Sleeps only when idle; with transfers running it just collects new requests and
            // carries on.
            if (active.empty()) {
                wake_.wait(lock, [this] { return stopping_ || !incoming_.empty(); });
            }
            if (stopping_) {
                for (auto& request : incoming_) {
                    request->Finish("the HTTP service shut down");
                }
                incoming_.clear();
                break;
            }
            // Takes the whole queue at once, so Get is not blocked while the transfers are set up.
            fresh.swap(incoming_);
        }
        for (auto& request : fresh) {
            CURL* easy = curl_easy_init();
            if (easy == nullptr) {
                request->Finish("could not create a transfer");
                continue;
            }
            curl_easy_setopt(easy, CURLOPT_URL, request->Url().c_str());
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            // Keeps curl's timeouts from using signals, which are unsuitable in a threaded
            // program.
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            // Converted to whole milliseconds: 2.5 seconds becomes 2500. curl takes 0 as no time
            // limit.
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                             static_cast<long>(request->TimeoutSeconds() * 1000.0));
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
            // curl keeps this raw pointer; the shared pointer stored in active keeps the buffer
            // alive until the transfer ends.
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request->Body());
            curl_multi_add_handle(multi, easy);
            active.emplace(easy, request);
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            CURL* easy = message->easy_handle;
            std::string error;
            // curl counts a completed exchange as OK even when the server answered 404, so the
            // status is checked separately and gives "HTTP status 404".
            if (message->data.result != CURLE_OK) {
                error = curl_easy_strerror(message->data.result);
            } else {
                long status = 0;
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
                // 0: no HTTP status, as for a local file
                if (status != 0 && (status < 200 || status > 299)) {
                    error = "HTTP status " + std::to_string(status);
                }
            }
            auto found = active.find(easy);
            if (found != active.end()) {
                found->second->Finish(std::move(error));
                active.erase(found);
            }
            // A handle must leave the multi handle before it is cleaned up. The message belongs to
            // curl and must not be read after this.
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        if (!active.empty()) {
            // Waits for network activity for at most 100 ms instead of spinning. wake_ does not
            // interrupt it, so a new request or a shutdown may wait that long.
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
    }
    for (auto& [easy, request] : active) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        request->Finish("the HTTP service shut down");
    }
    curl_multi_cleanup(multi);
}

}  // namespace engine
