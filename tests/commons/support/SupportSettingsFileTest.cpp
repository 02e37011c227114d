// The shipped registry settings: readable, and an offline start completes
// without waiting for any request.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "commons/analytics/AnalyticsSupport.h"
#include "commons/att/AppTrackingConsentSupport.h"
#include "commons/gdpr/GdprConsentSupport.h"
#include "commons/remoteconfig/RemoteConfigSupport.h"
#include "commons/localnotifications/LocalNotificationsSupportSystem.h"
#include "commons/monetization/AdSupportSystem.h"
#include "commons/monetization/Attribution/AttributionSupport.h"
#include "commons/support/FoundationSupportSystems.h"
#include "commons/support/RealTimeSupportSystem.h"
#include "commons/support/SupportSystem.h"
#include "commons/support/SupportSystemParametersReader.h"
#include "engine/services/DesktopReachabilityService.h"
#include "engine/services/FakeDeviceClock.h"
#include "engine/services/FakeHttpService.h"
#include "engine/services/RecordingNotificationService.h"

namespace korvel::Commons::Support {
namespace {

// The first test reads the shipped settings file and checks that an offline registry reports
// completion inside Initialize; the second gives the reader broken entries and checks the exact
// error texts. OfflineServices builds the services for the registrations, with the network
// reported as unreachable. The first test works in a fixed order: register the type names, read
// the file against that factory, create the registry, subscribe, and only then initialise.
engine::PlatformServices OfflineServices(std::shared_ptr<engine::FakeHttpService> http) {
    engine::PlatformServices services;
    // The caller keeps its own pointer to the same fake, which lets it inspect the requests
    // afterwards.
    services.http = std::move(http);
    services.reachability = std::make_shared<engine::DesktopReachabilityService>(false);
    services.deviceClock = std::make_shared<engine::FakeDeviceClock>(
        engine::DateTime::FromParts(2025, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    // Has to follow the deviceClock assignment, because the notification service is built on that
    // same clock.
    services.notifications =
        std::make_shared<engine::RecordingNotificationService>(services.deviceClock, "");
    return services;
}

// Calls back before Init returns and ignores its settings, so an entry that depends on it never
// has to wait for a frame.
struct ReadyAtOnce final : ISupportSystem {
    void SetParameters(const std::shared_ptr<ISystemParameters>&) override {}
    void Init(OnDone onDone) override { onDone(*this); }
};

TEST(SupportSettingsFileTest, ShippedListStartsOfflineAtOnce) {
    // Passed to each registration below that takes an HTTP service, so the final check for an
    // empty request list covers them together. The other services are built anew by each
    // OfflineServices call.
    auto http = std::make_shared<engine::FakeHttpService>();
    auto factory = std::make_shared<SupportSystemFactory>();
    FoundationSupportSystems::Register(*factory, OfflineServices(http));
    // The shipped list also names the desktop stand-ins of the game's services.
    LocalNotifications::LocalNotificationsSupportSystem::Register(*factory,
                                                                  OfflineServices(http));
    Monetization::AdSupportSystem::Register(*factory, OfflineServices(http));
    Monetization::Attribution::AttributionSupport::Register(*factory);
    RemoteConfig::RemoteConfigSupport::Register(*factory, http);
    Gdpr::GdprConsentSupport::Register(*factory, nullptr);
    Att::iOSATT::AppTrackingConsentSupport::Register(*factory);
    Analytics::AnalyticsSupport::Register(*factory);
    // The game's reporting wrappers, which this library cannot see, report at once here.
    for (const char* name : {"korvel.Plovets.Infrastructure.Reporting.CrashlyticsSupportSystem",
                             "korvel.Plovets.Infrastructure.Reporting.PushTokenService"}) {
        // The creator makes a new object per call, and the empty second argument stands where
        // other systems name their settings record.
        factory->Register(name, "", [] { return std::make_shared<ReadyAtOnce>(); });
    }
    // Reading comes after the registrations because the reader asks the factory which settings
    // record an entry takes. An entry with settings but no known record type is an error, as the
    // Ghost case below shows.
    auto parameters = SupportSystemParametersReader::ReadFile(
        std::string(PLOVETS_DEFAULT_ASSETS_DIR) + "/Settings/SupportSystemParameters.json",
        *factory);
    auto registry = SupportSystem::Create(parameters, factory);
    int completions = 0;
    // Subscribed before Initialize, because the completion is raised while that call is still
    // running. A later subscriber would leave the counter at zero.
    registry->OnInitializationCompleted().Subscribe([&] { ++completions; });
    registry->Initialize();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(http->Requests().empty());
    // GetSystem returns null for a system that is not ready yet, so a non-null result shows that
    // the clock has finished too.
    EXPECT_NE(registry->GetSystem<IRealTimeProvider>("RealTimeSupportSystem"), nullptr);
}

TEST(SupportSettingsFileTest, BadEntriesAreNamedByFileEntryAndField) {
    SupportSystemFactory factory;
    // A null HTTP service is enough here, since the test only reads entries and starts no system.
    FoundationSupportSystems::Register(factory, OfflineServices(nullptr));
    // Each message leads from the source name to the entry's index and then to the field, as in
    // "s.json: Record[0].TypeName". The name is simply the third argument of Read; no such file is
    // opened.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"Record":{}})", "[SupportSystem] s.json: Record: expected a list of entries"},
        {R"({"Record":[{"NameSpace":"x"}]})",
         "[SupportSystem] s.json: Record[0].TypeName: missing"},
        {R"({"Record":[{"TypeName":"A","Dependencies":"B"}]})",
         "[SupportSystem] s.json: Record[0].Dependencies: expected a list of type names"},
        {R"({"Record":[{"TypeName":"StubSupportSystem","NameSpace":"korvel.Commons.Support",
             "Parameters":{"WaitTime":"soon"}}]})",
         "[SupportSystem] s.json: Record[0].Parameters: [Settings] "
         "korvel.Commons.Support.StubSupportParameters: field 'WaitTime' must be a number"},
        {R"({"Record":[{"TypeName":"Ghost","Parameters":{}}]})",
         "[SupportSystem] s.json: Record[0].Parameters: Ghost takes no settings record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // All the texts are well-formed JSON, so parse succeeds and the error comes from Read.
            // A parse error would not be caught below, because the JSON library's exceptions do
            // not derive from std::invalid_argument.
            SupportSystemParametersReader::Read(nlohmann::json::parse(c.json), factory, "s.json");
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            // Compares the complete text, so a change in the reader's wording has to be repeated
            // in the table above.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace korvel::Commons::Support
