// The tutorial view on the shipped UI: targets register by id and group and
// keep or renew their registration as they come and go, armed targets report
// presses once disarmed, targets are lifted over the overlay and back, the
// block tracker hides what has no piece, a BlockDragged wait hears one
// placement, and the character dialog lays its lines out, offers Next only
// when the story goes on and hides at once when nothing is open.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commons/localization/JsonLocalizationEndpoint.h"
#include "commons/narrative/NarrativeDisplayData.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiModule.h"
#include "game/UI/Elements/Ftue/FtueTargetIds.h"
#include "game/UI/Elements/Narrative/CharacterDialogPanel.h"
#include "game/UI/Templates/UiTemplates.h"
#include "game/UI/UiSettingsLoader.h"
#include "game/UI/Views/FtueView.h"
#include "game/UI/Views/NarrativeView.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

using korvel::Commons::Narrative::NarrativeDisplayData;
using korvel::Plovets::Gameflow::FtueFlow::Domain::FtueAnimationTypes;
using korvel::Plovets::Gameflow::FtueFlow::Domain::FtueUserActionTypes;
using korvel::Plovets::UI::Elements::Ftue::BlockTracker;
using korvel::Plovets::UI::Elements::Ftue::FtueTarget;
using korvel::Plovets::UI::Elements::Narrative::CharacterDialogPanel;
using korvel::Plovets::UI::Views::FtueView;
using korvel::Plovets::UI::Views::NarrativeView;
namespace UI = korvel::Plovets::UI;

// Each test gets a fresh engine, the UI root loaded from the shipped settings, and the tutorial
// and narrative views on top of it. The members are destroyed in reverse order, so the views go
// before the root, and the root before the engine and its platform.
class FtueViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Service<engine::UiModule>();
        // The scene is empty on purpose: whatever the tests find on the canvas comes from the UI
        // root or from the test itself.
        engine::SceneManager::RegisterScene("Main", [](engine::Scene&) {});
        engine.LoadFirstScene("Main");
        const auto folder = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings";
        auto theme = std::make_shared<UI::UiTheme>(UI::UiTheme::Load(folder / "UiTheme.json"));
        auto language = std::make_shared<korvel::Commons::Localization::JsonLocalizationEndpoint>();
        language->Initialize();
        auto templates = std::make_shared<UI::Templates::UiTemplates>(theme, language);
        // A fatal failure here ends SetUp and keeps the test body from running, so no test goes on
        // with views that were never made.
        ASSERT_TRUE(root.Initialize(UI::UiSettingsLoader::Load(folder / "UiSettings.json", templates))
                        .IsSuccess());
        FtueView::Services services;
        // Read again at each call, so a test can change the pieces while the view is running.
        services.pieces = [this] { return pieces; };
        view = FtueView::Create(root, nullptr, services);
        narrative = std::make_shared<NarrativeView>(root, view);
        ASSERT_NE(view->Screen(), nullptr);
    }
    // The button and the multi flag are set before ManualInit, because that call registers the
    // target under its id and group.
    FtueTarget& MakeTarget(const std::string& id, const std::string& group, bool multi = false) {
        engine::Button& button = engine::UiFactory::CreateButton(
            id, root.Canvas()->transform(), engine::Vector2(100, 100), id);
        auto& target = button.gameObject().AddComponent<FtueTarget>();
        target.willExpectMultiRegisters = multi;
        target.targetButton = &button;
        target.ManualInit(id, group);
        return target;
    }
    FtueTarget* Registered(const std::string& id) const {
        return view->Targets().Registry()->Find(id);
    }
    // Looks the dialog up anew each time, since hiding it closes the element. It gives null when
    // none is open, so tests ask for it again after each change and keep no pointer.
    CharacterDialogPanel* Dialog() {
        auto open = root.OpenElements("CharacterDialogPanel");
        return open.empty() ? nullptr : dynamic_cast<CharacterDialogPanel*>(open.front());
    }
    // The arguments are in another order than the fields: mirrored comes last here but goes in
    // before next and overlay.
    static NarrativeDisplayData Line(bool next, bool overlay, bool mirrored = false) {
        return {"Mira", "Hello!", "face", 0, mirrored, next, overlay};
    }

    engine::HeadlessPlatform platform;
    engine::Engine engine{platform};
    korvel::Commons::Sorbel::Sorbel root;
    std::shared_ptr<FtueView> view;
    std::shared_ptr<NarrativeView> narrative;
    // Starts without a value, which is not the same as a list with no pieces in it.
    std::optional<std::vector<BlockTracker::TrackedPiece>> pieces;
};

