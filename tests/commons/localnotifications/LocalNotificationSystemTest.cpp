// The game's notices by type, through the notification wrapper and the platform provider,
// onto the headless stand-in of the device's notification service.
#include "commons/localnotifications/LocalNotificationSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "commons/localnotifications/IosNotificationProvider.h"
#include "commons/localnotifications/LocalNotificationsSupportSystem.h"
#include "commons/localnotifications/Validator.h"
#include "commons/support/SupportSystem.h"
#include "engine/services/FakeDeviceClock.h"
#include "engine/services/RecordingNotificationService.h"

namespace korvel::Commons::LocalNotifications {
namespace {

// Follows a notice from the game's request by type to the device's pending and delivered lists.
// The system looks up the type's definition, chooses a body text through a callback and passes the
// result to a provider, which is normally the wrapper around a recording device service. Device
// and wrapper share one fake clock, so delivery depends on the time a test adds. The definition's
// key identifies the notice on the device, which is what makes replacing and cancelling work.
NotificationHolder Holder(NotificationType type, int key, std::vector<std::string> sub,
                          std::vector<std::string> bodies) {
    NotificationHolder holder;
    holder.type = type;
    holder.category = NotificationCategory::Reminder;
    holder.key = key;
    holder.title = "Title " + std::to_string(key);
    holder.sub = std::move(sub);
    holder.bodyMessages = std::move(bodies);
    return holder;
}

class LocalNotificationSystemTest : public ::testing::Test {
protected:
    // The channel parameters go to the wrapper before Init, which opens the channel under that
    // identifier. The system receives the wrapper last, because it schedules nothing without a
    // provider.
    LocalNotificationSystemTest() {
        auto channel = std::make_shared<LocalNotificationsSystemParameters>();
        channel->ThreadIdentifier = "reminders";
        channel->GameIdentifier = "Plovets reminders";
        wrapper->SetParameters(channel);
        wrapper->Init([this](Support::ISupportSystem&) { ++done; });

        // The three definitions differ in shape: one body without sub texts, three bodies with two
        // sub texts, and two bodies without sub texts.
        parameters->notifications = {
            Holder(NotificationType::ComeBack, 11, {}, {"Come back!"}),
            Holder(NotificationType::IdleCoin, 12, {"s0", "s1"}, {"b0", "b1", "b2"}),
            Holder(NotificationType::LivesFull, 13, {}, {"first", "second"}),
        };
        parameters->comeBackNotificationCooldown = 3600;
        // Stands in for a random choice: it is told how many bodies there are and returns the
        // index to use, so tests fix the text through nextIndex.
        system = LocalNotificationSystem::Create(parameters, [this](int count) {
            lastCount = count;
            return nextIndex;
        });
        system->SetNotificationProvider(wrapper);
    }

    // One frame of the support registry's hook, which steps the wrapper.
    void Frame(double seconds) {
        // The clock moves before the frame is raised, so whatever the frame steps already sees the
        // new time.
        clock->Advance(seconds);
        Support::SupportSystem::OnUpdateFrame.Raise(static_cast<float>(seconds));
    }
    // Fire times are held in local time, so the UTC clock has to be converted before comparing.
    engine::DateTime LocalNow() const { return clock->ToLocal(clock->UtcNow()); }

