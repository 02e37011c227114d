// The meta view over the framework's test settings: displays asked while one shows wait and show
// one after the other, the navigation bar hears whether the build progress plays, an item
// without options is placed without asking, a panel that cannot open frees the view and gives
// the choice up on the next frame, a failed edit commit offers golden hammers, and the view is
// the plugin layer's display for exactly as long as it lives.
#include "game/UI/Views/MetaView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commons/metagame/blueprint/IItemSlotController.h"
#include "game/UI/UIElementNames.h"
#include "tests/commons/sorbel/SorbelFixture.h"
#include "tests/game/support/BlueprintDoubles.h"

namespace korvel::Plovets::UI::Views {
namespace {

namespace Plugin = korvel::Commons::MetaGame::Blueprint;
using Mode = Plugin::ItemCustomizationMode;

// Drives a real MetaView with recorders around it. The navigation recorder and the service
// callbacks append to one journal, and the tests compare its entries to check both what the view
// asked for and in which order. Callbacks that the view hands out, such as section closers, the
// commit result and purchase answers, are stored by the fixture and called by the test later, in
// the place of the player or the shop. Build creates the view, so it comes before other steps, and
// tests often clear the journal to look at one step alone.
class RecordingNavigation final : public INavigationBarView {
public:
    explicit RecordingNavigation(std::vector<std::string>& journal) : journal(journal) {}
    void CloseSettingsPanelCommand() override {}
    void ObjectSelectionPanelOpened() override { journal.push_back("nav.selection.opened"); }
    void ObjectSelectionPanelClosed(bool build) override {
        // The flag becomes part of the entry, so one string comparison checks both the call and
        // its argument.
        journal.push_back(std::string("nav.selection.closed:") + (build ? "build" : "still"));
    }
    void SectionCompletePanelOpened() override { journal.push_back("nav.section.opened"); }
    void SectionCompletePanelClosed() override { journal.push_back("nav.section.closed"); }
    // A reference to the fixture's journal, not a copy: bar calls and service calls have to land
    // in the same list for their relative order to be seen.
    std::vector<std::string>& journal;
};

// The plugin's UI layer as the view sees it: only the registration matters here.
class RecordingLayer final : public game_test::BlueprintUiControllerStub {
public:
    void SetUiDelegationTo(IBlueprintUiController* to) override { delegate = to; }
    IBlueprintUiController* delegate = nullptr;
};

class MetaViewTest : public korvel::Commons::Sorbel::testing::SorbelFixture {
protected:
    // withPanel false: the object selection panel is not in the UI, so its open fails.
    // withShop false: nothing can be bought.
    void Build(bool withPanel = true, bool withShop = true) {
        auto settings = Settings();
        if (withPanel)
            settings.Elements.push_back(Panel(UIElementNames::ObjectSelectionPanel, "Screens"));
        // The panel list has to be complete before this call. A failed ASSERT here returns from
        // Build only, leaving view null while the test body goes on.
        ASSERT_TRUE(root.Initialize(settings).IsSuccess());
        MetaView::Services services;
        services.placeObject = [this] { journal_.push_back("flow.place"); };
        services.setToItemCustomization = [this] { journal_.push_back("flow.customize"); };
        services.forfeitPlacement = [this] { journal_.push_back("flow.forfeit"); };
        services.revertEdit = [this] { journal_.push_back("flow.revert"); };
        services.commitEdit = [this](MetaView::CommitResult result) {
            journal_.push_back("flow.commit");
            // The answer is kept and not given, so the edit stays uncommitted until the test
            // decides how it ends.
            commitResult = std::move(result);
        };
        services.optionChangeEffect = [this] { journal_.push_back("fx.option"); };
        services.openSectionCompletePanel = [this](std::function<void()> onClosed) {
            journal_.push_back("section.opened");
            // Closers queue up in the order the panels were opened, and CloseSection takes the
            // oldest first.
            sectionClosers.push_back(std::move(onClosed));
        };
        // Without a shop the std::function stays empty. Calling an empty one throws
        // std::bad_function_call, so the view has to check for it before buying.
        if (withShop) {
            services.buyGoldenHammers = [this](const std::string& offer,
                                               std::function<void(bool, int)> onDone) {
                purchases.emplace_back(offer, std::move(onDone));
            };
        }
        view = std::make_unique<MetaView>(root, layer, &navigation, std::move(services));
    }
    // An edit commit that lacks `missing` golden hammers.
    void FailCommit(int missing) {
        // A choice that is still open is reused. A new edit is prepared only when there is none,
        // which lets a test fail a commit more than once.
        if (!view->ObjectSelectionProperty())
            view->PrepareCustomizationOptionsFor(slot, {}, Mode::Edit);
        view->ObjectSelectionProperty()->OnEditObjectCommand();
        ASSERT_TRUE(commitResult);
        commitResult(false, missing);
    }
    void CloseSection() {
        // The closer leaves the list before it runs, because running it can show the next queued
        // display, which pushes into this same vector. Called in place, the function could be
        // moved away by a reallocation while it executes.
        auto close = std::move(sectionClosers.front());
        sectionClosers.erase(sectionClosers.begin());
        close();
    }
    std::function<void()> Note(std::string what) {
        return [this, what = std::move(what)] { journal_.push_back(what); };
    }