TEST_F(FtueViewTest, TargetsKeepTheirRegistrationWhileHiddenAndRenewItWhenMadeAgain) {
    FtueTarget& play = MakeTarget("Home.Play", "Home");
    EXPECT_EQ(Registered("Home.Play"), &play);
    // The booster bar's buttons come with the shipped UI.
    EXPECT_NE(Registered("Booster.BlockPlacer"), nullptr);
    EXPECT_NE(Registered("Level.Piece.0"), nullptr);
    // Hiding only switches the object off. The registration stays, so the same id can bring the
    // target back.
    view->HideTarget("Home.Play");
    EXPECT_FALSE(play.gameObject().activeSelf());
    view->DisplayTarget("Home.Play");
    EXPECT_EQ(Registered("Home.Play"), &play);
    view->DisplayTarget("Nobody");  // an unknown id is ignored

    engine::Object::Destroy(play.gameObject());
    // Destruction takes effect with the frame, so the registry is checked only after a step.
    engine.Step();
    EXPECT_EQ(Registered("Home.Play"), nullptr);
    EXPECT_TRUE(view->Targets().Registry()->Group("Home").empty());
    // The id must be free again by now: the new object takes it, and the lookup has to give this
    // one and not the destroyed one.
    FtueTarget& again = MakeTarget("Home.Play", "Home");
    EXPECT_EQ(Registered("Home.Play"), &again);
}

// Two targets share an id and a third shares only their group. Arming goes by id, so the third
// stays unarmed, and one press of either twin disarms both.
TEST_F(FtueViewTest, AnArmedTargetIsDisarmedBeforeItsListenerHearsThePress) {
    FtueTarget& first = MakeTarget("Task", "Tasks", true);
    FtueTarget& second = MakeTarget("Task", "Tasks", true);
    FtueTarget& other = MakeTarget("Close", "Tasks");
    // With several targets under one id the lookup gives the one registered first, while the group
    // lists all three.
    EXPECT_EQ(Registered("Task"), &first);
    EXPECT_EQ(view->Targets().Registry()->Group("Tasks").size(), 3U);

    view->HandleButtonCommand("Task");  // no listener: nothing happens
    std::vector<std::string> heard;
    view->ListenToInputId("Task", [&](const std::string& id) {
        heard.push_back(id);
        // Checked inside the listener, because the order matters: a listener that arms the same id
        // again would have its work undone if disarming came after it.
        EXPECT_FALSE(first.IsArmed());
        EXPECT_FALSE(second.IsArmed());
    });
    EXPECT_TRUE(first.IsArmed());
    EXPECT_TRUE(second.IsArmed());
    EXPECT_FALSE(other.IsArmed());
    // A press of an armed button reaches the listener; an unarmed one does not.
    other.targetButton.Get()->onClick.Raise();
    second.targetButton.Get()->onClick.Raise();
    EXPECT_EQ(heard, std::vector<std::string>{"Task"});
    // The first press used up the arming, so the same button stays silent until someone listens
    // again.
    second.targetButton.Get()->onClick.Raise();
    EXPECT_EQ(heard.size(), 1U);
    view->RemoveListener("Task");
    view->HandleButtonCommand("Task");
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(FtueViewTest, ALiftedTargetGoesOverTheOverlayAndBackUnderItsParent) {
    FtueTarget& play = MakeTarget("Home.Play", "Home");
    auto& rect = engine::UiFactory::RectOf(play.gameObject());
    // Anchored to the middle of the bottom edge and moved off it, so that a lift which loses the
    // anchors or the offset shows up in the checks below.
    rect.SetAnchors(engine::Vector2(0.5f, 0.0f), engine::Vector2(0.5f, 0.0f));
    rect.SetAnchoredPosition(engine::Vector2(120.0f, 80.0f));
    // The layout needs a frame before the corners can be read as the place the player sees.
    engine.Step();
    const auto before = rect.GetWorldCorners();
    engine::Transform* parent = play.transform().parent();
    engine::testing::LogCapture log;
    view->ActivateFtueOverlay();
    EXPECT_TRUE(view->Screen()->selectiveOverlay.Get()->activeSelf());
    view->MoveFtueTargetOverTheOverlay("Home.Play");
    EXPECT_EQ(play.transform().parent(), view->Screen()->selectiveOverlayRoot.Get());
    // It stays where the player saw it, at its size.
    engine.Step();
    // Comparing all four corners covers the size as well as the place, within half a unit for
    // rounding.
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_NEAR(rect.GetWorldCorners()[corner].x, before[corner].x, 0.5f);
        EXPECT_NEAR(rect.GetWorldCorners()[corner].y, before[corner].y, 0.5f);
    }
    // A second lift must not take the overlay for the target's home, or the restore below would
    // leave it there. It only logs.
    view->MoveFtueTargetOverTheOverlay("Home.Play");
    EXPECT_TRUE(log.Contains("Already over the tutorial overlay: Home.Play"));
    view->RestoreFtueTargetUnderTheOverlay("Home.Play");
    EXPECT_EQ(play.transform().parent(), parent);
    // The way back restores the anchored values themselves, so the button still follows its parent
    // when the layout changes.
    EXPECT_EQ(rect.anchoredPosition().x, 120.0f);
    EXPECT_EQ(rect.anchorMin().y, 0.0f);
    view->HideFtueOverlay();
    EXPECT_FALSE(view->Screen()->selectiveOverlay.Get()->activeSelf());
    view->RestoreFtueTargetUnderTheOverlay("Home.Play");
    EXPECT_TRUE(log.Contains("Not over the tutorial overlay: Home.Play"));
}

