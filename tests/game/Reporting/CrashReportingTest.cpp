// Crash reporting under consent: a crash writes its report, and the next
// start finds it and offers it once in the log. Push has no token here.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "commons/gdpr/GdprConsentSupportSystem.h"
#include "commons/gdpr/SimpleGDPRConsentAdapter.h"
#include "commons/support/SupportSystem.h"
#include "engine/services/CrashReporter.h"
#include "engine/support/EngineFixture.h"
#include "game/Infrastructure/Reporting/CrashlyticsSupportSystem.h"
#include "game/Infrastructure/Reporting/PushTokenService.h"
#include "tests/game/support/TempFolder.h"

namespace korvel::Plovets::Infrastructure::Reporting {
namespace {

using korvel::Commons::Gdpr::GdprConsentSupportSystem;

// An exception that nothing catches (the test framework would catch one
// thrown straight from the death-test statement).
void Uncaught() {
    // An exception that leaves a thread's function calls std::terminate, which ends the whole
    // process. The join keeps the caller waiting until that happens.
    std::thread([] { throw std::runtime_error("the shelf fell over"); }).join();
}

// Sets the consent record as a finished consent flow would.
void GiveConsent(bool analytics, const std::filesystem::path& folder) {
    using namespace korvel::Commons::Gdpr;
    // Only the analytics switch varies: 2 when consent is given, 1 when it is not. The temporary
    // stream closes at the end of this statement, so the record is complete on disk before the
    // consent store reads it.
    std::ofstream(folder / ConsentStore::FileName)
        << std::string(R"({"switches":{"GdprAds":2,"GdprAge":2,"GdprAnalytics":)") +
               (analytics ? "2" : "1") + R"(},"preferences":{"GdprHasShown":1}})";
    // Consent state is shared between tests and cases, so the answer of an earlier one has to be
    // dropped before the new record is read.
    GdprConsentSupportSystem::ResetConsent();
    GdprConsentSupportSystem consent([folder](const GdprSupportSystemParameters&) {
        return std::make_unique<SimpleGDPRConsentAdapter>(
            std::make_shared<ConsentStore>(folder / ConsentStore::FileName), nullptr, true,
            std::vector<std::string>{});
    });
    consent.Init([](korvel::Commons::Support::ISupportSystem&) {});
}

TEST(CrashReportingTest, ACrashWritesAReportThatTheNextStartOffersOnce) {
    // In the fast style the child process is forked at the death statement, so it shares this
    // folder path and the consent already given. A child that ran the test again from its start
    // would make a temporary folder of its own, and the parent would look for the report in the
    // wrong place.
    GTEST_FLAG_SET(death_test_style, "fast");
    const struct {
        const char* name;
        void (*crash)();
        const char* expected;
    } cases[] = {
        {"uncaught exception", [] { Uncaught(); },
         "message: the shelf fell over"},
        {"fatal signal", [] { std::raise(SIGSEGV); }, "signal: SIGSEGV"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game_test::TempFolder folder;
        GiveConsent(true, folder.Path());
        // The block runs in a child process, and only the files it leaves behind reach the parent.
        // Init and one frame update come before the crash, so reporting is running by then. The
        // empty pattern accepts whatever the child prints.
        EXPECT_DEATH(
            {
                CrashlyticsSupportSystem crashlytics(folder.Path());
                crashlytics.Init([](korvel::Commons::Support::ISupportSystem&) {});
                crashlytics.UpdateFrame();
                c.crash();
            },
            "");
        const auto report = engine::CrashReporter::FindPendingReport(folder.Path());
        // Fatal, because the path is dereferenced on the next line.
        ASSERT_TRUE(report.has_value());
        std::ifstream in(*report);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;

        // The next start offers it in the log, once.
        for (int start = 0; start < 2; ++start) {
            // A new capture for each start, so the message logged by the first cannot be mistaken
            // for one from the second.
            engine::testing::LogCapture log;
            int done = 0;
            CrashlyticsSupportSystem next(folder.Path());
            next.Init([&](korvel::Commons::Support::ISupportSystem&) { ++done; });
            korvel::Commons::Support::SupportSystem::OnUpdateFrame.Raise(0.1f);
            EXPECT_EQ(done, 1);
            EXPECT_TRUE(next.IsReporting());
            // The message is expected when start is 0 and must be missing when it is 1: offering
            // the report also uses it up, as the last check confirms.
            EXPECT_EQ(log.Contains("The last run crashed; its report is at"), start == 0);
        }
        EXPECT_FALSE(engine::CrashReporter::FindPendingReport(folder.Path()).has_value());
    }
}

TEST(CrashReportingTest, WithoutAnalyticsConsentNothingStarts) {
    game_test::TempFolder folder;
    GiveConsent(false, folder.Path());
    int done = 0;
    CrashlyticsSupportSystem crashlytics(folder.Path());
    crashlytics.Init([&](korvel::Commons::Support::ISupportSystem&) { ++done; });
    // The callback has run although nothing was started and no frame was raised, so a refusal does
    // not hold up whoever waits for it.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(crashlytics.IsSubscribed());
    EXPECT_FALSE(crashlytics.IsReporting());
}

TEST(PushTokenServiceTest, ATokenIsHandedOverAndADesktopSaysItHasNone) {
    std::string handed;
    int done = 0;
    // This service is given a token source that answers at once; the desktop one below is built
    // without a source.
    PushTokenService withToken([&](const std::string& token) { handed = token; }, [] {
        return std::optional<PushTokenService::Outcome>(
            PushTokenService::Outcome{std::string("tok-1"), ""});
    });
    withToken.Init([&](korvel::Commons::Support::ISupportSystem&) { ++done; });
    korvel::Commons::Support::SupportSystem::OnUpdateFrame.Raise(0.1f);
    EXPECT_EQ(handed, "tok-1");
    EXPECT_EQ(done, 1);

    engine::testing::LogCapture log;
    // If this handler were ever called it would overwrite "tok-1" with "wrong", which the later
    // check would catch.
    PushTokenService desktop([&](const std::string&) { handed = "wrong"; });
    desktop.Init([&](korvel::Commons::Support::ISupportSystem&) { ++done; });
    korvel::Commons::Support::SupportSystem::OnUpdateFrame.Raise(0.1f);
    korvel::Commons::Support::SupportSystem::OnUpdateFrame.Raise(0.1f);
    // One completion from each service. The second frame raised above must not complete either of
    // them again.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(handed, "tok-1");
    EXPECT_TRUE(log.Contains(PushTokenService::NoTokenOnDesktop));
}

}  // namespace
}  // namespace korvel::Plovets::Infrastructure::Reporting
