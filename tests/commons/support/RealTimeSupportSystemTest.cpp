// The trusted clock's fetch, fall-backs and readings, against a fake HTTP
// service and a fake device clock.
#include "commons/support/RealTimeSupportSystem.h"

#include <gtest/gtest.h>

#include "commons/support/SupportSystem.h"
#include "engine/services/DesktopReachabilityService.h"
#include "engine/services/FakeDeviceClock.h"
#include "engine/services/FakeHttpService.h"
#include "engine/support/EngineFixture.h"

namespace korvel::Commons::Support {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// These tests drive the clock service without a network or real waiting. Start calls Init with a
// callback that counts into ready_, Request reaches the fake requests so that a test can answer or
// fail them, and Frame raises the static OnUpdateFrame event on which the service looks at them.
// The readings are then compared with the web time or the device time. Because that event is
// shared by the whole process, some tests also check that no listener is left on it.
class RealTimeSupportSystemTest : public ::testing::Test {
public:
    // The member initialisers have already run here, so clockService_ exists. It gets its two
    // hosts before a test calls Start, since Init sends its requests to them.
    RealTimeSupportSystemTest() {
        auto parameters = std::make_shared<RealTimeSupportParameters>();
        parameters->TimeServiceHosts = {"time-one.test", "time-two.test"};
        clockService_.SetParameters(parameters);
    }

    void Start() {
        clockService_.Init([this](ISupportSystem&) { ++ready_; });
    }
    void Frame(float dt = 1.0f / 60.0f) { SupportSystem::OnUpdateFrame.Raise(dt); }
    engine::FakeHttpRequest& Request(std::size_t i) { return *http_->Requests().at(i); }

    // Declared before device_, whose initialiser reads it. It lies two hours before webTime_, so a
    // reading shows which source it came from.
    const DateTime deviceNow_ = DateTime::FromParts(2024, 3, 5, 10, 0, 0, DateTimeKind::Utc);
    const DateTime webTime_ = DateTime::FromParts(2024, 3, 5, 12, 0, 0, DateTimeKind::Utc);
    std::shared_ptr<engine::FakeHttpService> http_ = std::make_shared<engine::FakeHttpService>();
    std::shared_ptr<engine::DesktopReachabilityService> reachability_ =
        std::make_shared<engine::DesktopReachabilityService>(true);
    // The second argument is the local zone's offset in hours: 23:59:59 UTC reads as 18:59:59
    // local in the day test below.
    std::shared_ptr<engine::FakeDeviceClock> device_ =
        std::make_shared<engine::FakeDeviceClock>(deviceNow_, -5.0);
    // Must stay below the three fakes, because members are initialised in declaration order and
    // this one receives their pointers.
    RealTimeSupportSystem clockService_{http_, reachability_, device_};
    int ready_ = 0;
    // Filters by level, so that log lines of other kinds cannot upset the error counts.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : log_.lines) {
            if (line.type == engine::LogType::Error) {
                errors.push_back(line.message);
            }
        }
        return errors;
    }
    engine::testing::LogCapture log_;
};

TEST_F(RealTimeSupportSystemTest, OfflineUsesTheDeviceClockAndIsReadyInsideInit) {
    // Set before Start, because Init chooses between asking the web and using the device clock.
    reachability_->SetReachable(false);
    Start();
    EXPECT_EQ(ready_, 1);
    EXPECT_TRUE(http_->Requests().empty());
    EXPECT_EQ(clockService_.UTCNow(), deviceNow_);
    device_->Advance(90.0);
    EXPECT_EQ(clockService_.UTCNow(), deviceNow_.AddSeconds(90.0));
    // With no requests to wait for, the service has nothing to do per frame and holds no
    // subscription.
    EXPECT_FALSE(SupportSystem::OnUpdateFrame.HasListeners());
}

TEST_F(RealTimeSupportSystemTest, AsksBothServicesAndTakesTheFirstFinishedInSendingOrder) {
    Start();
    ASSERT_EQ(http_->Requests().size(), 2u);
    // The two hosts are not interchangeable: each position in the list has its own path and its
    // own answer format.
    EXPECT_EQ(Request(0).Url(), "https://time-one.test/api/timezone/etc/UTC/");
    EXPECT_EQ(Request(1).Url(), "https://time-two.test/api/TimeZone/zone?timeZone=UTC");
    EXPECT_EQ(Request(0).TimeoutSeconds(), 15.0);

    // A frame in which neither request has finished leaves the service waiting.
    Frame();
    EXPECT_EQ(ready_, 0);
    // Both answers arrive between two frames, the second request's first, so the next frame finds
    // both finished. Taking the +01:00 offset off 13:00 gives 12:00 UTC, which is webTime_.
    Request(1).Answer(R"({"currentLocalTime":"2024-03-05T12:00:00.0000000"})");
    Request(0).Answer(R"({"datetime":"2024-03-05T13:00:00.000000+01:00"})");
    Frame();
    EXPECT_EQ(ready_, 1);
    EXPECT_TRUE(clockService_.UsesWebTime());
    EXPECT_EQ(clockService_.UTCNow(), webTime_);  // the first request's 13:00+01:00

    // Changing the device's clock does not move the trusted one; real time does.
    device_->SetUtcNow(deviceNow_.AddSeconds(-86400.0));
    device_->Advance(30.0);
    EXPECT_EQ(clockService_.UTCNow(), webTime_.AddSeconds(30.0));
    // One more frame after completion shows that the callback is not repeated.
    Frame();
    EXPECT_EQ(ready_, 1);
}

