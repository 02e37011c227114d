// The consent dialog in the running game, headless, answered with real clicks: the start
// waits for it, it cannot be closed without the age statement, the answer is kept across a
// restart (no second question), and only an analytics consent lets events reach the analytics
// and attribution files. The settings screen opens it again; a withdrawn consent holds from the
// next launch, and shows the answer as it was saved: a refusal reads off there and stays a
// refusal when the player continues without touching it. Frames of the open dialog are kept as
// screenshots to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commons/analytics/Providers/AmplitudeSupportSystem.h"
#include "commons/gdpr/ConsentStore.h"
#include "commons/gdpr/GdprConsentSupportSystem.h"
#include "commons/monetization/AdSupportSystem.h"
#include "commons/monetization/Attribution/DesktopAttributionSdk.h"
#include "engine/core/Object.h"
#include "engine/services/DesktopAdMediationService.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/Consent/ConsentDialogPanel.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Navigation/NavigationBar.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/UiQuery.h"

namespace {

using korvel::Commons::Gdpr::ConsentState;
using korvel::Commons::Gdpr::ConsentStore;
using korvel::Commons::Gdpr::GdprConsent;
using korvel::Commons::Gdpr::GdprConsentSupportSystem;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState;
using korvel::Plovets::UI::Elements::Consent::ConsentDialogPanel;

constexpr int kAds = 0;
constexpr int kAnalytics = 1;
constexpr int kAge = 2;

class ConsentDialogTest : public ::testing::Test {
protected:
    ConsentDialogTest() { run.consent = game_test::ConsentQuestion::Asked; }

