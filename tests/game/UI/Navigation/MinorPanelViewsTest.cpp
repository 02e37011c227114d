// The main menu's small presenters over the framework's test settings: each opens its panel
// only when it is not open and closes it only when it is, logs a failed open or close with its
// own words and the framework's message, the events tab closes its daily levels first and
// opens them from its button with the button's feedback, and the input blocker takes its look
// from the flags it was last opened with.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/UI/Navigation/BookQuestsView.h"
#include "game/UI/Navigation/EventsView.h"
#include "game/UI/Navigation/QuestIndicators.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/Views/Blockers/InputBlockerView.h"
#include "game/UI/Views/Blockers/LevelLoadingScreen.h"
#include "game/UI/Views/Blockers/LevelLoadingView.h"
#include "tests/commons/sorbel/SorbelFixture.h"
#include "tests/engine/support/EngineFixture.h"

namespace korvel::Plovets::UI {
namespace {

namespace Sorbel = korvel::Commons::Sorbel;
namespace Names = UIElementNames;
using Views::Blockers::InputBlockerPanel;

// Hears what the presenters ask of the framework, in order.
class OrderListener final : public Sorbel::IUiEventListener {
public:
    void OnElementOpening(const std::string& id) override { lines.push_back("open:" + id); }
    void OnElementClosing(const std::string& id) override { lines.push_back("close:" + id); }
    void OnSubElementEvent(const std::string& parent, const std::string& element,
                           const std::string& type) override {
        // Parent, element and type are joined by slashes, so a button press in the events panel
        // reads "press:EventsPanel/OnOpenDailyLevelsPanelCommand/generic_button_press" and tests
        // can compare whole sequences as plain strings.
        lines.push_back("press:" + parent + "/" + element + "/" + type);
    }
    std::vector<std::string> lines;
};

// Tests that work on the framework call Build first, which starts root and attaches the listener;
// the quest rows test needs neither and skips it.
class MinorPanelViewsTest : public Sorbel::testing::SorbelFixture {
protected:
    // A template that builds the element the game builds, without its looks.
    template <class TElement>
    Sorbel::UiElementTemplate Real(const std::string& name, const std::string& layer,
                                   std::function<void(engine::GameObject&, TElement&)> extra = {}) {
        // Panel supplies the ordinary test template under this name and layer; only its Build step
        // is replaced, so that the object carries the real TElement.
        Sorbel::UiElementTemplate t = Panel(name, layer);
        // The lambda takes extra by copy because the template outlives this call and runs Build
        // later, when the parameter is gone.
        t.Build = [extra](engine::GameObject& object) -> Sorbel::UiElement& {
            object.AddComponent<engine::CanvasGroup>();
            auto& element = object.AddComponent<TElement>();
            // An empty std::function throws when called, so templates made without extra must skip
            // this step.
            if (extra)
                extra(object, element);
            return element;
        };
        return t;
    }
    // Without the panels in the UI every open fails.
    void Build(bool withPanels = true) {
        auto settings = Settings();
        // The blocker test reads both images through these pointers, so they are created and
        // assigned as part of building the panel.
        auto blockerParts = [](engine::GameObject& object, InputBlockerPanel& panel) {
            panel.loadingIndicator = &engine::UiFactory::CreateImage(
                                          "LoadingIndicator", object.transform(),
                                          engine::Vector2(10, 10), engine::Color::white())
                                          .gameObject();
            panel.backgroundImage = &engine::UiFactory::CreateImage(
                                         "Background", object.transform(), engine::Vector2(10, 10),
                                         engine::Color::white())
                                         .gameObject();
        };
        // These are the same five ids that kPresenters uses; a presenter added there needs a
        // template here, or its open fails in the tests that expect success.
        std::vector<Sorbel::UiElementTemplate> elements{
            Real<Navigation::EventsPanel>(Names::EventsPanel, "Screens"),
            Real<Navigation::DailyLevelsPanel>(Names::DailyLevelsPanel, "Screens"),
            Real<Navigation::BookQuestsPanel>(Names::BookQuestsPanel, "Screens"),
            Real<InputBlockerPanel>(Names::InputBlockerPanel, "Popups", blockerParts),
            Real<Views::Blockers::LevelLoadingScreen>(Names::LevelLoadingScreen, "Popups")};
        // The templates must be in the settings before Initialize receives them.
        if (withPanels)
            settings.Elements.insert(settings.Elements.end(), elements.begin(), elements.end());
        // ASSERT macros need a function returning void, and a failure here leaves Build alone, not
        // the test that called it.
        ASSERT_TRUE(root.Initialize(settings).IsSuccess());
        ASSERT_TRUE(root.SubscribeToUiEvents(listener).IsSuccess());
        // Whatever was heard during setup is dropped, so that the first lines a test sees come
        // from its own actions.
        listener->lines.clear();
    }
    // Counts the open elements under the id, which shows a duplicate panel where a plain active
    // check could not.
    int Instances(const char* id) const { return static_cast<int>(root.OpenElements(id).size()); }
    template <class T>
    T* Opened(const char* id) const {
        // Returns the first open element of that id, or null when none is open or when it is not a
        // T, hence the null checks in the tests.
        auto open = root.OpenElements(id);
        return open.empty() ? nullptr : dynamic_cast<T*>(open.front());
    }

