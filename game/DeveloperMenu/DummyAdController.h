// The test screen of a test ad endpoint: when such an endpoint asks for a rewarded video,
// the screen shows and its two buttons answer whether the reward is due. Nothing in the
// game builds a test endpoint, so the screen never shows in play.
#pragma once

#include "engine/core/Event.h"

namespace korvel::Plovets::DeveloperMenu {

class DummyAdController {
public:
    // A test ad endpoint that waits for the test screen's answer.
    class IDummyAdServer {
    public:
        virtual ~IDummyAdServer() = default;
        virtual void SetRewardedResult(bool hasReward) = 0;
    };
    // Raised by a test endpoint with itself.
    static inline engine::Event<IDummyAdServer*> OnRewardedRequest;

    // Listens for requests and hides the test screen.
    void Initialize();
    // The screen's two buttons: answers the endpoint that asked and hides the screen.
    void SetRewardedResulted(bool hasReward);

    [[nodiscard]] bool IsScreenShown() const { return dummyRewardedAdBaseGo; }

private:
    void OnRequest(IDummyAdServer* server);

    bool dummyRewardedAdBaseGo = false;
    IDummyAdServer* dummyAdServer = nullptr;
    engine::Subscription request;
};

}  // namespace korvel::Plovets::DeveloperMenu
