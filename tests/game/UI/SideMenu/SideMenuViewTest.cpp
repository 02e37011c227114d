// A side bar over the real UI framework: widget requests made while it is closed wait for it
// to open, a hide cancels a waiting creation, an open that fails keeps what waits, and a
// level start tells the widget views before the bar closes, and the bar follows the
// navigation bar's active tab (open on home only). The widget registry keeps
// requests for a bar whose UI is not built yet.
#include "game/UI/Views/SideMenu/SideMenuView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/UI/Views/SideMenu/SideMenuPanel.h"
#include "tests/commons/sorbel/SorbelFixture.h"

namespace {

using namespace korvel::Plovets::UI::Views::SideMenu;
using korvel::Plovets::Metagame::IWidget;
using korvel::Plovets::Metagame::WidgetHandle;
using korvel::Plovets::Metagame::WidgetStatus;
using korvel::Plovets::Metagame::WidgetSystem;
using korvel::Plovets::Metagame::WidgetTarget;
using korvel::Plovets::Metagame::WidgetType;
using korvel::Plovets::UI::Navigation::NavigationPanelType;

// Drives a SideMenuView over a UI root whose one added element builds a panel from two widget
// prefabs. Requests reach the view through the WidgetSystem or by direct calls, and results come
// back through callbacks. Those callbacks and the recording widget view write to one shared log,
// so a single vector comparison checks what happened and in which order. Making the view already
// logs "setup", which is why expected logs start with it. The root must be initialized before an
// open can succeed, but the view may be made earlier.
class TestWidget final : public engine::Component, public IWidget {
public:
    void Show() override { gameObject().SetActive(true); }
    void Hide() override { gameObject().SetActive(false); }
    void SetStatus(std::shared_ptr<const WidgetStatus>) override {}
    WidgetType Type() const override { return type; }
    WidgetType type = WidgetType::PiggyBank;
};

// Writes into the fixture's log by reference, so its lines interleave with those of the Note
// callbacks in the order they happened.
class RecordingWidgetView final : public IWidgetView {
public:
    explicit RecordingWidgetView(std::vector<std::string>& log) : log_(log) {}
    void Setup(korvel::Commons::Sorbel::Sorbel&) override { log_.push_back("setup"); }
    void HandleLevelStart() override { log_.push_back("level start"); }

private:
    std::vector<std::string>& log_;
};

class SideMenuViewTest : public korvel::Commons::Sorbel::testing::SorbelFixture {
protected:
    // Adds one element to the fixture's own settings. Its Name must equal the panel id that Bar()
    // passes to the view, or the open would not find it.
    korvel::Commons::Sorbel::UiSettings BarSettings() {
        auto settings = Settings();
        korvel::Commons::Sorbel::UiElementTemplate bar;
        bar.Name = "RightSideMenuPanel";
        bar.DefaultLayer = "Screens";
        bar.Template = "SideMenuPanel";
        bar.Build = [](engine::GameObject& object) -> korvel::Commons::Sorbel::UiElement& {
            object.AddComponent<engine::CanvasGroup>();
            auto& panel = object.AddComponent<SideMenuPanel>();
            // Only these two types get a prefab, and they are the only ones the tests ask the bar
            // to create.
            for (auto type : {WidgetType::PiggyBank, WidgetType::IdleCoinGenerator}) {
                // The type is captured by value because the prefab is stored in the panel and can
                // run after this loop variable is gone.
                panel.prefabs.push_back({type, [type](engine::Transform& parent) {
                                             auto& widget = engine::UiFactory::CreateRect(
                                                                "Widget", parent)
                                                                .gameObject()
                                                                .AddComponent<TestWidget>();
                                             // TestWidget starts as PiggyBank, so without this
                                             // line the coin generator's widget would report the
                                             // wrong type.
                                             widget.type = type;
                                             return WidgetHandle(&widget);
                                         }});
            }
            return panel;
        };
        settings.Elements.push_back(bar);
        return settings;
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test body still
    // runs on.
    void InitializeBar() { ASSERT_TRUE(root.Initialize(BarSettings()).IsSuccess()); }
    // Call it once per test: creating the view also registers it with widgets for RightBar, and
    // the registry refuses a second endpoint there.
    std::shared_ptr<SideMenuView> Bar() {
        return SideMenuView::Create(root, WidgetTarget::RightBar,
                                    {std::make_shared<RecordingWidgetView>(log)},
                                    "RightSideMenuPanel", widgets);
    }
    // Records each callback's widget type, or "none".
    korvel::Plovets::Metagame::IWidgetUIEndpoint::WidgetCreated Note(const std::string& name) {
        // The log line holds the given name and whether the handle was set, for example "piggy got
        // a widget". The name is copied because the callback may wait in the view until a later
        // open.
        return [this, name](WidgetHandle widget) {
            log.push_back(name + (widget ? " got a widget" : " got none"));
        };
    }

    // Declared before widgets and so destroyed after it, which keeps the log alive while the
    // registry goes away.
    std::vector<std::string> log;
    std::shared_ptr<WidgetSystem> widgets = WidgetSystem::Create();
};

TEST_F(SideMenuViewTest, AWidgetAskedForWhileClosedShowsWhenTheBarOpens) {
    InitializeBar();
    auto bar = Bar();
    widgets->CreateWidget(WidgetType::PiggyBank, WidgetTarget::RightBar, Note("piggy"));
    // A second request for a type that already waits adds nothing: the count stays at 1, and the
    // open below answers only the first callback.
    widgets->CreateWidget(WidgetType::PiggyBank, WidgetTarget::RightBar, Note("second piggy"));
    EXPECT_EQ(bar->PendingCreations(), 1u);
    EXPECT_EQ(log, std::vector<std::string>{"setup"});
    bar->OpenSideMenuPanel();
    ASSERT_TRUE(bar->IsOpen());
    EXPECT_EQ(log, (std::vector<std::string>{"setup", "piggy got a widget"}));
    EXPECT_EQ(bar->PendingCreations(), 0u);
    // Open: a request is answered at once, with the same button.
    widgets->CreateWidget(WidgetType::PiggyBank, WidgetTarget::RightBar, Note("again"));
    EXPECT_EQ(log.back(), "again got a widget");
    EXPECT_EQ(engine::Object::FindObjectsOfType<TestWidget>().size(), 1u);
}

TEST_F(SideMenuViewTest, AHideWhileClosedCancelsAWaitingCreationAndOtherwiseWaits) {
    InitializeBar();
    auto bar = Bar();
    bar->CreateWidget(WidgetType::PiggyBank, Note("piggy"));
    // Cancelling drops the request without calling its callback, not even with an empty handle;
    // otherwise "piggy got none" would stand in the log below.
    bar->HideWidget(WidgetType::PiggyBank);
    bar->CreateWidget(WidgetType::IdleCoinGenerator, Note("register"));
    bar->OpenSideMenuPanel();
    EXPECT_EQ(log, (std::vector<std::string>{"setup", "register got a widget"}));
    // The pointer is kept across the close and reopen below, so the test relies on the panel
    // object surviving a close.
    auto* panel = engine::Object::FindObjectOfType<SideMenuPanel>();
    ASSERT_NE(panel, nullptr);
    bar->CloseSideMenuPanel();
    // No creation waits for this type any more, so the hide itself is held back and applied by the
    // next open.
    bar->HideWidget(WidgetType::IdleCoinGenerator);
    bar->OpenSideMenuPanel();
    auto shown = panel->Widget(WidgetType::IdleCoinGenerator);
    ASSERT_TRUE(shown);
    // The widget still exists after the hide and is only inactive. activeSelf reads the widget's
    // own flag, so the state of its parents does not matter.
    EXPECT_FALSE(dynamic_cast<TestWidget*>(shown.Get())->gameObject().activeSelf());
}

TEST_F(SideMenuViewTest, AFailedOpenKeepsTheWaitingCreationsForTheNextOpen) {
    // The view is made on a root that is not initialized yet, which creation accepts; only the
    // open needs the framework.
    auto bar = Bar();
    widgets->CreateWidget(WidgetType::PiggyBank, WidgetTarget::RightBar, Note("piggy"));
    // The framework is not set up yet: the open fails.
    bar->OpenSideMenuPanel();
    EXPECT_FALSE(bar->IsOpen());
    EXPECT_EQ(bar->PendingCreations(), 1u);
    EXPECT_EQ(log, std::vector<std::string>{"setup"});
    InitializeBar();
    // The same view retries on the same root, and the request kept from before the failure is
    // answered now.
    bar->OpenSideMenuPanel();
    EXPECT_EQ(log, (std::vector<std::string>{"setup", "piggy got a widget"}));
}

TEST_F(SideMenuViewTest, ALevelStartTellsTheWidgetViewsThenClosesTheBar) {
    InitializeBar();
    auto bar = Bar();
    bar->OnNavigationPanelTypeChanged(NavigationPanelType::Home);
    ASSERT_TRUE(bar->IsOpen());
    bar->LevelStarted();
    EXPECT_EQ(log, (std::vector<std::string>{"setup", "level start"}));
    EXPECT_FALSE(bar->IsOpen());
    // Returning to the main menu opens the bar again by itself, with no new tab change.
    bar->OnReturnedToMainMenu({});
    EXPECT_TRUE(bar->IsOpen());
    bar->OnNavigationPanelTypeChanged(NavigationPanelType::Shop);
    EXPECT_FALSE(bar->IsOpen());
}

TEST_F(SideMenuViewTest, TheBarFollowsTheActiveTabWithoutTellingTheWidgetsALevelStarted) {
    InitializeBar();
    auto bar = Bar();
    engine::Event<NavigationPanelType> activePanelChanged;
    bar->FollowNavigation(activePanelChanged);
    // The steps include moves between two closed tabs, such as Settings to Events, where the bar
    // must simply stay closed, and two returns to Home that must open it again.
    const struct {
        NavigationPanelType tab;
        bool open;
    } steps[] = {{NavigationPanelType::Home, true},     {NavigationPanelType::Settings, false},
                 {NavigationPanelType::Events, false},  {NavigationPanelType::Home, true},
                 {NavigationPanelType::Shop, false},    {NavigationPanelType::BookQuests, false},
                 {NavigationPanelType::Home, true}};
    for (const auto& step : steps) {
        // The view reacts inside Raise: IsOpen is read on the next line without stepping any
        // frames.
        activePanelChanged.Raise(step.tab);
        EXPECT_EQ(bar->IsOpen(), step.open) << static_cast<int>(step.tab);
    }
    EXPECT_EQ(log, std::vector<std::string>{"setup"}) << "a tab switch is no level start";
    // A view that is gone no longer hears the bar.
    bar.reset();
    // No expectation follows; the test passes if this raise returns normally after the view was
    // released.
    activePanelChanged.Raise(NavigationPanelType::Shop);
}

TEST_F(SideMenuViewTest, TheRegistryKeepsRequestsForABarNotBuiltYetAndRefusesASecondBar) {
    InitializeBar();
    // No endpoint exists for the right bar at this point. The registry holds the request and hands
    // it over when Bar() registers the view, so one creation waits before any open.
    widgets->CreateWidget(WidgetType::PiggyBank, WidgetTarget::RightBar, Note("early"));
    auto bar = Bar();
    EXPECT_EQ(bar->PendingCreations(), 1u);
    bar->OpenSideMenuPanel();
    EXPECT_EQ(log.back(), "early got a widget");
    // The target is already taken, and even passing the very same view again throws.
    EXPECT_THROW(widgets->SetUIEndpoint(WidgetTarget::RightBar, bar), std::logic_error);
    // No back end was added for NoAds, so the lookup throws instead of returning something empty.
    // The cast discards the unused result.
    EXPECT_THROW((void)widgets->GetBackEnd(WidgetType::NoAds), std::out_of_range);
}

}  // namespace
