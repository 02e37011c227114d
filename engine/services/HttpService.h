// The desktop HTTP service: libcurl on one worker thread that drives every
// pending request at once. Requests publish their result under a lock; the
// main thread only reads it.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/IHttpService.h"

namespace engine {

class HttpService final : public IHttpService {
public:
    HttpService();
    ~HttpService() override;
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    std::shared_ptr<IHttpRequest> Get(const std::string& url, double timeoutSeconds) override;

    class Request;

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<Request>> incoming_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