    // Shared with the framework on subscription, while the fixture keeps its own pointer to read
    // and clear the lines.
    std::shared_ptr<OrderListener> listener = std::make_shared<OrderListener>();
};

// One presenter as the table sees it.
struct Presenter {
    const char* name;
    const char* id;
    const char* words;  // the start of every logged failure
    // Makes the presenter and returns its open and close.
    std::function<std::pair<std::function<void()>, std::function<void()>>(Sorbel::Sorbel&)> make;
    bool closeWhenClosedLogs;  // the events tab asks the framework even when closed
};

// Fits views that have OpenPanel and ClosePanel into the table; the two blockers name these calls
// differently and bring their own lambdas.
template <class TView>
std::pair<std::function<void()>, std::function<void()>> Tab(Sorbel::Sorbel& root) {
    // Both closures hold the same view, so it lives as long as either of them and the close acts
    // on the view that did the open.
    auto view = std::make_shared<TView>(root);
    return {[view] { view->OpenPanel(); }, [view] { view->ClosePanel(); }};
}

const Presenter kPresenters[] = {
    {"events", Names::EventsPanel, "Events Panel", &Tab<Navigation::EventsView>, true},
    {"daily levels", Names::DailyLevelsPanel, "Daily Levels Panel",
     &Tab<Navigation::DailyLevelsView>, false},
    {"book quests", Names::BookQuestsPanel, "Book Quests Panel", &Tab<Navigation::BookQuestsView>,
     false},
    {"input blocker", Names::InputBlockerPanel, "Input Blocker Panel",
     [](Sorbel::Sorbel& root) -> std::pair<std::function<void()>, std::function<void()>> {
         auto view = std::make_shared<Views::Blockers::InputBlockerView>(root);
         // The flags are fixed here because the table tests look at opening and closing only; the
         // look has its own test below.
         return {[view] { view->Open(true, false); }, [view] { view->Close(); }};
     },
     false},
    {"level loading", Names::LevelLoadingScreen, "Level Loading Panel",
     [](Sorbel::Sorbel& root) -> std::pair<std::function<void()>, std::function<void()>> {
         auto view = std::make_shared<Views::Blockers::LevelLoadingView>(root);
         return {[view] { view->Open(); }, [view] { view->Close(); }};
     },
     false},
};

// All presenters share one root, and each pass ends with its panel closed, so the next starts from
// a clean count.
TEST_F(MinorPanelViewsTest, EachViewOpensOnlyWhenClosedAndClosesOnlyWhenOpen) {
    Build();
    for (const auto& presenter : kPresenters) {
        SCOPED_TRACE(presenter.name);
        auto [open, close] = presenter.make(root);
        // A fresh capture for each presenter keeps one row's messages out of the next row's
        // checks.
        engine::testing::LogCapture log;
        open();
        open();
        EXPECT_TRUE(root.IsActive(presenter.id));
        EXPECT_EQ(Instances(presenter.id), 1) << "a second open keeps the one panel";
        close();
        EXPECT_FALSE(root.IsActive(presenter.id)) << "one close removes it";
        EXPECT_EQ(Instances(presenter.id), 0);
        // This has to come before the extra close below, which makes the events tab log a message
        // starting with these same words.
        EXPECT_FALSE(log.Contains(presenter.words)) << "nothing failed so far";
        close();
        // For the events row the expected text is "Events Panel did not close successfully. Error:
        // ElementId EventsPanel is not active. Cannot close."; for the other rows the same check
        // demands that no such message appears.
        EXPECT_EQ(log.Contains(std::string(presenter.words) +
                               " did not close successfully. Error: ElementId " + presenter.id +
                               " is not active. Cannot close."),
                  presenter.closeWhenClosedLogs);
    }
}

TEST_F(MinorPanelViewsTest, AFailedOpenIsLoggedWithTheViewsWordsAndTheFrameworksMessage) {
    Build(false);
    for (const auto& presenter : kPresenters) {
        SCOPED_TRACE(presenter.name);
        auto [open, close] = presenter.make(root);
        engine::testing::LogCapture log;
        open();
        EXPECT_FALSE(root.IsActive(presenter.id));
        const std::string prefix =
            std::string(presenter.words) + " did not open successfully. Error: ";
        int logged = 0;
        for (const auto& line : log.lines) {
            // Searching backwards from position 0 can match only at the very start, so this counts
            // messages that begin with the prefix, not ones that merely contain it.
            if (line.message.rfind(prefix, 0) == 0) {
                ++logged;
                EXPECT_GT(line.message.size(), prefix.size()) << "the framework's message follows";
            }
        }
        // One failed open must give exactly one message: zero means the error was swallowed, two
        // that it was reported twice.
        EXPECT_EQ(logged, 1);
    }
}

TEST_F(MinorPanelViewsTest, TheEventsButtonOpensTheDailyLevelsWhichCloseFirstWithTheTab) {
    Build();
    Navigation::EventsView events(root);
    events.OpenPanel();
    auto* panel = Opened<Navigation::EventsPanel>(Names::EventsPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->PanelProperty(), events.Property()) << "opened with its property";
    listener->lines.clear();
    // The command is called directly, without a pointer event. The whole list is compared, so the
    // press must be reported before the panel opens.
    panel->OpenDailyLevelsCommand();
    EXPECT_EQ(listener->lines,
              (std::vector<std::string>{
                  "press:EventsPanel/OnOpenDailyLevelsPanelCommand/generic_button_press",
                  "open:DailyLevelsPanel"}));

    // The daily levels' play button gives feedback and starts nothing.
    auto* daily = Opened<Navigation::DailyLevelsPanel>(Names::DailyLevelsPanel);
    ASSERT_NE(daily, nullptr);
    listener->lines.clear();
    // The single expected line also proves that Play neither opens nor closes an element.
    daily->PlayCommand();
    EXPECT_EQ(listener->lines,
              (std::vector<std::string>{
                  "press:DailyLevelsPanel/OnPlayDailyLevelsCommand/generic_button_press"}));

    // Closing the tab closes the daily levels before the events panel.
    listener->lines.clear();
    events.ClosePanel();
    EXPECT_EQ(listener->lines,
              (std::vector<std::string>{"close:DailyLevelsPanel", "close:EventsPanel"}));

    // The daily levels' close button closes them and leaves the tab open.
    events.OpenPanel();
    // Opened through the tab's own daily levels presenter this time, so no button press is
    // involved.
    events.DailyLevels().OpenPanel();
    // The earlier pointer belonged to the panel closed above, so the newly opened one must be
    // looked up again.
    daily = Opened<Navigation::DailyLevelsPanel>(Names::DailyLevelsPanel);
    ASSERT_NE(daily, nullptr);
    listener->lines.clear();
    daily->CloseCommand();
    EXPECT_EQ(listener->lines,
              (std::vector<std::string>{
                  "press:DailyLevelsPanel/OnCloseDailyLevelsPanelCommand/generic_button_press",
                  "close:DailyLevelsPanel"}));
    EXPECT_TRUE(root.IsActive(Names::EventsPanel));
}

TEST_F(MinorPanelViewsTest, TheBlockerTakesTheFlagsItWasOpenedWithUntilOpenedAgain) {
    Build();
    Views::Blockers::InputBlockerView blocker(root);
    // All four combinations of the two flags, so that neither part of the look can depend on the
    // wrong flag.
    const struct {
        bool indicator;
        bool transparent;
    } looks[] = {{true, true}, {false, false}, {true, false}, {false, true}};
    for (const auto& look : looks) {
        // The flags print as digits, so the third row is traced as "10": indicator on, not
        // transparent.
        SCOPED_TRACE(std::to_string(look.indicator) + std::to_string(look.transparent));
        blocker.Open(look.indicator, look.transparent);
        auto* panel = Opened<InputBlockerPanel>(Names::InputBlockerPanel);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->loadingIndicator->activeSelf(), look.indicator);
        // Transparent means the background image is switched off, hence the negation: for {true,
        // false} both images are active.
        EXPECT_EQ(panel->backgroundImage->activeSelf(), !look.transparent);
        // Asked again while open: the flags change, the look waits for the next open.
        blocker.Open(!look.indicator, !look.transparent);
        EXPECT_EQ(blocker.Property()->ShowLoadingIndicator, !look.indicator);
        EXPECT_EQ(panel->loadingIndicator->activeSelf(), look.indicator);
        EXPECT_EQ(Instances(Names::InputBlockerPanel), 1);
        // Without this close the next row's Open would find the panel still up and change only the
        // flags, leaving the old look in place.
        blocker.Close();
    }
}

TEST_F(MinorPanelViewsTest, TheQuestRowsWriteTheirTextsAndTheProgressFill) {
    auto& object = engine::GameObject::Create("Row");
    // Each text starts empty, so what the checks read can only have been written by Initialize.
    auto text = [&object](const char* name) {
        return &engine::UiFactory::CreateText(name, object.transform(), "", 10.0f,
                                               engine::Color::white());
    };
    auto& daily = object.AddComponent<Navigation::DailyLevelIndicator>();
    daily.dayText = text("Day");
    daily.descriptionText = text("Description");
    daily.Initialize(3, "Five words in a row");
    EXPECT_EQ(daily.dayText->text(), "3");
    EXPECT_EQ(daily.descriptionText->text(), "Five words in a row");

    auto& locked = object.AddComponent<Navigation::LockedBookQuestIndicator>();
    locked.descriptionText = text("Locked");
    locked.Initialize("Finish section 2");
    EXPECT_EQ(locked.descriptionText->text(), "Finish section 2");

    auto& unlocked = object.AddComponent<Navigation::UnlockedBookQuestIndicator>();
    unlocked.descriptionText = text("Quest");
    unlocked.progressText = text("Progress");
    // The row does not create its own parts here; the texts and the slider must be assigned before
    // Initialize writes to them.
    unlocked.progressFillSlider = &object.AddComponent<engine::Slider>();
    // The fill is done divided by total, so 1 of 4 gives 0.25. With a total of 0 it must be 0,
    // since a plain float 0/0 would be NaN and fail the comparison.
    const struct {
        int done, total;
        const char* shown;
        float fill;
    } cases[] = {{1, 4, "1/4", 0.25f}, {4, 4, "4/4", 1.0f}, {0, 0, "0/0", 0.0f}};
    // The same row is initialized again each time, so the last case also shows the fill going back
    // from 1 to 0.
    for (const auto& c : cases) {
        unlocked.Initialize("Read the atlas", c.done, c.total);
        EXPECT_EQ(unlocked.progressText->text(), c.shown);
        EXPECT_FLOAT_EQ(unlocked.progressFillSlider->value(), c.fill);
    }
    EXPECT_EQ(unlocked.descriptionText->text(), "Read the atlas");
}

}  // namespace
}  // namespace korvel::Plovets::UI
