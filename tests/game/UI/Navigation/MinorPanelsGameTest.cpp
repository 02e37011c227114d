// The main menu's small panels in the running game, headless, from the first scene and with
// real pointer events: the events tab opens its panel, whose button opens the daily levels,
// closed again by their own button; the book-quests tab opens its panel; the level-loading
// cover comes up while a level is being built and is gone once it plays; the settings panel
// shows the game's version.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/Settings/SettingsPanel.h"
#include "game/UI/Elements/VersionNumberText.h"
#include "game/UI/Navigation/BookQuestsPanel.h"
#include "game/UI/Navigation/DailyLevelsPanel.h"
#include "game/UI/Navigation/EventsPanel.h"
#include "game/UI/Navigation/NavigationBar.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Screens/HomeScreen.h"
#include "game/UI/Screens/LevelScreen.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/UiClick.h"
#include "tests/game/support/UiQuery.h"

namespace {

using korvel::Plovets::Init::GameSystems;
using State = korvel::Plovets::Gameflow::GameFlowState;
namespace Names = korvel::Plovets::UI::UIElementNames;
namespace Navigation = korvel::Plovets::UI::Navigation;
using game_test::InTheBookstore;
using game_test::LevelStarted;
using game_test::Open;
using game_test::Part;
using game_test::RunningUiMain;
using game_test::RunningUiRoot;

// Hears every element the framework opens and closes, in order.
class Opened final : public korvel::Commons::Sorbel::IUiEventListener {
public:
    void OnElementOpening(const std::string& id) override { lines.push_back("open:" + id); }
    void OnElementClosing(const std::string& id) override { lines.push_back("close:" + id); }
    void OnSubElementEvent(const std::string&, const std::string&, const std::string&) override {}
    bool Saw(const std::string& line) const {
        for (const auto& seen : lines)
            if (seen == line)
                return true;
        return false;
    }
    std::vector<std::string> lines;
};

class MinorPanelsGameTest : public ::testing::Test {
protected:
    void Click(engine::GameObject& part) {
        run.Click(part);
        run.Frames(2);
    }
    void Screenshot(const std::string& name) { EXPECT_TRUE(run.Screenshot("minor-" + name)); }
    // From the first scene to the bookstore's home screen, through the first level's home button.
    void ToTheBookstore() {
        run.Launch(3);
        ASSERT_TRUE(run.RunUntil([] { return game_test::LaunchScreenClosed(); }));
        ASSERT_TRUE(run.RunUntil([] { return LevelStarted(); }));
        EXPECT_FALSE(Open(Names::LevelLoadingScreen)) << "the cover is gone once the level plays";
        run.Frames(5);
        Click(Part<korvel::Plovets::UI::Screens::LevelScreen>("ReturnHomeButton"));
        ASSERT_TRUE(run.RunUntil([] { return InTheBookstore() && Open(Names::HomeScreen); }, 600));
        run.Frames(30);
        EXPECT_FALSE(Open(Names::LevelLoadingScreen)) << "no cover over the main menu";
        ASSERT_TRUE(RunningUiRoot().SubscribeToUiEvents(opened).IsSuccess());
    }