TEST_F(FtueViewTest, TheTrackerFollowsThePiecesAndHidesTargetsWithoutOne) {
    pieces = std::vector<BlockTracker::TrackedPiece>{{{100, 200, 0}, {300, 900, 0}}};
    // Tracking begins with this state. The single piece fills slot 0, so its two targets show,
    // while both targets of slot 1 are hidden.
    view->Screen()->OnGameFlowStateChanged(korvel::Plovets::Gameflow::GameFlowState::CoreLoaded);
    FtueTarget* piece = Registered("Level.Piece.0");
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->gameObject().activeSelf());
    EXPECT_TRUE(Registered("Level.Piece.0.Goal")->gameObject().activeSelf());
    EXPECT_FALSE(Registered("Level.Piece.1")->gameObject().activeSelf());
    EXPECT_FALSE(Registered("Level.Piece.1.Goal")->gameObject().activeSelf());

    // The drag hand stands on the piece; playing it again changes nothing.
    EXPECT_TRUE(view->Screen()->PlayFtueAnimation(FtueAnimationTypes::BlockDrag));
    EXPECT_TRUE(view->Screen()->IsPlaying(FtueAnimationTypes::BlockDrag));
    // Playing an animation that already runs still answers true, so true means that it is showing
    // and not that it was started just now. One hide is enough to end it.
    EXPECT_TRUE(view->Screen()->PlayFtueAnimation(FtueAnimationTypes::BlockDrag));
    view->HideFtueUiAnimation(FtueAnimationTypes::BlockDrag);
    EXPECT_FALSE(view->Screen()->IsPlaying(FtueAnimationTypes::BlockDrag));
    EXPECT_FALSE(view->Screen()->PlayFtueAnimation(FtueAnimationTypes::CoinCollection));

    // Leaves a list that is present but empty, as after the last piece is placed. Track is then
    // called by hand, so the check needs no frame.
    pieces->clear();
    view->Screen()->blockTracker.Get()->Track();
    EXPECT_FALSE(piece->gameObject().activeSelf());
    view->Screen()->OnGameFlowStateChanged(korvel::Plovets::Gameflow::GameFlowState::LoadingMeta);
    EXPECT_FALSE(view->Screen()->blockTracker.Get()->IsTracking());
}

// The wait is used up by the first placement. If it stayed, the second one would complete a
// tutorial step that the player has not reached.
TEST_F(FtueViewTest, ABlockDraggedWaitHearsTheNextPlacementOnly) {
    int heard = 0;
    view->AwaitUserAction(FtueUserActionTypes::BlockDragged, [&] { ++heard; });
    view->OnPlovetPlacedWithSuccess();
    view->OnPlovetPlacedWithSuccess();
    EXPECT_EQ(heard, 1);
}

