// Fetches the device's push-messaging token and hands it to the attribution
// service. A desktop has no push messaging, so it has no token and says so.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "commons/support/ISupportSystem.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::Infrastructure::Reporting {

class PushTokenService final : public korvel::Commons::Support::ISupportSystem {
public:
    static constexpr const char* FullTypeName =
        "korvel.Plovets.Infrastructure.Reporting.PushTokenService";
    static constexpr const char* NoTokenOnDesktop =
        "[PushTokenService] No push token: this desktop has no push messaging";

    // The request's outcome once done: the token, or the fault's message.
    struct Outcome {
        std::optional<std::string> token;
        std::string fault;
    };
    using TokenRequest = std::function<std::optional<Outcome>()>;
    using TokenSink = std::function<void(const std::string&)>;

    explicit PushTokenService(TokenSink sink = nullptr, TokenRequest request = nullptr);
    ~PushTokenService() override;
    PushTokenService(const PushTokenService&) = delete;
    PushTokenService& operator=(const PushTokenService&) = delete;

    void SetParameters(const std::shared_ptr<korvel::Commons::ISystemParameters>&) override {}
    void Init(OnDone onDone) override;
    void UpdateFrame();

private:
    TokenSink sink_;
    TokenRequest request_;
    TokenRequest pushTokenRetrievalTask_;
    OnDone onDone_;
    std::optional<engine::EventToken> frameToken_;
};

}  // namespace korvel::Plovets::Infrastructure::Reporting
