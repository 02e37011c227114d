// The per-frame check of registered events: how often each trigger type
// fires, when used events leave the registry, what listeners hear, and that a
// class nobody listens to is no error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commons/conditionalevents/GameEventTrackingSystem.h"
#include "tests/commons/conditionalevents/TestKeywords.h"

namespace {

using namespace conditions_test;

// Registers events with a tracking system and compares what its listeners hear frame by frame.
// Event fills the parameters, with defaults for a single event of the class the fixture listens
// to. The fixture arms the system before each test, since an unarmed one refuses events, and
// records the ids that fired and those that were removed. Tests change the shared world state
// between updates, because conditions are checked in UpdateFrame. A used event leaves the registry
// during a later update, so a test has to run one more frame to see it go.
GameEventParameter Event(const std::string& id, const std::string& condition,
                         EventTriggerType type = EventTriggerType::Single, int count = 1,
                         const std::string& cls = "Tutorial") {
    GameEventParameter parameter;
    parameter.issuedId = id;
    parameter.condition = condition;
    parameter.triggerType = type;
    parameter.multiTriggerCount = count;
    parameter.issuedClass = cls;
    parameter.resetDomain = "Level";
    return parameter;
}

class TrackingTest : public ::testing::Test {
protected:
    // The keyword set must be registered before the system is armed with the same assembly and
    // namespace, because arming for an unknown pair throws. The listener's second function hears
    // removals.
    void SetUp() override {
        tracking->RegisterKeywordSet(Assembly, Namespace, TestKeywordSet(world));
        tracking->ArmForEventLoad(EventLoadSettings(Assembly, Namespace));
        tracking->AddListener(
            "Tutorial", [this](const std::string& id) { fired.push_back(id); },
            [this](const std::string& id) { removed.push_back(id); });
    }
    // The frames (1-based) in which `id` fired over `frames` frames.
    std::vector<int> FiringFrames(const std::string& id, int frames,
                                  const std::function<void(int)>& beforeFrame = {}) {
        std::vector<int> at;
        for (int frame = 1; frame <= frames; ++frame) {
            if (beforeFrame) {
                // Runs before the update, so a change made here already counts in this frame's
                // check.
                beforeFrame(frame);
            }
            // Cleared every frame, so afterwards fired holds only what the last frame brought, and
            // anything recorded before the call is gone.
            fired.clear();
            tracking->UpdateFrame(1.0F / 60.0F);
            for (const auto& f : fired) {
                if (f == id) {
                    // Adds the frame once per call heard, so an event that fired twice in one
                    // frame would show up twice.
                    at.push_back(frame);
                }
            }
        }
        return at;
    }