TEST_F(RealTimeSupportSystemTest, UnreadableAnswerIsLoggedAndTheOtherServiceStillCounts) {
    Start();
    // The body is valid JSON and only the date text is unreadable, so the logged error quotes the
    // field's value rather than the whole body.
    Request(0).Answer(R"({"datetime":"half past noon"})");
    Frame();
    // One bad answer does not end the wait while the other request is still open.
    EXPECT_EQ(ready_, 0);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "Failed to parse DateTime from the response half past noon");

    // This time has no fraction of a second, unlike the one in the previous test. Both forms are
    // read, and a time without an offset counts as UTC.
    Request(1).Answer(R"({"currentLocalTime":"2024-03-05T12:00:00"})");
    Frame();
    EXPECT_EQ(ready_, 1);
    EXPECT_EQ(clockService_.UTCNow(), webTime_);
}

TEST_F(RealTimeSupportSystemTest, FallsBackExactlyOnceInEveryFailingCase) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument because the capture-free lambdas need its Request,
        // Frame and ready_.
        std::function<void(RealTimeSupportSystemTest&)> act;
    };
    const std::vector<Case> cases = {
        {"both fail",
         [](RealTimeSupportSystemTest& t) {
             t.Request(0).Fail("refused");
             t.Request(1).Fail("refused");
             // Runs more frames than the fall-back needs, so that a second report would show up in
             // ready_.
             for (int i = 0; i < 4; ++i) {
                 t.Frame();
             }
         }},
        {"both unreadable",
         [](RealTimeSupportSystemTest& t) {
             // The two bodies fail differently: the first is not JSON at all, the second is JSON
             // without a time field.
             t.Request(0).Answer("<html>");
             t.Request(1).Answer("{}");
             for (int i = 0; i < 4; ++i) {
                 t.Frame();
             }
         }},
        {"first fails, second never answers",
         [](RealTimeSupportSystemTest& t) {
             t.Request(0).Fail("refused");
             // 1 s and 14 s add up to exactly 15 s, which still counts as in time. The next 0.1 s
             // passes the limit, and the last frame would reveal a repeated report.
             t.Frame(1.0f);
             t.Frame(14.0f);
             EXPECT_EQ(t.ready_, 0);  // exactly 15 s is not past the limit
             t.Frame(0.1f);
             t.Frame(0.1f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto http = std::make_shared<engine::FakeHttpService>();
        // Request reads http_, so it has to point at the fake of this round's service before act
        // runs. The fixture's own clockService_ keeps the earlier fake and is never started in
        // this test.
        http_ = http;
        RealTimeSupportSystem service(http, reachability_, device_);
        auto parameters = std::make_shared<RealTimeSupportParameters>();
        parameters->TimeServiceHosts = {"a.test", "b.test"};
        service.SetParameters(parameters);
        // The counter is shared by all rounds, so it starts again from zero for each case.
        ready_ = 0;
        service.Init([this](ISupportSystem&) { ++ready_; });
        c.act(*this);
        EXPECT_EQ(ready_, 1);
        EXPECT_FALSE(service.UsesWebTime());
        EXPECT_EQ(service.UTCNow(), device_->UtcNow());
        // A listener left over from one round would also receive the frames of the next.
        EXPECT_FALSE(SupportSystem::OnUpdateFrame.HasListeners());
    }
}

TEST_F(RealTimeSupportSystemTest, AHostListOfTheWrongLengthNamesTheFileAndTheField) {
    RealTimeSupportSystem service(std::make_shared<engine::FakeHttpService>(), reachability_,
                                  device_);
    auto parameters = std::make_shared<RealTimeSupportParameters>();
    parameters->TimeServiceHosts = {"only-one.test"};
    try {
        service.SetParameters(parameters);
        ADD_FAILURE() << "accepted one host";
    } catch (const std::exception& error) {
        // Looks for the message inside the text rather than comparing the whole, so the exception
        // type may add words of its own.
        EXPECT_NE(std::string(error.what())
                      .find("SupportSystemParameters.json: field 'Parameters.TimeServiceHosts' of "
                            "the RealTimeSupportSystem entry must list exactly 2 hosts, not 1"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(RealTimeSupportSystemTest, DaysAreCutInUtcAndInTheLocalZone) {
    reachability_->SetReachable(false);
    // One second before midnight UTC is 18:59:59 in the local zone, so the two day boundaries lie
    // five hours apart.
    device_->SetUtcNow(DateTime::FromParts(2024, 3, 5, 23, 59, 59, DateTimeKind::Utc));
    Start();
    EXPECT_EQ(clockService_.UTCToday(),
              DateTime::FromParts(2024, 3, 5, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(clockService_.LocalNow(),
              DateTime::FromParts(2024, 3, 5, 18, 59, 59, DateTimeKind::Local));
    // Two seconds later it is 00:00:01 on 6 March in UTC but 19:00:01 on 5 March locally, so only
    // the UTC day changes.
    device_->Advance(2.0);
    EXPECT_EQ(clockService_.UTCToday(),
              DateTime::FromParts(2024, 3, 6, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(clockService_.LocalToday(),
              DateTime::FromParts(2024, 3, 5, 0, 0, 0, DateTimeKind::Local));
}

}  // namespace
}  // namespace korvel::Commons::Support
