// An HTTP service for tests: it records every request and lets the test
// decide when and how each one finishes. Nothing touches the network.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/IHttpService.h"

namespace engine {

// Gives tests requests that stay pending until Answer or Fail is called on them. Get keeps the
// same shared object that it returns, so a test can find it through Requests, finish it, and have
// the code that made the request see the result.
class FakeHttpRequest final : public IHttpRequest {
public:
    FakeHttpRequest(std::string url, double timeoutSeconds)
        : url_(std::move(url)), timeoutSeconds_(timeoutSeconds) {}

    const std::string& Url() const override { return url_; }
    bool IsDone() const override { return done_; }
    // Success is judged by an empty error text, so Fail must always store one.
    bool Succeeded() const override { return done_ && error_.empty(); }
    std::string Text() const override { return done_ ? body_ : std::string(); }
    std::string Error() const override { return error_; }
    double TimeoutSeconds() const { return timeoutSeconds_; }

    void Answer(std::string body) {
        body_ = std::move(body);
        // Lets a request that failed earlier be answered again as a success.
        error_.clear();
        done_ = true;
    }
    void Fail(std::string error) {
        // An empty message would make the request look successful, so "failed" stands in for it.
        error_ = error.empty() ? std::string("failed") : std::move(error);
        done_ = true;
    }

private:
    std::string url_;
    double timeoutSeconds_;
    std::string body_;
    std::string error_;
    bool done_ = false;
};

class FakeHttpService final : public IHttpService {
public:
    FakeHttpService() = default;
    FakeHttpService(const FakeHttpService&) = delete;
    FakeHttpService& operator=(const FakeHttpService&) = delete;

    std::shared_ptr<IHttpRequest> Get(const std::string& url, double timeoutSeconds) override {
        auto request = std::make_shared<FakeHttpRequest>(url, timeoutSeconds);
        requests_.push_back(request);
        return request;
    }

    const std::vector<std::shared_ptr<FakeHttpRequest>>& Requests() const { return requests_; }

private:
    std::vector<std::shared_ptr<FakeHttpRequest>> requests_;
};

}  // namespace engine