    // Comes before the device and the wrapper because both are built with this clock.
    std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>(
        engine::DateTime::FromParts(2026, 2, 1, 20, 0, 0, engine::DateTimeKind::Utc), 1.0);
    std::shared_ptr<engine::RecordingNotificationService> device =
        std::make_shared<engine::RecordingNotificationService>(clock, "");
    std::shared_ptr<LocalNotificationsSupportSystem> wrapper =
        std::make_shared<LocalNotificationsSupportSystem>(device, clock);
    std::shared_ptr<LocalNotificationSystemParameters> parameters =
        std::make_shared<LocalNotificationSystemParameters>();
    std::shared_ptr<LocalNotificationSystem> system;
    int done = 0;
    int nextIndex = 0;
    int lastCount = 0;
};

TEST_F(LocalNotificationSystemTest, TheWrapperIsReadyAtOnceOnItsChannel) {
    EXPECT_EQ(done, 1);
    // Stops the test here if the channel is missing, since the lookups below would throw.
    ASSERT_EQ(device->Channels().count("reminders"), 1u);
    EXPECT_EQ(device->Channels().at("reminders").description, "Plovets reminders");
    EXPECT_EQ(device->Channels().at("reminders").importance, 3);
}

TEST_F(LocalNotificationSystemTest, TheComeBackNoticeIsPendingOnlyWhileInTheBackground) {
    system->SetApplicationPausedState(true);
    // A short absence: 100 of the 3600 seconds pass, so the notice is still pending when the game
    // returns and has to be withdrawn.
    Frame(100);
    system->SetApplicationPausedState(false);
    EXPECT_TRUE(device->Pending().empty());
    Frame(50);
    system->SetApplicationPausedState(true);
    // The clock stands still between frames, so this equals the moment of the pause just above.
    const engine::DateTime lastPause = LocalNow();
    ASSERT_EQ(device->Pending().size(), 1u);
    const engine::LocalNotification pending = device->Pending().at(11);
    EXPECT_EQ(pending.title, "Title 11");
    EXPECT_EQ(pending.text, "Come back!");
    EXPECT_EQ(pending.channel, "reminders");
    // The delay counts from the second pause. Had the first one been kept, the notice would fire
    // 150 seconds earlier.
    EXPECT_EQ(pending.fireTime, lastPause.AddSeconds(3600));

    // Delivered by the device at its time while the game stays away.
    Frame(3599);
    EXPECT_TRUE(device->Delivered().empty());
    Frame(1);
    ASSERT_EQ(device->Delivered().size(), 1u);
    EXPECT_EQ(device->Delivered()[0].text, "Come back!");
    // Coming back takes the shown notice away as well.
    system->SetApplicationPausedState(false);
    // Unknown means that the device holds the notice neither as pending nor as shown.
    EXPECT_EQ(device->Status(11), engine::NotificationStatus::Unknown);
}

TEST_F(LocalNotificationSystemTest, SchedulingAgainReplacesThePendingNotice) {
    nextIndex = 0;
    system->ScheduleNotification(NotificationType::LivesFull, 600);
    nextIndex = 1;
    // Same type, therefore the same key 13: the new request takes the place of the old one instead
    // of joining it.
    system->ScheduleNotification(NotificationType::LivesFull, 1200);
    // The callback was offered the number of body texts, which is two for this type.
    EXPECT_EQ(lastCount, 2);
    ASSERT_EQ(device->Pending().size(), 1u);
    EXPECT_EQ(device->Pending().at(13).text, "second");
    // Counted from the second request, with 1200 seconds instead of 600.
    EXPECT_EQ(device->Pending().at(13).fireTime, LocalNow().AddSeconds(1200));

    // One already shown is cleared and scheduled anew.
    Frame(1200);
    ASSERT_EQ(device->Delivered().size(), 1u);
    // Key 13 is still on display from the delivery above, and its status has to go back from
    // delivered to scheduled.
    system->ScheduleNotification(NotificationType::LivesFull, 30);
    EXPECT_EQ(device->Status(13), engine::NotificationStatus::Scheduled);
    system->CancelNotification(NotificationType::LivesFull);
    EXPECT_EQ(device->Status(13), engine::NotificationStatus::Unknown);
}

TEST_F(LocalNotificationSystemTest, SpansOfZeroOrLessScheduleNothing) {
    // Covers the boundary itself and a value below it.
    for (float span : {0.0f, -5.0f}) {
        system->ScheduleNotification(NotificationType::IdleCoin, span);
    }
    EXPECT_TRUE(device->Pending().empty());
}

TEST_F(LocalNotificationSystemTest, SubTextsPastTheirEndUseTheLastOne) {
    // The provider does not show the sub text, so it is checked at the provider seam.
    struct Capture final : INotificationProvider {
        void Initialize(std::shared_ptr<const LocalNotificationsSystemParameters>) override {}
        void AskForPermissionIfApplicable() override {}
        // Keeps the last request's texts so each case can be compared after its call; key, title
        // and delay are left unnamed because they are not checked here.
        void Schedule(int, const std::string&, const std::optional<std::string>& s,
                      const std::string& b, const std::string& c, double) override {
            sub = s;
            body = b;
            category = c;
        }
        void Cancel(int) override {}
        void UpdateFrame(float) override {}
        // Optional, so that no sub text can be told apart from an empty one.
        std::optional<std::string> sub;
        std::string body, category;
    };
    auto capture = std::make_shared<Capture>();
    // Replaces the wrapper set by the fixture, so the device sees none of these requests.
    system->SetNotificationProvider(capture);
    // Bodies and sub texts share one index, but there are three bodies and only two sub texts.
    // Index 2 therefore takes b2 together with s1, the last sub text.
    const struct {
        int index;
        const char* sub;
        const char* body;
    } cases[] = {{0, "s0", "b0"}, {1, "s1", "b1"}, {2, "s1", "b2"}};
    for (const auto& c : cases) {
        nextIndex = c.index;
        system->ScheduleNotification(NotificationType::IdleCoin, 60);
        EXPECT_EQ(capture->sub, std::optional<std::string>(c.sub));
        EXPECT_EQ(capture->body, c.body);
        EXPECT_EQ(capture->category, "Reminder");
    }
    // This type has no sub texts at all, so there is no last one to fall back on. The null also
    // overwrites the s1 left by the previous case.
    system->ScheduleNotification(NotificationType::ComeBack, 60);
    EXPECT_EQ(capture->sub, std::nullopt);
}

TEST_F(LocalNotificationSystemTest, NothingIsScheduledBeforeTheProviderArrives) {
    // Created without a chooser and without a provider. The requests below are dropped quietly
    // rather than raising an error.
    auto early = LocalNotificationSystem::Create(parameters);
    early->ScheduleNotification(NotificationType::LivesFull, 60);
    early->SetApplicationPausedState(true);
    EXPECT_TRUE(device->Pending().empty());
}

TEST_F(LocalNotificationSystemTest, AnUndefinedOrRepeatedTypeIsNamed) {
    try {
        // GoldRV is missing from the fixture's three definitions. The error carries both the name
        // and the number of the type.
        system->ScheduleNotification(NotificationType::GoldRV, 60);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("type GoldRV (1) is not defined"),
                  std::string::npos)
            << error.what();
    }
    // The key 99 is new, so it is the repeated type alone that makes creation fail.
    parameters->notifications.push_back(Holder(NotificationType::ComeBack, 99, {}, {"x"}));
    try {
        (void)LocalNotificationSystem::Create(parameters);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what())
                      .find("LocalNotificationSystemParameters.json: field 'notifications' "
                            "defines type ComeBack (0) twice"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(LocalNotificationSystemTest, PermissionIsAskedAtMostOncePerRun) {
    system->AskForPermissionIfApplicable();
    // The second request goes straight to the wrapper, so the limit has to hold below the system
    // and not just inside it.
    wrapper->AskForPermissionIfApplicable();
    EXPECT_EQ(device->PermissionRequests(), 1);
}

// A bundle without the device's services: the start fails (the registry reports it) rather
// than the wrapper's creation, and the calls and frames that still come reach no provider.
TEST(LocalNotificationsSupportSystemTest,
     WithoutTheDeviceServicesTheStartFailsAndNothingIsForwarded) {
    // Building the wrapper with null services is accepted; the error waits until Init.
    LocalNotificationsSupportSystem bare(nullptr, nullptr);
    int done = 0;
    EXPECT_THROW(bare.Init([&done](Support::ISupportSystem&) { ++done; }), std::invalid_argument);
    // The completion callback must not report a start that failed.
    EXPECT_EQ(done, 0);
    // The calls from here on have no assertions of their own: the test passes if none of them
    // throws.
    bare.AskForPermissionIfApplicable();
    bare.Schedule(11, "Title", std::nullopt, "Body", "Default", 60.0);
    bare.Cancel(11);
    bare.Initialize(std::make_shared<LocalNotificationsSystemParameters>());
    // The frame hook is static, so it can be raised here without a registry object.
    Support::SupportSystem::OnUpdateFrame.Raise(0.1f);
}

TEST(NotificationValidatorTest, RefusesIncompleteRequests) {
    // A zero span is refused but -1 is accepted. The rule that zero or less schedules nothing is
    // therefore not kept by this check alone.
    const struct {
        const char* title;
        const char* body;
        double span;
        bool valid;
    } cases[] = {{"t", "b", 5, true}, {"t", "b", 0, false}, {"", "b", 5, false},
                 {"t", "", 5, false}, {"t", "b", -1, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(Validator::Validate(1, c.title, std::nullopt, c.body, "Default", c.span), c.valid)
            << c.title << "/" << c.body << "/" << c.span;
    }
    // A number outside the enumeration gets the default name rather than an error.
    EXPECT_EQ(ToText(static_cast<NotificationCategory>(7)), "Default");
    IosNotificationProvider standBy;
    standBy.Schedule(1, "t", std::nullopt, "b", "Default", 5);  // posts nothing, throws nothing
}

}  // namespace
}  // namespace korvel::Commons::LocalNotifications
