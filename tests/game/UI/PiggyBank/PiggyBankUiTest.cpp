// The piggy bank's UI pieces: the panel's rewards lines, the button asked for once from the
// first state that shows it, and a failed buy that leaves the panel open with the message and
// closes the input blocker.
#include "game/UI/PiggyBank/PiggyBankUIInitializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commons/piggybanksystem/Ui/PiggyBankPanel.h"
#include "game/UI/PiggyBank/PiggyBankButton.h"
#include "tests/commons/sorbel/SorbelFixture.h"

namespace {

using namespace korvel::Commons::PiggyBankSystem;
using korvel::Commons::PiggyBankSystem::Ui::PiggyBankPanel;
using korvel::Plovets::Metagame::IWidgetSystem;
using korvel::Plovets::Metagame::IWidgetUIEndpoint;
using korvel::Plovets::Metagame::WidgetHandle;
using korvel::Plovets::Metagame::WidgetTarget;
using korvel::Plovets::Metagame::WidgetType;
using korvel::Plovets::UI::PiggyBank::PiggyBankButton;
using korvel::Plovets::UI::PiggyBank::PiggyBankUIInitializer;

// RewardsText is called on the class, so no panel is built. The cases also fix two rules: empty
// rewards still give a coin line at 0, and the one capacity passed in stands behind each currency,
// so 3 gems read "3 / 2000 Gems".
TEST(PiggyBankPanelTest, TheRewardsLinesNameEachCurrencyAgainstTheCapacity) {
    PiggyBankRewardHolder coins;
    coins.Rewards["coin"] = 1200;
    PiggyBankRewardHolder both;
    both.Rewards["coin"] = 2000;
    both.Rewards["gem"] = 3;
    const struct {
        PiggyBankRewardHolder rewards;
        PiggyBankState state;
        const char* text;
    } cases[] = {
        {{}, PiggyBankState::Collecting, "0 / 2000 Coins\nCollecting..."},
        {coins, PiggyBankState::Collecting, "1200 / 2000 Coins\nCollecting..."},
        {both, PiggyBankState::Full, "2000 / 2000 Coins\n3 / 2000 Gems\nFull!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PiggyBankPanel::RewardsText(c.rewards, 2000, c.state), c.text);
}

// A bank whose state the test sets; collecting answers what the test scripts.
class ScriptedBank final : public IPiggyBankSystem {
public:
    // Keeps the controller, then reports the present state and a half-full bar at once. A state
    // set before Start() therefore reaches the UI while it is being built, without a call to
    // Become().
    void SetUIController(std::shared_ptr<IPiggyBankUIController> ui) override {
        controller = std::move(ui);
        controller->OnPiggyBankStateUpdated(state);
        controller->OnFilledCurrencyAmountChanged(0.5f);
    }
    bool TryToAddCurrency(const std::string&, int) override { return false; }
    // Answers before it returns, so a test can check the outcome straight after the button press
    // without running frames.
    void TryToCollect(PurchaseCallback callback) override { callback(answer, message); }
    PiggyBankState State() const override { return state; }
    PiggyBankRewardHolder GetRewards() const override { return {}; }
    std::string GetIAPPrice() const override { return "USD 4.99"; }
    int CoinCapacity() const override { return 2000; }
    // Needs the controller from SetUIController, so call it only after Start(); before that the
    // pointer is null. The state is stored first, so a listener that reads State() during the
    // update sees the new value.
    void Become(PiggyBankState s) {
        state = s;
        controller->OnPiggyBankStateUpdated(s);
    }
    PiggyBankState state = PiggyBankState::Locked;
    std::shared_ptr<IPiggyBankUIController> controller;
    bool answer = false;
    std::string message = "Payment Failed";
};

// Records each widget request and answers it at once with the fixture's button, or with an empty
// handle when none is set. Repeated requests are kept, which is what lets a test prove there was
// only one.
class CountingWidgets final : public IWidgetSystem {
public:
    void CreateWidget(WidgetType type, WidgetTarget target,
                      IWidgetUIEndpoint::WidgetCreated callback) override {
        requests.emplace_back(type, target);
        if (callback)
            callback(button != nullptr ? WidgetHandle(button) : WidgetHandle());
    }
    void HideWidget(WidgetType, WidgetTarget) override {}
    std::vector<std::pair<WidgetType, WidgetTarget>> requests;
    PiggyBankButton* button = nullptr;
};

class PiggyBankUiTest : public korvel::Commons::Sorbel::testing::SorbelFixture {
protected:
    // Builds the button with just the state text these tests read. The widgets member is already
    // constructed when this body runs, so the button can be handed to it here.
    PiggyBankUiTest() {
        auto& object = engine::GameObject::Create("PiggyBankButton");
        button = &object.AddComponent<PiggyBankButton>();
        button->stateText = &engine::UiFactory::CreateText("State", object.transform(), "", 20.0f,
                                                          engine::Color::white());
        widgets->button = button;
    }
    // Kept apart from the constructor so that a test can choose the bank's state before the UI
    // first hears of it.
    void Start() {
        korvel::Plovets::UI::PiggyBank::PiggyBankView::Services services;
        // Both blocker callbacks write to one log, so their order can be checked as well as their
        // number.
        services.openInputBlocker = [this] { log.push_back("blocker open"); };
        services.closeInputBlocker = [this] { log.push_back("blocker closed"); };
        ui.Initialize(root, std::move(services), bank, widgets);
    }
    std::shared_ptr<ScriptedBank> bank = std::make_shared<ScriptedBank>();
    std::shared_ptr<CountingWidgets> widgets = std::make_shared<CountingWidgets>();
    PiggyBankButton* button = nullptr;
    PiggyBankUIInitializer ui;
    std::vector<std::string> log;
};

TEST_F(PiggyBankUiTest, TheButtonIsAskedForOnceFromTheFirstStateThatShowsIt) {
    Start();
    EXPECT_TRUE(widgets->requests.empty()) << "a locked bank has no button";
    bank->Become(PiggyBankState::Collecting);
    bank->Become(PiggyBankState::Full);
    bank->Become(PiggyBankState::Collecting);
    // Three shown states, one request: the later changes reuse the button already received. Its
    // text still follows the bank, ending on the last state set.
    ASSERT_EQ(widgets->requests.size(), 1u);
    EXPECT_EQ(widgets->requests[0], std::make_pair(WidgetType::PiggyBank, WidgetTarget::RightBar));
    EXPECT_TRUE(button->gameObject().activeSelf());
    EXPECT_EQ(button->stateText.Get()->text(), "Collecting...");
}

// Become() is never called here; the request can only come from the state reported during Start().
TEST_F(PiggyBankUiTest, ABankAlreadyFullGetsItsButtonWhileTheUiIsBuilt) {
    bank->state = PiggyBankState::Full;
    Start();
    ASSERT_EQ(widgets->requests.size(), 1u);
    EXPECT_EQ(button->stateText.Get()->text(), "Full!");
}

TEST_F(PiggyBankUiTest, AFailedBuyTellsThePanelAndClosesTheBlockerInEveryCase) {
    bank->state = PiggyBankState::Full;
    Start();
    auto view = std::dynamic_pointer_cast<korvel::Plovets::UI::PiggyBank::PiggyBankView>(
        ui.Controller()->View());
    ASSERT_NE(view, nullptr);
    std::vector<std::string> answers;
    // The token holds the subscription for the rest of the test. It is declared after the vector
    // its callback writes to, so it is destroyed first.
    auto token = view->Property()->OnPurchaseAttemptCompleted.SubscribeScoped(
        [&answers](bool ok, const std::string& m) { answers.push_back((ok ? "ok " : "failed ") + m); });
    view->OnPurchaseButton();
    EXPECT_EQ(answers, std::vector<std::string>{"failed Payment Failed"});
    EXPECT_EQ(log, (std::vector<std::string>{"blocker open", "blocker closed"}));
    bank->answer = true;
    bank->message = "Payment Successful";
    view->OnPurchaseButton();
    EXPECT_EQ(answers.back(), "ok Payment Successful");
    // Two entries from the failed buy and two from the successful one: the blocker opens and
    // closes again whatever the answer.
    EXPECT_EQ(log.size(), 4u);
}

}  // namespace