    std::shared_ptr<WorldState> world = std::make_shared<WorldState>();
    std::shared_ptr<GameEventTrackingSystem> tracking = GameEventTrackingSystem::Create();
    std::vector<std::string> fired;
    std::vector<std::string> removed;
};

TEST_F(TrackingTest, EachTriggerTypeFiresAsOftenAsItSays) {
    world->flags["up"] = true;
    struct Case {
        EventTriggerType type;
        int count;
        std::vector<int> frames;
    };
    // The flag is up in all five frames. With a count of 3, Multiple is silent for the first two
    // holdings, fires at the third and, as nobody uses it, at each one after.
    const Case cases[] = {
        {EventTriggerType::Single, 1, {1, 2, 3, 4, 5}},  // not used: it fires at every holding
        {EventTriggerType::Multiple, 3, {3, 4, 5}},
        {EventTriggerType::Always, 1, {1, 2, 3, 4, 5}},
        {EventTriggerType::Never, 1, {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The events of earlier cases stay registered and may go on firing. Each case therefore
        // needs an id of its own, and FiringFrames picks out just that one.
        const std::string id = "E" + std::to_string(n++);
        tracking->LoadEventFromTemplate(Event(id, "flag up", c.type, c.count))->StartListening();
        EXPECT_EQ(FiringFrames(id, 5), c.frames) << id;
    }
}

TEST_F(TrackingTest, AUsedSingleEventFiresOnceAndLeavesTheRegistryTheNextFrame) {
    auto event = tracking->LoadEventFromTemplate(Event("Once", "flag up"));
    event->StartListening();
    EXPECT_EQ(world->listening, 1);
    // Uses the event from inside its own firing, while the system is in the middle of the update.
    // The empty second function means this listener does not hear removals.
    tracking->AddListener("Tutorial", [&](const std::string& id) {
        if (id == "Once") {
            tracking->FindEvent(id)->Use();
        }
    }, {});
    world->flags["up"] = true;
    EXPECT_EQ(FiringFrames("Once", 1), std::vector<int>{1});
    EXPECT_TRUE(event->IsUsed);
    // Using the event has stopped its query listening, although the event itself is still
    // registered in this frame.
    EXPECT_EQ(world->listening, 0);
    EXPECT_EQ(tracking->RegisteredEventCount(), 1U);
    // This second frame drops the used event instead of firing it, although the flag is still up,
    // and then tells the listeners.
    EXPECT_TRUE(FiringFrames("Once", 1).empty());
    EXPECT_EQ(removed, std::vector<std::string>{"Once"});
    EXPECT_EQ(tracking->RegisteredEventCount(), 0U);
}

TEST_F(TrackingTest, AMultipleEventCountsEachHoldingOnce) {
    tracking->LoadEventFromTemplate(Event("Third", "count greater 0", EventTriggerType::Multiple, 3));
    // Holds in frames 2, 4 and 7 only.
    const auto frames = FiringFrames("Third", 8, [&](int frame) {
        // The holdings need not follow one another: the count goes 1, 2, 3 in frames 2, 4 and 7
        // and keeps its value in between. Frame 8 does not hold, so there is no second firing.
        world->counter = (frame == 2 || frame == 4 || frame == 7) ? 1 : 0;
    });
    EXPECT_EQ(frames, std::vector<int>{7});
    EXPECT_EQ(tracking->FindEvent("Third")->CurrentTriggerCount(), 3);
}

// Lonely fires with nobody to hear it, and Gone, used before the first frame, is removed with
// nobody to tell. Heard is registered after both, so its three firings show that the update got
// past them each time.
TEST_F(TrackingTest, AnEventOfAClassNobodyListensToIsNoError) {
    tracking->LoadEventFromTemplate(Event("Lonely", "flag up", EventTriggerType::Always, 1, "Quests"));
    auto used = tracking->LoadEventFromTemplate(Event("Gone", "flag up", EventTriggerType::Single, 1, "Quests"));
    tracking->LoadEventFromTemplate(Event("Heard", "flag up"));
    world->flags["up"] = true;
    used->Use();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_NO_THROW(tracking->UpdateFrame(0.016F));
    }
    EXPECT_EQ(fired, (std::vector<std::string>{"Heard", "Heard", "Heard"}));
    EXPECT_EQ(tracking->FindEvent("Gone"), nullptr);
}

TEST_F(TrackingTest, AFailingListenerDoesNotStopTheOthersNorTheOtherEvents) {
    // Stands between the fixture's listener and the one added next, so late shows that delivery
    // goes on after the exception, and B shows that the next event is still checked.
    tracking->AddListener("Tutorial", [](const std::string&) { throw std::runtime_error("boom"); },
                          {});
    std::vector<std::string> late;
    tracking->AddListener("Tutorial", [&](const std::string& id) { late.push_back(id); }, {});
    tracking->LoadEventFromTemplate(Event("A", "flag up", EventTriggerType::Always));
    tracking->LoadEventFromTemplate(Event("B", "flag up", EventTriggerType::Always));
    world->flags["up"] = true;
    tracking->UpdateFrame(0.016F);
    EXPECT_EQ(fired, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(late, (std::vector<std::string>{"A", "B"}));
}

TEST_F(TrackingTest, RegistrationRefusesDuplicatesBadConditionsAndAnUnarmedSystem) {
    tracking->LoadEventFromTemplate(Event("Same", "flag a"));
    // The condition differs, so it is the id alone that makes a duplicate.
    EXPECT_THROW(tracking->LoadEventFromTemplate(Event("Same", "flag b")), std::invalid_argument);
    EXPECT_THROW(tracking->LoadEventFromTemplate(Event("Bad", "flag a &")), ConditionError);
    // The condition is compiled as part of loading, and a failure there leaves no event behind
    // under its id.
    EXPECT_EQ(tracking->FindEvent("Bad"), nullptr);
    auto unarmed = GameEventTrackingSystem::Create();
    EXPECT_THROW(unarmed->LoadEventFromTemplate(Event("X", "flag a")), std::invalid_argument);
    EXPECT_THROW(unarmed->ArmForEventLoad(EventLoadSettings("Nowhere", "No.Such.Set")),
                 std::invalid_argument);
}

TEST_F(TrackingTest, ListenersAreRemovedByTokenAndDomainsResetTheirEvents) {
    std::vector<std::string> extra;
    const auto token = tracking->AddListener(
        "Tutorial", [&](const std::string& id) { extra.push_back(id); }, {});
    // The token takes out only this listener; the fixture's own, on the same class, stays.
    tracking->RemoveListener("Tutorial", token);
    // A class that never had a listener is an error here, even with a token that was once valid.
    EXPECT_THROW(tracking->RemoveListener("Nobody", token), std::out_of_range);
    tracking->LoadEventFromTemplate(Event("D", "flag a", EventTriggerType::Always));
    world->flags["a"] = true;
    tracking->UpdateFrame(0.016F);
    EXPECT_TRUE(extra.empty());
    // Taken as a base line, so the test does not depend on resets that registering or firing may
    // have caused.
    const int resets = world->resets;
    // With true the events of the domain are left alone; false resets them. Event puts every event
    // into the domain Level, and D has a single flag query, hence one more reset.
    tracking->UpdateDomainState("Level", true);
    EXPECT_EQ(world->resets, resets);
    tracking->UpdateDomainState("Level", false);
    EXPECT_EQ(world->resets, resets + 1);
}

TEST_F(TrackingTest, AnEventsProgressTextKeepsItsCount) {
    auto event =
        tracking->LoadEventFromTemplate(Event("P", "flag a | flag b", EventTriggerType::Multiple, 4));
    world->flags["a"] = true;
    tracking->UpdateFrame(0.016F);
    tracking->UpdateFrame(0.016F);
    // The count comes first, then "~", then the text of the condition tree. Both frames held
    // through flag a, so the count is 2 of the 4 needed.
    EXPECT_EQ(event->Serialize(), "'[TriggerCount:2]~([Flag]|[Flag])");
    EXPECT_FLOAT_EQ(event->CompletionPercentage(), 0.75F);
    // A surplus bracket after the count does no harm: 1 is read.
    event->Deserialize("'[TriggerCount:1]]~([Flag]|[Flag])");
    EXPECT_EQ(event->CurrentTriggerCount(), 1);
    // A count that is no number is read as 0 and does not throw, and the part for the tree may be
    // absent.
    event->SetPersistingEventData("'[TriggerCount:x]");
    EXPECT_EQ(event->CurrentTriggerCount(), 0);
}

}  // namespace
