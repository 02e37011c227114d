// The widget back ends: the no-ads widget follows the purchase and the level reached, and the
// item-edit widget's status follows the feature's switches and names the section that
// unlocks it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Metagame/Bookstore/BookstoreParameters.h"
#include "game/Metagame/Bookstore/BookstoreSystem.h"
#include "game/Metagame/Widgets/MetaItemEditStatus.h"
#include "game/Metagame/Widgets/MetaItemEditWidgetBackend.h"
#include "game/Metagame/Widgets/NoAdsWidgetBackend.h"

namespace {

using namespace korvel::Plovets::Metagame;

// Recording doubles replace the widget system, the store and the edit view, so each test can drive
// a back end through its callbacks and read what it asked for. The no-ads back end reacts to store
// notices and to level results sent through the static gameplay events; the item-edit one reacts
// to game-flow states once a view is registered. Widget calls land in one ordered list as text
// such as "create NoAds right", so a single comparison checks their order, their bar and that no
// extra call was made.
class RecordingWidgets final : public IWidgetSystem {
public:
    void CreateWidget(WidgetType type, WidgetTarget target,
                      IWidgetUIEndpoint::WidgetCreated callback) override {
        calls.push_back("create " + WidgetTypeName(type) + Bar(target));
        // Answers inside the same call with a default handle, so a back end has its widget before
        // CreateWidget returns and no test needs to wait.
        if (callback)
            callback(WidgetHandle());
    }
    void HideWidget(WidgetType type, WidgetTarget target) override {
        calls.push_back("hide " + WidgetTypeName(type) + Bar(target));
    }
    static std::string Bar(WidgetTarget target) {
        return target == WidgetTarget::RightBar ? " right" : " left";
    }
    std::vector<std::string> calls;
};

class NoAdsStore final : public korvel::Commons::IapSystem::IIAPSystem {
public:
    bool IsNoAdsEnabled() const override { return owned; }
    bool owned = false;
};

TEST(NoAdsWidgetBackendTest, ShowsUnlessOwnedAndHidesAfterALevelTooEarlyForBanners) {
    auto widgets = std::make_shared<RecordingWidgets>();
    auto store = std::make_shared<NoAdsStore>();
    korvel::Plovets::Monetization::BannerAdRule::Settings banner;
    // The limit counts levels from 1, levelIndex from 0: index 2 is level 3, below 5, and hides
    // the widget; index 4 is level 5, the first allowed, and brings it back.
    banner.minLevelAllowedToDisplayAd = 5;
    NoAdsWidgetBackend backend(widgets, store, banner, true);
    backend.OnIAPSystemInitialized(true);
    korvel::Plovets::CoreGameplay::LevelParameters third;
    third.levelIndex = 2;
    korvel::Plovets::CoreGameplay::GameplayEvents::TriggerLevelResulted(third, {true, 0.0f});
    third.levelIndex = 4;
    korvel::Plovets::CoreGameplay::GameplayEvents::TriggerLevelResulted(third, {true, 0.0f});
    // Ownership is set before the notice, so a back end that asks the store during the call finds
    // no-ads owned.
    store->owned = true;
    backend.OnIAPProductPurchased("no_ads");
    EXPECT_EQ(widgets->calls, (std::vector<std::string>{"create NoAds right", "hide NoAds right",
                                                        "create NoAds right", "hide NoAds right"}));
}

class RecordingEditView final : public IMetaItemEditView {
public:
    void SetWidget(WidgetHandle) override { ++widgets; }
    // Keeps just the latest status; null means none has arrived.
    void SetStatus(std::shared_ptr<const WidgetStatus> status) override { last = std::move(status); }
    int widgets = 0;
    std::shared_ptr<const WidgetStatus> last;
};

// Availability outranks debugging: with the feature off, debugging on still gives NotAvailable.
// With it on, debugging gives Enabled with no section completed; without debugging the status is
// Disabled, as the empty weak_ptr offers no bookstore to report a completed section.
TEST(MetaItemEditWidgetBackendTest, TheStatusFollowsTheFeatureSwitchesEachTimeTheBookstoreLoads) {
    using korvel::Plovets::Gameflow::GameFlowState;
    const struct {
        bool available;
        bool debugging;
        const char* expected;
    } cases[] = {{false, true, "NotAvailable"}, {true, true, "Enabled"}, {true, false, "Disabled"}};
    for (const auto& c : cases) {
        auto widgets = std::make_shared<RecordingWidgets>();
        MetaItemEditSettings settings;
        settings.IsMetaItemEditAvailable = c.available;
        settings.IsDebugging = c.debugging;
        settings.SectionToCompleteForEditToActivate = "Section_3";
        auto backend = std::make_shared<MetaItemEditWidgetBackend>(widgets, std::weak_ptr<BookstoreSystem>(),
                                                                   settings);
        auto view = std::make_shared<RecordingEditView>();
        // The view must be known before MetaLoaded creates the widget. LoadingCore then hides it,
        // and the view has still been handed a widget exactly once.
        backend->RegisterView(view);
        backend->OnGameFlowStateChanged(GameFlowState::MetaLoaded);
        backend->OnGameFlowStateChanged(GameFlowState::LoadingCore);
        EXPECT_EQ(widgets->calls, (std::vector<std::string>{"create MetaItemEdit left",
                                                            "hide MetaItemEdit left"}));
        EXPECT_EQ(view->widgets, 1);
        // The status is told apart by its type, hence the casts; a null or unexpected one becomes
        // "other" and fails the comparison without a crash.
        const char* name = dynamic_cast<const MetaItemEditStatus::NotAvailable*>(view->last.get())
                               ? "NotAvailable"
                           : dynamic_cast<const MetaItemEditStatus::Enabled*>(view->last.get())
                               ? "Enabled"
                           : dynamic_cast<const MetaItemEditStatus::Disabled*>(view->last.get())
                               ? "Disabled"
                               : "other";
        EXPECT_STREQ(name, c.expected);
    }
}

TEST(MetaItemEditWidgetBackendTest, NamesTheUnlockingSectionAsTheBookstoreShowsIt) {
    auto parameters = std::make_shared<BookstoreParameters>();
    parameters->Sections = std::make_shared<SectionDataHolder>();
    const std::pair<const char*, const char*> sections[] = {{"Section_1", "The Front Room"},
                                                            {"Section_2", ""}};
    for (const auto& [id, shown] : sections) {
        auto section = std::make_shared<PlovetsMetaSection>();
        section->name = id;
        section->displayName = shown;
        parameters->Sections->All.push_back(section);
    }
    // Built after its sections are filled in, and held here through the loop because the back end
    // takes the bookstore as a weak_ptr.
    auto bookstore = std::make_shared<BookstoreSystem>(parameters);
    const struct {
        const char* section;
        const char* expected;
    } cases[] = {{"Section_1", "The Front Room"},
                 {"Section_2", "Section_2"},   // no shown name: its id
                 {"Section_9", "Section_9"}};  // not a section of this bookstore
    for (const auto& c : cases) {
        MetaItemEditSettings settings;
        settings.IsMetaItemEditAvailable = true;
        settings.SectionToCompleteForEditToActivate = c.section;
        MetaItemEditWidgetBackend backend(std::make_shared<RecordingWidgets>(), bookstore,
                                          settings);
        EXPECT_EQ(backend.SectionToCompleteName(), c.expected);
    }
}

}  // namespace
