// Registration of the game's wrappers.
#include "game/Init/GameSupportSystems.h"

#include "commons/analytics/AnalyticsSupport.h"
#include "commons/att/AppTrackingConsentSupport.h"
#include "commons/gdpr/GdprConsentSupport.h"
#include "commons/localnotifications/LocalNotificationsSupportSystem.h"
#include "commons/monetization/AdSupportSystem.h"
#include "commons/monetization/Attribution/AttributionSupport.h"
#include "commons/monetization/Attribution/AttributionSupportSystem.h"
#include "commons/remoteconfig/RemoteConfigSupport.h"
#include "commons/support/FoundationSupportSystems.h"
#include "game/Infrastructure/Reporting/CrashlyticsSupportSystem.h"
#include "game/Infrastructure/Reporting/PushTokenService.h"
#include "game/Init/GameSystems.h"
#include "game/UI/Views/ConsentDialogView.h"

namespace korvel::Plovets::Init {

namespace {

// Builds the table from which the service registry makes its wrappers, by letting each service
// family add its own entries and then adding the game's. The lambdas registered here create their
// object when the table calls them, not while the table is being filled. This helper serves
// wrappers that need no arguments: T must have a FullTypeName and a default constructor, and each
// call makes a new T.
template <class T>
void RegisterStandIn(korvel::Commons::Support::SupportSystemFactory& factory) {
    factory.Register(T::FullTypeName, "", [] { return std::make_shared<T>(); });
}

}  // namespace

std::shared_ptr<korvel::Commons::Support::SupportSystemFactory> GameSupportSystems::Create(
    const engine::PlatformServices& services, std::optional<bool> consentAnsweredBeforehand) {
    // The table is filled through a modifiable pointer; GameSystems and GameSettingsRecords take
    // it as a pointer to const, so entries are added here, before it is shared with them.
    auto factory = std::make_shared<korvel::Commons::Support::SupportSystemFactory>();
    korvel::Commons::Support::FoundationSupportSystems::Register(*factory, services);
    korvel::Commons::LocalNotifications::LocalNotificationsSupportSystem::Register(*factory,
                                                                               services);
    korvel::Commons::Monetization::AdSupportSystem::Register(*factory, services);
    // Just the HTTP service is passed on, which keeps remote config independent of the other
    // platform services.
    korvel::Commons::RemoteConfig::RemoteConfigSupport::Register(*factory, services.http);
    // The dialog is drawn on the running game's UI root, which exists by the
    // time the consent service starts.
    korvel::Commons::Gdpr::GdprConsentSupport::Register(
        *factory,
        [] {
            // The address of RunningRoot is passed, not its result, because there may be no
            // running UI root yet when the maker is set up.
            return std::make_shared<UI::Views::ConsentDialogView>(
                &UI::Views::ConsentDialogView::RunningRoot);
        },
        consentAnsweredBeforehand);
    korvel::Commons::Support::Att::iOSATT::AppTrackingConsentSupport::Register(*factory);
    korvel::Commons::Analytics::AnalyticsSupport::Register(*factory);
    RegisterStandIn<korvel::Plovets::Infrastructure::Reporting::CrashlyticsSupportSystem>(*factory);
    // A token reaches the attribution service, looked up when it arrives.
    factory->Register(Infrastructure::Reporting::PushTokenService::FullTypeName, "", [] {
        return std::make_shared<Infrastructure::Reporting::PushTokenService>(
            [](const std::string& token) {
                using korvel::Commons::Monetization::Attribution::AttributionSupportSystem;
                // This is null when no GameSystems exists, and also before Initialize has created
                // the registry, so a very early token has nowhere to go.
                auto* registry = GameSystems::SupportSystem();
                // The nested condition keeps GetSystem from being called on a null registry.
                // Without a registry or an attribution service the token is dropped here; this
                // lambda does not store it for later.
                if (auto attribution = registry == nullptr
                                           ? nullptr
                                           : registry->GetSystem<AttributionSupportSystem>(
                                                 "AttributionSupportSystem")) {
                    attribution->SetPushToken(token);
                }
            });
    });
    // Being registered after the push token service does no harm, since that service looks
    // attribution up by name when a token arrives.
    korvel::Commons::Monetization::Attribution::AttributionSupport::Register(*factory);
    return factory;
}

}  // namespace korvel::Plovets::Init