    // Has to be declared before navigation, which binds a reference to it on construction.
    std::vector<std::string> journal_;
    RecordingNavigation navigation{journal_};
    std::shared_ptr<RecordingLayer> layer = std::make_shared<RecordingLayer>();
    std::vector<std::function<void()>> sectionClosers;
    MetaView::CommitResult commitResult;
    std::vector<std::pair<std::string, std::function<void(bool, int)>>> purchases;
    // A slot with no item: the choice it opens has no tiles.
    game_test::StubItemSlot slot{"Section_1/counter", {"oak"}};
    // Declared last so that it is destroyed first among these members, while the layer, the
    // navigation recorder and the journal are still there for its teardown.
    std::unique_ptr<MetaView> view;
};

TEST_F(MetaViewTest, DisplaysAskedWhileOneShowsWaitAndShowOneAfterTheOther) {
    Build();
    view->DisplayStageCompletion(Note("first.done"));
    view->DisplayStageCompletion(Note("second.done"));
    // A choice waits in the same queue as the stage completions: the first display is on screen,
    // the second and this one make up the 2 counted below.
    view->PrepareCustomizationOptionsFor(slot, {}, Mode::Create);
    EXPECT_EQ(view->QueuedDisplays(), 2U);
    EXPECT_EQ(journal_, (std::vector<std::string>{"nav.section.opened", "section.opened"}));
    EXPECT_FALSE(root.IsActive(UIElementNames::ObjectSelectionPanel));

    journal_.clear();
    CloseSection();
    EXPECT_EQ(journal_, (std::vector<std::string>{"nav.section.closed", "nav.section.opened",
                                                  "section.opened", "first.done"}))
        << "the next display shows before the first one's completion runs";
    journal_.clear();
    CloseSection();
    EXPECT_EQ(journal_, (std::vector<std::string>{"nav.section.closed", "flow.customize",
                                                  "second.done"}));
    EXPECT_TRUE(root.IsActive(UIElementNames::ObjectSelectionPanel));
    EXPECT_TRUE(view->IsBusy());
    EXPECT_EQ(view->QueuedDisplays(), 0U);
}

TEST_F(MetaViewTest, TheNavigationBarHearsWhetherTheBuildProgressPlays) {
    const struct {
        const char* name;
        Mode mode;
        bool forfeit;
        const char* heard;
    } cases[] = {{"placed", Mode::Create, false, "nav.selection.closed:build"},
                 {"given up", Mode::Create, true, "nav.selection.closed:still"},
                 {"edited", Mode::Edit, false, "nav.selection.closed:still"}};
    Build();
    for (const auto& c : cases) {
        view->HideNormalUi();
        view->PrepareCustomizationOptionsFor(slot, {}, c.mode);
        // The first two rows are both Create and differ only in this close, which alone turns the
        // expected answer from "build" to "still".
        if (c.forfeit)
            view->ObjectSelectionProperty()->OnClose();
        view->CloseCustomizationOptions();
        // Drops the entries made while the choice opened and closed, so the comparison sees only
        // what RevertToNormalUi reports.
        journal_.clear();
        view->RevertToNormalUi();
        EXPECT_EQ(journal_, (std::vector<std::string>{c.heard})) << c.name;
        EXPECT_FALSE(view->IsBusy()) << c.name;
        EXPECT_FALSE(root.IsActive(UIElementNames::ObjectSelectionPanel)) << c.name;
    }
}

TEST_F(MetaViewTest, AnItemWithoutOptionsIsPlacedWithoutAsking) {
    Build();
    // The flag decides: false leaves the journal empty, true goes straight to flow.place, with no
    // choice prepared beforehand.
    view->DisplayCustomizationOptions(false);
    EXPECT_TRUE(journal_.empty());
    view->DisplayCustomizationOptions(true);
    EXPECT_EQ(journal_, (std::vector<std::string>{"flow.place"}));
}

TEST_F(MetaViewTest, APreviewReachesThePluginAndPlaysItsEffectOnlyWhenAsked) {
    Build();
    std::vector<int> previews;
    view->PrepareCustomizationOptionsFor(slot, [&previews](int i) { previews.push_back(i); },
                                         Mode::Create);
    journal_.clear();
    // Index 0 is sent without the effect and index 2 with it: the plugin's callback gets both, the
    // journal gets a single fx.option.
    view->ObjectSelectionProperty()->OnCustomizationOptionChanged(0, false);
    view->ObjectSelectionProperty()->OnCustomizationOptionChanged(2, true);
    EXPECT_EQ(previews, (std::vector<int>{0, 2}));
    EXPECT_EQ(journal_, (std::vector<std::string>{"fx.option"}));
}

TEST_F(MetaViewTest, APanelThatFailsToOpenFreesTheViewAndGivesTheChoiceUpNextFrame) {
    const struct {
        Mode mode;
        const char* givenUp;
    } cases[] = {{Mode::Create, "flow.forfeit"}, {Mode::Edit, "flow.revert"}};
    Build(false);
    for (const auto& c : cases) {
        journal_.clear();
        view->PrepareCustomizationOptionsFor(slot, {}, c.mode);
        EXPECT_FALSE(view->IsBusy()) << c.givenUp;
        EXPECT_TRUE(journal_.empty()) << "nothing re-enters the plugin inside its own call";
        Step(2);
        // Comparing with a one-entry list also shows that the choice is given up once and not
        // again on a later step.
        EXPECT_EQ(journal_, (std::vector<std::string>{c.givenUp}));
        // The plugin's answer to the give-up brings the screen back.
        view->RevertToNormalUi();
        // Only the last entry is checked, since the give-up from above is still at the front of
        // the journal.
        EXPECT_EQ(journal_.back(), "nav.selection.closed:still");
    }
    // A free view shows the next display at once.
    view->DisplayStageCompletion({});
    // No section panel was opened earlier in this test, so one stored closer means this display
    // went through without queuing.
    EXPECT_EQ(sectionClosers.size(), 1U);
}

TEST_F(MetaViewTest, AFailedEditCommitOffersTheMissingHammersAndItsCloseRevertsTheEdit) {
    Build();
    FailCommit(40);
    ASSERT_NE(view->HammerOfferProperty(), nullptr);
    EXPECT_EQ(view->HammerOfferProperty()->amount, 40);
    journal_.clear();
    view->HammerOfferProperty()->OnClosePanelCommand();
    EXPECT_EQ(journal_, (std::vector<std::string>{"flow.revert"}));
    EXPECT_EQ(view->HammerOfferProperty(), nullptr) << "a closed offer is forgotten";

    // Calls the result stored by FailCommit a second time, now with success, so no new commit is
    // needed to check that branch.
    commitResult(true, 0);
    EXPECT_EQ(view->HammerOfferProperty(), nullptr) << "a commit that went through offers nothing";
}

// Nothing is shown as bought until the shop says it was: a refused or cancelled purchase
// answers the popup with false and keeps the offer; only a purchase that went through answers
// true and ends the offer.
TEST_F(MetaViewTest, TheHammerOfferShowsABuyOnlyWhenThePurchaseWentThrough) {
    const struct {
        const char* name;
        bool bought;
        int amount;
        bool offerKept;
    } cases[] = {{"refused", false, 0, true}, {"bought", true, 3, false}};
    Build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // After the refused round the offer is still up, so the bought round fails its commit with
        // an earlier offer in place.
        FailCommit(1);
        auto property = view->HammerOfferProperty();
        ASSERT_NE(property, nullptr);
        // The view has to pass on the id found on the property, which is why the purchase is
        // compared with this same string below.
        property->ShopOfferId = "golden_hammers_pack";
        std::vector<bool> answers;
        auto heard = property->OnHammerTransactionResulted.SubscribeScoped(
            [&answers](bool ok) { answers.push_back(ok); });
        property->OnSendMeToStoreToBuyHammersCommand();
        EXPECT_TRUE(answers.empty()) << "nothing is shown before the shop answers";
        EXPECT_TRUE(view->IsBuyingHammers());
        ASSERT_EQ(purchases.size(), 1U);
        EXPECT_EQ(purchases[0].first, "golden_hammers_pack");
        property->OnSendMeToStoreToBuyHammersCommand();
        EXPECT_EQ(purchases.size(), 1U) << "one purchase at a time";
        // Plays the shop's answer. With (false, 0) the listener hears false and the offer stays;
        // with (true, 3) it hears true and the offer is gone.
        purchases[0].second(c.bought, c.amount);
        EXPECT_EQ(answers, (std::vector<bool>{c.bought}));
        EXPECT_FALSE(view->IsBuyingHammers());
        EXPECT_EQ(view->HammerOfferProperty() != nullptr, c.offerKept);
        // The journal is not cleared between rounds, so the count covers both the refused and the
        // bought purchase.
        EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "flow.revert"), 0)
            << "the edit waits for the player";
        // The next round expects exactly one purchase and reads it at index 0.
        purchases.clear();
    }
}