TEST_F(FtueViewTest, TheDialogOffersNextOnlyWhenTheStoryGoesOn) {
    std::vector<std::string> shown;
    narrative->DisplayDialog(Line(true, true), [&](const std::string& id) { shown.push_back(id); });
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"CharacterDialogPanel"});
    EXPECT_EQ(Dialog()->characterNameTarget.Get()->text(), "Mira");
    EXPECT_EQ(Dialog()->contentTarget.Get()->text(), "Hello!");
    EXPECT_TRUE(Dialog()->nextButtonGo.Get()->activeSelf());
    // The portrait, text and button change sides by moving under other parents, so the tests
    // compare parents and not positions.
    EXPECT_EQ(Dialog()->characterImageRootXform.Get()->parent(),
              Dialog()->normalImagePosition.Get());
    // Next reaches the tutorial as the dialog's input.
    std::vector<std::string> heard;
    view->ListenToInputId(NarrativeView::NextInputId,
                          [&](const std::string& id) { heard.push_back(id); });
    // A tap on the overlay counts as Next when the line offers it, and arrives under the same id
    // as the button.
    Dialog()->OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType::Click, 0);
    EXPECT_EQ(heard, std::vector<std::string>{"FtueDialog.Button.Next"});

    // A mirrored line without Next: no button, and a tap does nothing.
    int hidden = 0;
    narrative->HideDialog([&](const std::string&) { ++hidden; });
    EXPECT_EQ(hidden, 1);
    narrative->DisplayDialog(Line(false, false, true), {});
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(Dialog()->nextButtonGo.Get()->activeSelf());
    EXPECT_EQ(Dialog()->characterImageRootXform.Get()->parent(),
              Dialog()->mirroredImagePosition.Get());
    EXPECT_EQ(Dialog()->textRootXform.Get()->parent(), Dialog()->mirroredTextPosition.Get());
    // The earlier press disarmed the listener and this line has no Next, so the list must still
    // hold just the one entry.
    Dialog()->OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType::Click, 0);
    EXPECT_EQ(heard.size(), 1U);
    Dialog()->OnCloseCommand();
    EXPECT_NE(Dialog(), nullptr);  // the dialog never closes itself

    // The next normal line moves everything back.
    narrative->DisplayDialog(Line(true, false), {});
    // The line before was mirrored and may have left its layout behind, so each line has to set
    // its side again and not rely on the default.
    EXPECT_EQ(Dialog()->buttonRootXform.Get()->parent(), Dialog()->normalButtonPosition.Get());
    narrative->HideDialog([&](const std::string&) { ++hidden; });
    EXPECT_EQ(Dialog(), nullptr);
    // Hiding with no dialog open is done at once.
    narrative->HideDialog([&](const std::string&) { ++hidden; });
    // Counts two hides of an open dialog and one with none open. A caller can therefore wait for
    // the callback without first asking whether a dialog is there.
    EXPECT_EQ(hidden, 3);
}

// The dialog never covers what its tutorial's hand points at: over the target it stands low,
// and it goes back up once the target is elsewhere or the hand is gone.
TEST_F(FtueViewTest, TheDialogStandsClearOfWhatTheHandPointsAt) {
    namespace Ids = korvel::Plovets::UI::Elements::Ftue::FtueTargetIds;
    // A second narrative view on the same root, this time with a function that tells which targets
    // the hand points at. It is asked while the dialog is open, so the card can move when the hand
    // comes or goes.
    NarrativeView keepingClear(root, view, nullptr,
                               [this] { return view->Screen()->PointedTargets(); });
    FtueTarget& button = MakeTarget(Ids::IdleCoinButton, Ids::IdleCoinGroup);
    auto& rect = engine::UiFactory::RectOf(button.gameObject());
    keepingClear.DisplayDialog(Line(false, false), {});
    ASSERT_NE(Dialog(), nullptr);
    engine.Step();
    // The side bar's button at the right edge, under the card's high place.
    const auto high = Dialog()->highPlace.Get()->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right, so the button lands 30 units inside
    // the right edge at half the card's height, where the high card would cover it.
    rect.transform().SetPosition(
        engine::Vector3(high[2].x - 30.0f, (high[0].y + high[2].y) * 0.5f, 0.0f));
    engine.Step();
    // Overlapping alone must not move the card; it gives way only to a target that the hand points
    // at.
    EXPECT_FALSE(Dialog()->StandsLow()) << "no hand yet: nothing to keep clear of";

    ASSERT_TRUE(view->Screen()->PlayFtueAnimation(FtueAnimationTypes::ShowIdleCoinGenerator));
    engine.Step();
    EXPECT_TRUE(Dialog()->StandsLow());
    const auto card = Dialog()->card.Get()->GetWorldCorners();
    const auto target = rect.GetWorldCorners();
    // Clear means no shared height: the card's top is at or below the target's bottom, or its
    // bottom is at or above the target's top.
    EXPECT_TRUE(card[2].y <= target[0].y || card[0].y >= target[2].y)
        << "card " << card[0].y << ".." << card[2].y << ", target " << target[0].y << ".."
        << target[2].y;

    // A new line opens where its target lets it; the hand gone, the card goes back up.
    keepingClear.DisplayDialog(Line(true, false), {});
    engine.Step();
    EXPECT_TRUE(Dialog()->StandsLow());
    view->Screen()->StopAnimation(FtueAnimationTypes::ShowIdleCoinGenerator);
    engine.Step();
    EXPECT_FALSE(Dialog()->StandsLow());
    const auto back = Dialog()->card.Get()->GetWorldCorners();
    // The flag alone could change without the card moving, so its top edge is compared with the
    // high place measured at the start.
    EXPECT_NEAR(back[2].y, high[2].y, 0.5f);
}

}  // namespace