    game_test::GameRun run;
    std::shared_ptr<Opened> opened = std::make_shared<Opened>();
};

TEST_F(MinorPanelsGameTest, TheEventsTabOpensItsPanelAndTheDailyLevelsAndBack) {
    ToTheBookstore();
    Click(Part<Navigation::NavigationBar>("Bar/Buttons/EventsButton"));
    ASSERT_TRUE(Open(Names::EventsPanel));
    Screenshot("events");

    Click(Part<Navigation::EventsPanel>("Card/DailyLevelsButton"));
    EXPECT_TRUE(Open(Names::DailyLevelsPanel));
    EXPECT_TRUE(Open(Names::EventsPanel));
    Screenshot("daily-levels");

    // Play starts no level yet; close goes back to the events panel.
    Click(Part<Navigation::DailyLevelsPanel>("Card/PlayButton"));
    EXPECT_TRUE(Open(Names::DailyLevelsPanel));
    EXPECT_EQ(GameSystems::Flux()->GameFlow(), State::MetaLoaded);
    Click(Part<Navigation::DailyLevelsPanel>("Card/CloseButton"));
    EXPECT_FALSE(Open(Names::DailyLevelsPanel));
    EXPECT_TRUE(Open(Names::EventsPanel));

    // Open the daily levels again and leave by the home tab: both go, the inner one first.
    Click(Part<Navigation::EventsPanel>("Card/DailyLevelsButton"));
    ASSERT_TRUE(Open(Names::DailyLevelsPanel));
    opened->lines.clear();
    Click(Part<Navigation::NavigationBar>("Bar/Buttons/HomeButton"));
    EXPECT_FALSE(Open(Names::DailyLevelsPanel));
    EXPECT_FALSE(Open(Names::EventsPanel));
    EXPECT_TRUE(Open(Names::HomeScreen));
    ASSERT_GE(opened->lines.size(), 2U);
    EXPECT_EQ(opened->lines[0], "close:DailyLevelsPanel");
    EXPECT_EQ(opened->lines[1], "close:EventsPanel");
}

TEST_F(MinorPanelsGameTest, TheBookQuestsTabOpensItsPanel) {
    ToTheBookstore();
    Click(Part<Navigation::NavigationBar>("Bar/Buttons/BookQuestsButton"));
    ASSERT_TRUE(Open(Names::BookQuestsPanel));
    EXPECT_NE(engine::Object::FindObjectOfType<Navigation::BookQuestsPanel>(), nullptr);
    Screenshot("book-quests");
    Click(Part<Navigation::NavigationBar>("Bar/Buttons/HomeButton"));
    EXPECT_FALSE(Open(Names::BookQuestsPanel));
}

TEST_F(MinorPanelsGameTest, TheLevelLoadingCoverComesWhileALevelIsBuilt) {
    ToTheBookstore();
    opened->lines.clear();
    Click(Part<korvel::Plovets::UI::Screens::HomeScreen>("PlayButton"));
    ASSERT_TRUE(run.RunUntil([] { return LevelStarted(); }, 600));
    EXPECT_TRUE(opened->Saw("open:LevelLoadingScreen"));
    EXPECT_TRUE(opened->Saw("close:LevelLoadingScreen"));
    EXPECT_FALSE(Open(Names::LevelLoadingScreen));
    // The cover's look, held open for the picture.
    auto* cover = RunningUiMain().GetLevelLoadingView();
    ASSERT_NE(cover, nullptr);
    cover->Open();
    run.Frames(2);
    EXPECT_TRUE(Open(Names::LevelLoadingScreen));
    Screenshot("level-loading");
    cover->Close();
    EXPECT_FALSE(Open(Names::LevelLoadingScreen));
}

TEST_F(MinorPanelsGameTest, TheSettingsPanelShowsTheVersion) {
    ToTheBookstore();
    Click(Part<Navigation::NavigationBar>("Bar/Buttons/SettingsButton"));
    ASSERT_TRUE(Open(Names::SettingsPanel));
    auto* label = engine::Object::FindObjectOfType<korvel::Plovets::UI::Elements::VersionNumberText>();
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->versionText.Get(), nullptr);
    EXPECT_EQ(label->versionText->text(), std::string("v") + PLOVETS_VERSION);
    Screenshot("settings-version");
}

TEST_F(MinorPanelsGameTest, TheInputBlockerTakesThePressesWhileOpen) {
    ToTheBookstore();
    auto* blocker = RunningUiMain().GetInputBlockerView();
    ASSERT_NE(blocker, nullptr);
    blocker->Open(true, false);
    run.Frames(2);
    ASSERT_TRUE(Open(Names::InputBlockerPanel));
    Screenshot("input-blocker");
    // A press on the events tab lands on the blocker.
    Click(Part<Navigation::NavigationBar>("Bar/Buttons/EventsButton"));
    EXPECT_FALSE(Open(Names::EventsPanel));
    blocker->Close();
    run.Frames(2);
    Click(Part<Navigation::NavigationBar>("Bar/Buttons/EventsButton"));
    EXPECT_TRUE(Open(Names::EventsPanel));
}

}  // namespace
