// HTTP GET requests for the game. A request runs off the main thread; the
// game polls its state from the frame loop, so no callback ever runs on
// another thread.
#pragma once

#include <memory>
#include <string>

namespace engine {

class IHttpRequest {
public:
    virtual ~IHttpRequest() = default;
    virtual const std::string& Url() const = 0;
    // True once the request has an answer or has failed.
    virtual bool IsDone() const = 0;
    // True when done with a 2xx answer.
    virtual bool Succeeded() const = 0;
    // The answer's body; meaningful once done.
    virtual std::string Text() const = 0;
    // Why a done request failed; empty on success.
    virtual std::string Error() const = 0;
};

class IHttpService {
public:
    virtual ~IHttpService() = default;
    // Starts a GET without extra headers; a request not done after
    // timeoutSeconds fails.
    virtual std::shared_ptr<IHttpRequest> Get(const std::string& url, double timeoutSeconds) = 0;
};

}  // namespace engine
