// The test ad screen's answers.
#include "game/DeveloperMenu/DummyAdController.h"

namespace korvel::Plovets::DeveloperMenu {

void DummyAdController::Initialize() {
    request = OnRewardedRequest.SubscribeScoped([this](IDummyAdServer* server) { OnRequest(server); });
    dummyRewardedAdBaseGo = false;
}

void DummyAdController::OnRequest(IDummyAdServer* server) {
    dummyRewardedAdBaseGo = true;
    dummyAdServer = server;
}

void DummyAdController::SetRewardedResulted(bool hasReward) {
    // The endpoint is told once; a second press has nobody left to answer.
    if (IDummyAdServer* server = dummyAdServer) {
        dummyAdServer = nullptr;
        server->SetRewardedResult(hasReward);
    }
    dummyRewardedAdBaseGo = false;
}

}  // namespace korvel::Plovets::DeveloperMenu