    void Launch() {
        GdprConsentSupportSystem::ResetConsent();
        run.Launch(14);
    }
    ConsentDialogPanel* Dialog() {
        auto* panel = engine::Object::FindObjectOfType<ConsentDialogPanel>();
        return panel != nullptr && panel->gameObject().activeInHierarchy() ? panel : nullptr;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            run.engine->Step();
    }
    // Clicks the middle of a UI part as the player's pointer would.
    void Click(const engine::Component& part) {
        game_test::ClickUi(*run.engine, run.platform, part);
    }
    void ClickSwitch(int row) { Click(*Dialog()->rows.at(row).toggle.Get()); }
    void ClickContinue() { Click(*Dialog()->closeButton.Get()); }
    void Screenshot(const char* name) {
        Frames(10);
        EXPECT_TRUE(run.platform.SaveScreenshot(
            (std::filesystem::temp_directory_path() / name).string()));
    }
    std::vector<std::string> Events(const char* file) const {
        std::vector<std::string> names;
        std::ifstream in(run.folder.Path() / file);
        for (std::string line; std::getline(in, line);)
            names.push_back(nlohmann::json::parse(line).value("event", ""));
        return names;
    }
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    game_test::GameRun run;
};

TEST_F(ConsentDialogTest, TheAnswerIsAskedOnceKeptAndDecidesWhatReachesTheProviders) {
    for (const bool analytics : {true, false}) {
        SCOPED_TRACE(analytics ? "everything allowed" : "ads and analytics refused");
        std::filesystem::remove_all(run.folder.Path());
        std::filesystem::create_directories(run.folder.Path());
        Launch();
        ASSERT_TRUE(run.RunUntil([this] { return Dialog() != nullptr; }));
        Frames(200);
        EXPECT_FALSE(game_test::LaunchScreenClosed()) << "the start waits for the answer";
        auto* level = game_test::RunningLevelManager();
        EXPECT_TRUE(level == nullptr || level->State() != LevelState::Started);
        if (analytics)
            Screenshot("plovets-consent-dialog.png");

        // Without the age statement the dialog stays.
        ClickSwitch(kAge);
        EXPECT_FALSE(Dialog()->closeButton.Get()->interactable());
        ClickContinue();
        Frames(5);
        ASSERT_NE(Dialog(), nullptr);
        ClickSwitch(kAge);
        EXPECT_TRUE(Dialog()->closeButton.Get()->interactable());
        if (!analytics) {
            ClickSwitch(kAnalytics);
            ClickSwitch(kAds);
        }
        ClickContinue();
        ASSERT_TRUE(run.RunUntil([] { return game_test::LaunchScreenClosed(); }));
        EXPECT_EQ(Dialog(), nullptr);
        const GdprConsent answer{true, analytics, analytics, true};
        EXPECT_EQ(GdprConsentSupportSystem::GdprConsent(), answer);
        // The ad network heard the ads answer when it started.
        auto ads = korvel::Plovets::Init::GameSystems::SupportSystem()
                       ->GetSystem<korvel::Commons::Monetization::AdSupportSystem>("AdSupportSystem");
        ASSERT_NE(ads, nullptr);
        auto* network = dynamic_cast<engine::DesktopAdMediationService*>(ads->Mediation().get());
        ASSERT_NE(network, nullptr);
        EXPECT_EQ(network->HasUserConsent(), analytics);
        run.Quit();

        ConsentStore stored(run.folder.Path() / ConsentStore::FileName);
        EXPECT_EQ(stored.GetState("GdprAnalytics"), analytics ? ConsentState::Yes : ConsentState::No);
        EXPECT_EQ(stored.GetInt("GdprHasShown", -1), 1);
        const auto product =
            Events(korvel::Commons::Analytics::Providers::AmplitudeSupportSystem::FileName);
        const auto attribution =
            Events(korvel::Commons::Monetization::Attribution::DesktopAttributionSdk::FileName);
        EXPECT_EQ(Has(product, "TESTGROUP_ALLOCATED"), analytics);
        EXPECT_EQ(Has(attribution, "TESTGROUP_ALLOCATED"), analytics);
        if (!analytics) {
            EXPECT_TRUE(product.empty());
            EXPECT_TRUE(attribution.empty());
        }

        // A restart asks nothing and keeps the answer.
        Launch();
        bool asked = false;
        ASSERT_TRUE(run.RunUntil([&] {
            asked = asked || Dialog() != nullptr;
            return game_test::LaunchScreenClosed();
        }));
        EXPECT_FALSE(asked);
        EXPECT_EQ(GdprConsentSupportSystem::GdprConsent(), answer);
        run.Quit();
    }
}

TEST_F(ConsentDialogTest, TheSettingsScreenOpensItAgainAndAWithdrawalHoldsFromTheNextLaunch) {
    Launch();
    ASSERT_TRUE(run.RunUntil([this] { return Dialog() != nullptr; }));
    ClickContinue();
    ASSERT_TRUE(run.RunUntil([] { return game_test::LaunchScreenClosed(); }));

    auto* ui = engine::Object::FindObjectOfType<korvel::Plovets::UI::PlovetsUiInitializer>(true);
    ui->GetUiMain()->GetSettingsView()->OpenPanel();
    Frames(30);
    auto* consentButton =
        engine::GameObject::Find("ConsentButton");
    ASSERT_NE(consentButton, nullptr);
    Click(*consentButton->GetComponent<engine::Button>());
    ASSERT_TRUE(run.RunUntil([this] { return Dialog() != nullptr; }));
    Screenshot("plovets-consent-dialog-from-settings.png");
    ClickSwitch(kAnalytics);
    ClickContinue();
    Frames(5);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(GdprConsentSupportSystem::GdprConsent().IsConsentGivenForAnalytics)
        << "the record changes at once";
    run.Quit();
    const auto before = Events(korvel::Commons::Analytics::Providers::AmplitudeSupportSystem::FileName);
    EXPECT_TRUE(Has(before, "TESTGROUP_ALLOCATED")) << "this run started with consent";

    Launch();
    ASSERT_TRUE(run.RunUntil([] { return game_test::LaunchScreenClosed(); }));
    run.Quit();
    EXPECT_EQ(Events(korvel::Commons::Analytics::Providers::AmplitudeSupportSystem::FileName).size(),
              before.size())
        << "nothing more reaches the analytics after the withdrawal";
}

// The first-run answer with personalised advertising refused: Settings -> Privacy choices shows
// that switch off and the others on, and Continue there keeps the refusal; only the switch the
// player moves there is saved anew. The tutorials are off here, since the first bookstore
// visit's tutorial holds the navigation bar, which is not what this test is about.
TEST_F(ConsentDialogTest, PrivacyChoicesShowTheSavedAnswerAndSaveOnlyWhatThePlayerSets) {
    GdprConsentSupportSystem::ResetConsent();
    run.OpenTheBookstoreAsShipped();
    run.Launch(5);
    ASSERT_TRUE(run.RunUntil([this] { return Dialog() != nullptr; }));
    ClickSwitch(kAds);
    ClickContinue();
    ASSERT_TRUE(run.RunUntil([] {
        return game_test::BookstoreSettled() &&
               game_test::Open(korvel::Plovets::UI::UIElementNames::HomeScreen);
    }));
    const GdprConsent refused{true, false, true, true};
    ASSERT_EQ(GdprConsentSupportSystem::GdprConsent(), refused);

    // The settings tab, unless its panel is still open from before, then its privacy button.
    auto openPrivacyChoices = [this] {
        Frames(10);
        if (!game_test::Open(korvel::Plovets::UI::UIElementNames::SettingsPanel))
            run.Click(game_test::Part<korvel::Plovets::UI::Navigation::NavigationBar>(
                "Bar/Buttons/SettingsButton"));
        ASSERT_TRUE(run.RunUntil(
            [] { return game_test::Open(korvel::Plovets::UI::UIElementNames::SettingsPanel); },
            120));
        Frames(20);
        auto* consentButton = engine::GameObject::Find("ConsentButton");
        ASSERT_NE(consentButton, nullptr);
        Click(*consentButton->GetComponent<engine::Button>());
        ASSERT_TRUE(run.RunUntil([this] { return Dialog() != nullptr; }));
        Frames(5);
    };
    auto shownSwitches = [this] {
        std::vector<bool> shown;
        for (const auto& row : Dialog()->rows)
            shown.push_back(row.toggle.Get()->isOn());
        return shown;
    };

    openPrivacyChoices();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(shownSwitches(), (std::vector<bool>{false, true, true}))
        << "the dialog shows the refusal that is saved";
    Screenshot("plovets-privacy-choices-refused.png");
    ClickContinue();
    Frames(5);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(GdprConsentSupportSystem::GdprConsent(), refused) << "nothing the player left alone changes";

    // Moving one switch saves that one: analytics refused too, ads still refused.
    openPrivacyChoices();
    ASSERT_NE(Dialog(), nullptr);
    ClickSwitch(kAnalytics);
    ClickContinue();
    Frames(5);
    const GdprConsent both{true, false, false, true};
    EXPECT_EQ(GdprConsentSupportSystem::GdprConsent(), both);
    run.Quit();
    ConsentStore stored(run.folder.Path() / ConsentStore::FileName);
    EXPECT_EQ(stored.GetState("GdprAds"), ConsentState::No);
    EXPECT_EQ(stored.GetState("GdprAnalytics"), ConsentState::No);
    EXPECT_EQ(stored.GetState("GdprAge"), ConsentState::Yes);
}

}  // namespace