TEST_F(MetaViewTest, APurchaseAnsweringLateShowsNothing) {
    Build();
    FailCommit(1);
    auto property = view->HammerOfferProperty();
    std::vector<bool> answers;
    auto heard = property->OnHammerTransactionResulted.SubscribeScoped(
        [&answers](bool ok) { answers.push_back(ok); });
    property->OnSendMeToStoreToBuyHammersCommand();
    // The player gave the edit up before the store answered.
    property->OnClosePanelCommand();
    // The answer is a success, yet the listener on the closed offer hears nothing. It still has to
    // end the buying state, or IsBuyingHammers would stay true.
    purchases[0].second(true, 3);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(view->IsBuyingHammers());

    // And an answer after the view is gone reaches nothing.
    FailCommit(1);
    view->HammerOfferProperty()->OnSendMeToStoreToBuyHammersCommand();
    // The first purchase was never removed from the list, so the new one is at index 1.
    ASSERT_EQ(purchases.size(), 2U);
    view.reset();
    // The stored callback outlives the view. There is nothing left to compare, so the check is
    // that this call returns without touching the destroyed view.
    purchases[1].second(true, 3);
}

TEST_F(MetaViewTest, WithoutAShopTheHammerOfferAnswersNotBought) {
    Build(true, false);
    FailCommit(2);
    std::vector<bool> answers;
    auto heard = view->HammerOfferProperty()->OnHammerTransactionResulted.SubscribeScoped(
        [&answers](bool ok) { answers.push_back(ok); });
    view->HammerOfferProperty()->OnSendMeToStoreToBuyHammersCommand();
    // The answer is there as soon as the command returns, with no shop to wait for, and the offer
    // stays open as after a refusal.
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_NE(view->HammerOfferProperty(), nullptr);
}

TEST_F(MetaViewTest, TheViewIsThePluginLayersDisplayWhileItLives) {
    Build();
    EXPECT_EQ(layer->delegate, view.get());
    view.reset();
    // The layer is shared and outlives the view, so a delegate left in place would be a dangling
    // pointer.
    EXPECT_EQ(layer->delegate, nullptr);
}

}  // namespace
}  // namespace korvel::Plovets::UI::Views
