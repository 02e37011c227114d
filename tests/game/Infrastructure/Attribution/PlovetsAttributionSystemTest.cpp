// The game's attribution forwarder: which reports send an attribution event,
// and that every report still reaches the analytics (or, on a developer's
// test device, that a purchase reaches neither).
#include "game/Infrastructure/Attribution/PlovetsAttributionSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Infrastructure/Analytic/PlovetsAnalyticTracker.h"
#include "tests/game/support/TempFolder.h"

namespace korvel::Plovets::Infrastructure::Attribution {
namespace {

namespace A = korvel::Commons::Monetization::Attribution;

class RecordingSdk final : public A::IAttributionSdk {
public:
    explicit RecordingSdk(std::vector<std::string>& lines) : lines_(lines) {}
    void SetEnabled(bool) override {}
    void TrackEvent(const A::AttributionEvent& e) override {
        // Flattens an event into one comparable line, with the parameters in the order the
        // container yields them. The expected strings therefore fix that order too, as in
        // "iap_id=coins_s currency=USD revenue=1.99".
        std::string line = e.name + " " + e.token;
        for (const auto& [key, value] : e.callbackParameters)
            line += " " + key + "=" + value;
        lines_.push_back(line);
    }
    void TrackAdRevenue(const A::AttributionAdRevenue&) override {}
    void SetPushToken(const std::string&) override {}

private:
    // A reference into the rig, because the service takes ownership of the SDK and the test could
    // not read a list kept inside it.
    std::vector<std::string>& lines_;
};

class RecordingFanOut final : public korvel::Commons::Analytics::IAnalyticsTracker {
public:
    // Both overloads keep the id alone, so these tests prove that an event arrived but not what
    // parameters it carried.
    void LogEvent(const std::string& id, std::uint16_t) override { names.push_back(id); }
    void LogEvent(const std::string& id, std::uint16_t,
                  const std::vector<korvel::Commons::Analytics::AnalyticsParameter>&) override {
        names.push_back(id);
    }
    std::vector<std::string> names;
};

class RecordingMeta final : public Analytic::Interfaces::IBlueprintAnalyticsProvider {
public:
    void SectionUnlocked(const std::string& id) override { calls.push_back("unlocked " + id); }
    void SectionCompleted(const std::string& id) override { calls.push_back("completed " + id); }
    // Records the slot only; the other two arguments are not checked by any case here.
    void ItemPlaced(const std::string& slot, const std::string&, const std::string&) override {
        calls.push_back("placed " + slot);
    }
    void ItemEdited(const std::string& slot, const std::string&, const std::string&) override {
        calls.push_back("edited " + slot);
    }
    std::vector<std::string> calls;
};

class Device final : public IDeveloperSystem {
public:
    bool IsTestDevice() const override { return test; }
    // Set by the rig before the system is created.
    bool test = false;
};

// One complete attribution setup. The SDK factory captures this, so a rig has to stay where it was
// built and must not be copied or moved.
struct Rig {
    explicit Rig(bool withService = true, bool testDevice = false) : store(folder.Path()) {
        device->test = testDevice;
        tracker = Analytic::PlovetsAnalyticTracker::Create(
            std::make_shared<Analytic::PlovetsAnalyticSystemParameters>(), store);
        tracker->Initialize(fanOut, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // Drops whatever Initialize logged, so the list holds only what the report under test
        // produces.
        fanOut->names.clear();
        // The last entry carries the product id "coins_s", which makes that product a listed type.
        // A purchase of it is still sent under IAP_PURCHASED with t34, not with c0. "gems_l" has
        // no entry, and neither has the group assignment event, so those cases expect no
        // attribution line.
        registry->entries = {{PlovetsAttributionEvents::LEVEL_COMPLETED, "t33", false, ""},
                             {PlovetsAttributionEvents::IAP_PURCHASED, "t34", false, ""},
                             {PlovetsAttributionEvents::SECTION_COMPLETED, "t35", false, ""},
                             {PlovetsAttributionEvents::TESTGROUP_CHANGED, "t37", false, ""},
                             {PlovetsAttributionEvents::IAP_coin_0_plovets, "c0", true, "coins_s"}};
        // Without this block the system is created with a null service, and reports must still
        // reach the analytics.
        if (withService) {
            service = std::make_shared<A::AttributionSupportSystem>(
                [this](const std::string&) { return std::make_unique<RecordingSdk>(sent); },
                [] { return true; });
            service->Init(nullptr);
        }
        system = PlovetsAttributionSystem::Create(service, registry, tracker, meta, device);
    }

    // Declaration order matters from here on: store is built from folder's path, and the recorders
    // must exist before the constructor body passes them on. Members are destroyed in reverse, so
    // sent also outlives the rig's hold on the service that writes to it.
    game_test::TempFolder folder;
    korvel::Commons::Persistence store;
    std::vector<std::string> sent;
    std::shared_ptr<RecordingFanOut> fanOut = std::make_shared<RecordingFanOut>();
    std::shared_ptr<RecordingMeta> meta = std::make_shared<RecordingMeta>();
    std::shared_ptr<Device> device = std::make_shared<Device>();
    std::shared_ptr<PlovetsAttributionEventRegistry> registry =
        std::make_shared<PlovetsAttributionEventRegistry>();
    std::shared_ptr<Analytic::PlovetsAnalyticTracker> tracker;
    std::shared_ptr<A::AttributionSupportSystem> service;
    std::shared_ptr<PlovetsAttributionSystem> system;
};

// Reports a level through the static gameplay event instead of a method call, so it reaches the
// system only if the system subscribed itself. The index is zero-based while the event sent is
// one-based: index 11 is expected as level_number=12.
void LevelEnds(int index, bool success) {
    CoreGameplay::LevelParameters level;
    level.levelIndex = index;
    CoreGameplay::GameplayEvents::OnLevelResulted.Raise(level, {success, 0.0f});
}

TEST(PlovetsAttributionSystemTest, EachReportSendsItsEventAndReachesTheAnalytics) {
    // The three trailing lists are the expected attribution lines, analytics ids and provider
    // calls, in that order. An empty list is a real expectation: that destination must stay
    // silent.
    const struct {
        const char* name;
        bool withService;
        bool testDevice;
        std::function<void(PlovetsAttributionSystem&)> report;
        std::vector<std::string> attribution;
        std::vector<std::string> analytics;
        std::vector<std::string> meta;
    } cases[] = {
        {"a won level", true, false, [](auto&) { LevelEnds(11, true); },
         {"LEVEL_COMPLETED t33 level_number=12"}, {}, {}},
        {"a lost level", true, false, [](auto&) { LevelEnds(11, false); }, {}, {}, {}},
        {"a purchase of a listed type", true, false,
         [](auto& s) { s.IAPProductPurchaseResulted("coins_s", 1.99, true); },
         {"IAP_PURCHASED t34 iap_id=coins_s currency=USD revenue=1.99"}, {"IAP_PURCHASED"}, {}},
        {"a purchase of an unlisted type", true, false,
         [](auto& s) { s.IAPProductPurchaseResulted("gems_l", 4.99, true); }, {},
         {"IAP_PURCHASED"}, {}},
        {"a failed purchase", true, false,
         [](auto& s) { s.IAPProductPurchaseResulted("coins_s", 1.99, false); }, {}, {}, {}},
        {"a purchase on a test device", true, true,
         [](auto& s) { s.IAPProductPurchaseResulted("coins_s", 1.99, true); }, {}, {}, {}},
        {"a purchase without the service", false, false,
         [](auto& s) { s.IAPProductPurchaseResulted("coins_s", 1.99, true); }, {},
         {"IAP_PURCHASED"}, {}},
        {"a completed section", true, false, [](auto& s) { s.SectionCompleted("s2"); },
         {"SECTION_COMPLETED t35 section_id=s2"}, {}, {"completed s2"}},
        {"a placed item", true, false, [](auto& s) { s.ItemPlaced("slot", "item", "look"); }, {},
         {}, {"placed slot"}},
        {"a changed group", true, false, [](auto& s) { s.ABTestGroudChangedFrom("A", "B"); },
         {"TESTGROUP_CHANGED t37 old_group_name=A new_group_name=B"}, {}, {}},
        {"a group without a token", true, false, [](auto& s) { s.ABTestGroupAssignedTo("A"); },
         {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case keeps records apart, and the previous one is gone before the
        // next level event is raised, so it cannot answer that event as well.
        Rig rig(c.withService, c.testDevice);
        c.report(*rig.system);
        EXPECT_EQ(rig.sent, c.attribution);
        EXPECT_EQ(rig.fanOut->names, c.analytics);
        EXPECT_EQ(rig.meta->calls, c.meta);
    }
}

TEST(PlovetsAttributionSystemTest, AMisconfiguredRegistryKeepsNoReportFromTheAnalytics) {
    Rig rig;
    // Gives IAP_PURCHASED a second entry, which makes its token ambiguous. The system already
    // exists at this point and shares the registry, so the case depends on the entries being read
    // no earlier than the first report.
    rig.registry->entries.push_back({PlovetsAttributionEvents::IAP_PURCHASED, "again", false, ""});
    for (int attempt = 0; attempt < 2; ++attempt)
        rig.system->IAPProductPurchaseResulted("coins_s", 1.99, true);
    // Neither attempt may send an attribution line, yet both must be logged: the second round
    // shows that the first failure does not swallow later reports.
    EXPECT_TRUE(rig.sent.empty());
    EXPECT_EQ(rig.fanOut->names, (std::vector<std::string>{"IAP_PURCHASED", "IAP_PURCHASED"}));
}

}  // namespace
}  // namespace korvel::Plovets::Infrastructure::Attribution
