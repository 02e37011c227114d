// The success screen's reward sequence, its taps and its buttons.
#include "game/UI/Screens/LevelSuccessScreen.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiParticleBurst.h"
#include "game/Data/EnumConversionUtility.h"
#include "game/Gameflow/FtueFlow/FtueFlags.h"
#include "game/Gameflow/FtueFlow/FtueInterrupts.h"

namespace korvel::Plovets::UI::Screens {

namespace Sorbel = korvel::Commons::Sorbel;
using Data::LevelDifficulty;

namespace {

// Plays a won level's rewards as a chain of steps: a step shows its part, sets state and passes
// the next one to After, which keeps a single pending timer in currentTween. Reward lines move one
// at a time from the property's CollectedCurrencyList into currentCurrency, and the currency panel
// reports back through OnCurrencyAnimationCompleted, which takes the next line or completes.
// OnPointerDown reads state to run the waiting step early, so state must be right before control
// leaves a step. The collect buttons and the home and next buttons replace each other as coins
// wait or are taken in.
constexpr const char* kHammer = "hammer";
constexpr const char* kCoin = "coin";

}  // namespace

// The tap callback is set once here rather than at each opening. Taps that come while the screen
// is closed find state Off and change nothing.
Sorbel::UiResult<Sorbel::UiError> LevelSuccessScreen::Initialize(
    Sorbel::IUiWindowManager& manager) {
    if (auto* listener = pointerDownListener.Get())
        listener->callback = [this] { OnPointerDown(); };
    return UiPanel::Initialize(manager);
}

void LevelSuccessScreen::Show(const engine::Handle<engine::GameObject>& part, bool shown) {
    if (auto* object = part.Get())
        object->SetActive(shown);
}

// Queues the step that follows. Only one step can be pending, because the tween before it is
// killed first. When a step runs from its own timer, that kill hits the very tween that is calling
// it, so the lambda must touch nothing after the step returns.
void LevelSuccessScreen::After(float seconds, void (LevelSuccessScreen::*step)()) {
    currentTween.Kill();
    engine::Handle<LevelSuccessScreen> self = this;
    currentTween = engine::Tweens::DelayedCall(seconds, [self, step] {
        if (auto* screen = self.Get())
            (screen->*step)();
    });
    // Unscaled time keeps the sequence going when the game's time scale is zero.
    currentTween.UseUnscaledTime();
    currentTween.SetTarget(self);
}

// Prepares everything the steps rely on before the first one is queued: the panel's completion
// callback, the subscriptions, hidden buttons and cleared flags. Without a property the texts and
// subscriptions are skipped, but the sequence still starts and ends in Complete.
void LevelSuccessScreen::OnOpened() {
    auto* panel = collectedCurrencyPanel.Get();
    if (property) {
        if (panel != nullptr && property->FeedbackController)
            panel->Setup(*property->FeedbackController, [this] { OnCurrencyAnimationCompleted(); });
        SetDifficultyVisuals();
        // The scoped subscriptions are held in members because their lambdas capture this;
        // OnClosed drops them so a closed screen no longer hears the property.
        rvWatched =
            property->OnRvWatched.SubscribeScoped([this](bool success) { OnRvWatched(success); });
        visibleState =
            property->OnChangeCollectedCurrenciesVisibleState.SubscribeScoped([this](bool active) {
                if (auto* currencies = collectedCurrencyPanel.Get())
                    currencies->Toggle(active);
            });
    }
    ToggleCollectButtons(false);
    ToggleDirectionButtons(false);
    Show(startingGiftText, false);
    coinsInFlight = false;
    commandSent = false;
    if (property) {
        // levelIndex counts from zero, so an index of 1 reads "Level 2".
        if (auto* text = nextLevelText.Get())
            text->SetText(fmt::format("Level {0}", property->NextLevelParameters.levelIndex + 1));
        Show(taskNotification, property->HasAvailableTask);
        // Both labels get the same words, since ToggleCollectButtons shows either the video button
        // or the skip button. A multiplier of 3 reads "Collect x3".
        const std::string collect = fmt::format("Collect x{0}", property->RVCoinMultiplier);
        if (auto* text = watchRVText.Get())
            text->SetText(collect);
        if (auto* text = skipItButtonText.Get())
            text->SetText(collect);
    }
    // The spawn positions are read once per opening, ahead of the bursts that
    // OnCelebrationElementsShown plays from these transforms.
    const std::pair<engine::Transform*, engine::Transform*> particles[] = {
        {leftParticle.Get(), leftParticleSpawnPos.Get()},
        {rightParticle.Get(), rightParticleSpawnPos.Get()}};
    for (const auto& [particle, spawn] : particles) {
        if (particle != nullptr && spawn != nullptr)
            particle->SetPosition(spawn->position());
    }
    PlayLevelEndSequence();
    UiPanel::OnOpened();
}

// Besides stopping the pending timer, setting state to Off makes a late report from the hammer
// icons harmless: both the spawn callback and the hammer branch of OnCurrencyAnimationCompleted
// check state before they act.
void LevelSuccessScreen::OnClosed() {
    rvWatched = {};
    visibleState = {};
    state = State::Off;
    currentTween.Kill();
    UiPanel::OnClosed();
}

// Shows the difficulty of the level to come, not of the one just won. The property must be set, as
// OnOpened ensures by calling this inside its check. For anything below Hard the ribbon and glow
// are hidden and the text is left as it was.
void LevelSuccessScreen::SetDifficultyVisuals() {
    const LevelDifficulty d = property->NextLevelParameters.difficulty;
    const bool hard = d == LevelDifficulty::Hard || d == LevelDifficulty::VeryHard;
    for (auto* image : {difficultyRibbonImage.Get(), difficultyGlowImage.Get()}) {
        if (image == nullptr)
            continue;
        image->gameObject().SetActive(hard);
        if (hard)
            image->SetColor(d == LevelDifficulty::Hard ? hardLevelColor : veryHardLevelColor);
    }
    if (auto* text = difficultyText.Get(); text != nullptr && hard)
        text->SetText(Data::EnumConversionUtility::GetLevelDifficultyText(d));
}

void LevelSuccessScreen::PlayLevelEndSequence() {
    Show(celebrationElementsRoot, false);
    if (auto* panel = collectedCurrencyPanel.Get())
        panel->LevelSuccessScreenOpened();
    state = State::WaitingToShowTopHammerIndicator;
    After(hammerEmergenceTime, &LevelSuccessScreen::OnTopHammerIndicatorShown);
}

void LevelSuccessScreen::OnTopHammerIndicatorShown() {
    if (property && property->OnShowHammerIndicator)
        property->OnShowHammerIndicator();
    state = State::WaitingToShowCelebrationElements;
    After(celebrationElementsEmergenceTime, &LevelSuccessScreen::OnCelebrationElementsShown);
}

// The state set here lasts only until AppendCurrencyEarningSequence replaces it, which each of its
// paths does before returning.
void LevelSuccessScreen::OnCelebrationElementsShown() {
    Show(celebrationElementsRoot, true);
    if (auto* left = leftParticle.Get(); left != nullptr && leftBurst.count > 0)
        engine::UiParticleBurst::Play(*left, leftBurst, engine::Vector2::zero(), "LeftConfetti");
    if (auto* right = rightParticle.Get(); right != nullptr && rightBurst.count > 0)
        engine::UiParticleBurst::Play(*right, rightBurst, engine::Vector2::zero(), "RightConfetti");
    state = State::WaitingToSpawnCollectedHammers;
    AppendCurrencyEarningSequence(initialCurrencyEmergenceTime);
}

// Takes the next line that can be shown and queues its step. With the lines hammer 3 and coin 20,
// the first call takes the hammers and leaves the coins for the call made when the hammers have
// landed. With hammer 0 and coin 20, the first line is logged and skipped and the coins are queued
// in the same call. An empty list or a missing property goes straight to Complete.
void LevelSuccessScreen::AppendCurrencyEarningSequence(float delay) {
    auto* list = property ? &property->CollectedCurrencyList : nullptr;
    while (list != nullptr && !list->empty()) {
        // The line is copied out before it is erased, because the later steps read its amount and
        // id from currentCurrency.
        currentCurrency = list->front();
        list->erase(list->begin());
        if (currentCurrency.amount > 0 && currentCurrency.currencyId == kHammer) {
            state = State::WaitingToShowCollectedHammerAmount;
            After(delay, &LevelSuccessScreen::OnCollectedHammerAmountShown);
            return;
        }
        if (currentCurrency.amount > 0 && currentCurrency.currencyId == kCoin) {
            state = State::WaitingToSpawnOtherCurrencies;
            After(delay, &LevelSuccessScreen::SpawnCoins);
            return;
        }
        // A line the screen has nothing to show for is passed over, so the sequence goes on.
        engine::Debug::LogWarning("[LevelSuccessScreen] nothing to show for " +
                                  std::to_string(currentCurrency.amount) + " of currency \"" +
                                  currentCurrency.currencyId + "\"");
    }
    Complete();
}

void LevelSuccessScreen::Complete() {
    state = State::Completed;
    // With no coins left to collect, the way on is always there.
    if (!collectButton || !collectButton->activeSelf())
        ToggleDirectionButtons(true);
}

// State stays WaitingToSpawnOtherCurrencies from here, a state in which taps do nothing: the coins
// wait for one of the collect buttons.
void LevelSuccessScreen::SpawnCoins() {
    if (auto* panel = collectedCurrencyPanel.Get())
        panel->SpawnCollectedCoins(currentCurrency.amount);
    ToggleCollectButtons(true);
}

// The state names the step now pending, not the one just done, so a tap during this pause spawns
// the icons at once.
void LevelSuccessScreen::OnCollectedHammerAmountShown() {
    if (auto* panel = collectedCurrencyPanel.Get())
        panel->ShowHammerIndicator(currentCurrency.amount);
    state = State::WaitingToSpawnCollectedHammers;
    After(hammerSpawnDelayTime, &LevelSuccessScreen::OnSpawnCollectedHammers);
}

void LevelSuccessScreen::OnSpawnCollectedHammers() {
    // Set first: a burst that cannot be made reports at once.
    state = State::WaitingToMoveHammer;
    auto* panel = collectedCurrencyPanel.Get();
    if (panel == nullptr) {
        OnCollectedHammerSpawned();
        return;
    }
    engine::Handle<LevelSuccessScreen> self = this;
    // The callback counts only while state is still WaitingToMoveHammer. If a tap has already
    // started the flight, or the screen has closed, the report is ignored and the flight is not
    // started twice.
    panel->SpawnCollectedHammers(currentCurrency.amount, [self] {
        if (auto* screen = self.Get();
            screen != nullptr && screen->state == State::WaitingToMoveHammer)
            screen->OnCollectedHammerSpawned();
    });
}

// State moves on before anything else because OnCurrencyAnimationCompleted accepts the end of the
// hammer step only in WaitingToCompleteHammerMovement; the paths without icons would otherwise be
// turned away there.
void LevelSuccessScreen::OnCollectedHammerSpawned() {
    state = State::WaitingToCompleteHammerMovement;
    auto* panel = collectedCurrencyPanel.Get();
    const auto* hammers = panel != nullptr ? panel->HammerUI() : nullptr;
    if (hammers == nullptr || !hammers->Spawner()) {
        // No icons to fly: the hammer step is over now rather than never.
        if (panel != nullptr && hammers != nullptr)
            panel->FinishHammerSequence();
        else
            OnCurrencyAnimationCompleted();
        return;
    }
    panel->StartHammerMovingSequence();
}

// Ends the step of the current line and decides what comes next. It can be called more than once
// for the same line, so each currency has its own guard: hammers need the right state, coins need
// coinsInFlight, and both are changed before any further work.
void LevelSuccessScreen::OnCurrencyAnimationCompleted() {
    if (!property)
        return;
    // Read before the next line is taken, since AppendCurrencyEarningSequence shortens the list.
    const bool more = !property->CollectedCurrencyList.empty();
    if (currentCurrency.currencyId == kHammer) {
        // The hammer step ends once, by its landing or by a tap, whichever comes first.
        if (state != State::WaitingToCompleteHammerMovement)
            return;
        state = State::WaitingToSpawnOtherCurrencies;
        // A tutorial may take the coins in at once instead of offering the buttons.
        engine::Handle<LevelSuccessScreen> self = this;
        Gameflow::FtueFlow::FtueInterrupts::Instance().SetABInterrupt(
            Gameflow::FtueFlow::Domain::FtueInterruptTypes::CoinCollectionAtStage1Success,
            [self, more] {
                auto* screen = self.Get();
                if (screen == nullptr || !screen->property)
                    return;
                // If coins start at index 5, an index of 4 shows home and next here, while 5 and
                // above show the collect buttons. A coin line that follows still brings the
                // collect buttons up through SpawnCoins.
                if (screen->property->NextLevelParameters.levelIndex <
                    screen->property->LevelNumberToStartEarningCoin)
                    screen->ToggleDirectionButtons(true);
                else
                    screen->ToggleCollectButtons(true);
                if (more) {
                    screen->AppendCurrencyEarningSequence(0.0f);
                    Gameflow::FtueFlow::FtueFlags::Instance().SetFlag(
                        Gameflow::FtueFlow::Domain::FlagTypes::AtSuccessPanelCoinCollection);
                } else {
                    screen->Complete();
                }
            },
            [self] {
                if (auto* screen = self.Get())
                    screen->CollectCommand();
            });
        return;
    }
    if (currentCurrency.currencyId != kCoin || !coinsInFlight)
        return;
    coinsInFlight = false;
    if (more) {
        // This call replaces currentCurrency, so the test after it looks at the new line and not
        // at the coins that have just landed.
        AppendCurrencyEarningSequence(0.0f);
        // The tracker's second coin line is the starting gift.
        if (currentCurrency.currencyId == kCoin)
            Show(startingGiftText, true);
    } else {
        Complete();
    }
}

// Hiding leaves home and next untouched, so a caller that wants them back must show them itself.
void LevelSuccessScreen::ToggleCollectButtons(bool active) {
    Show(collectButton, active);
    if (!active || !property) {
        Show(watchRVButton, false);
        Show(skipRVButton, false);
        return;
    }
    // Collect stands where home and next do: one pair shows at a time.
    ToggleDirectionButtons(false);
    // At the level where coins start, neither video button is shown. At other levels, when the
    // multiplier can be offered, HasRVSkip picks the skip button over the video button.
    const bool gift =
        property->NextLevelParameters.levelIndex == property->LevelNumberToStartEarningCoin;
    const bool offer = !gift && property->CanShowRVCoinMultiplier;
    Show(watchRVButton, offer && !property->HasRVSkip);
    Show(skipRVButton, offer && property->HasRVSkip);
}

void LevelSuccessScreen::ToggleDirectionButtons(bool active) {
    Show(nextButton, active);
    Show(homeButton, active);
}

void LevelSuccessScreen::CollectCommand() {
    auto* panel = collectedCurrencyPanel.Get();
    // Raised before CollectCoins so that a landing reported from inside that call is still
    // accepted.
    coinsInFlight = true;
    if (panel != nullptr)
        panel->CollectCoins();
    Show(startingGiftText, false);
    ToggleCollectButtons(false);
    // A tutorial may hold the way on back until it has said its part.
    engine::Handle<LevelSuccessScreen> self = this;
    Gameflow::FtueFlow::FtueInterrupts::Instance().SetABInterrupt(
        Gameflow::FtueFlow::Domain::FtueInterruptTypes::BonusCoinFlow,
        [self] {
            if (auto* screen = self.Get()) {
                screen->ToggleDirectionButtons(true);
                Gameflow::FtueFlow::FtueFlags::Instance().SetFlag(
                    Gameflow::FtueFlow::Domain::FlagTypes::AtSuccessPanelNavigation);
            }
        },
        [] {
            Gameflow::FtueFlow::FtueInterrupts::Instance().SetBreakableInterrupt(
                Gameflow::FtueFlow::Domain::FtueInterruptTypes::BonusCoinExecute, {});
        });
    // Coins with no icons in the air land at once.
    const auto* coins = panel != nullptr ? panel->CoinUI() : nullptr;
    // If the landing was already reported, coinsInFlight is down again and this call returns
    // without taking a second line.
    if (coins == nullptr || !coins->Spawner())
        OnCurrencyAnimationCompleted();
}

void LevelSuccessScreen::WatchRVButton() {
    // The video's answer decides what follows; the buttons are not pressed twice meanwhile.
    ToggleCollectButtons(false);
    if (property && property->OnWatchRVCommand)
        property->OnWatchRVCommand();
}

// The panel is given the answer and the multiplier, and collecting starts when it calls back.
// Without a panel there is nothing to wait for, so collecting starts at once.
void LevelSuccessScreen::OnRvWatched(bool success) {
    if (auto* panel = collectedCurrencyPanel.Get()) {
        engine::Handle<LevelSuccessScreen> self = this;
        panel->RVWatched(success, property->RVCoinMultiplier, [self] {
            if (auto* screen = self.Get())
                screen->CollectCommand();
        });
    } else {
        CollectCommand();
    }
    // These run whatever the answer was: a video that failed does not bring the offer back, and
    // the player can move on.
    ToggleCollectButtons(false);
    ToggleDirectionButtons(true);
}

// Shares commandSent with PlayNextLevelCommand, so whichever button is pressed first wins. The
// flag is set before the callback runs, which also stops a press that arrives during it.
void LevelSuccessScreen::ReturnHomeCommand() {
    if (commandSent)
        return;
    commandSent = true;
    if (auto* panel = collectedCurrencyPanel.Get())
        panel->Toggle(false);
    if (property && property->OnReturnHomeCommand)
        property->OnReturnHomeCommand();
}

void LevelSuccessScreen::PlayNextLevelCommand() {
    if (commandSent)
        return;
    commandSent = true;
    if (auto* panel = collectedCurrencyPanel.Get())
        panel->Toggle(false);
    if (property && property->OnPlayNextLevelCommand)
        property->OnPlayNextLevelCommand();
}

// Hurries the sequence by one step per tap, by calling what the timer or the panel would have
// called later.
void LevelSuccessScreen::OnPointerDown() {
    if (!property)
        return;
    const int next = property->NextLevelParameters.levelIndex;
    // At these two indexes taps are ignored and the sequence keeps its full pace. With coins
    // starting at index 5, that means indexes 1 and 5.
    if (next == 1 || next == property->LevelNumberToStartEarningCoin)
        return;
    switch (state) {
        case State::WaitingToShowTopHammerIndicator:
            currentTween.Kill();
            OnTopHammerIndicatorShown();
            break;
        case State::WaitingToShowCelebrationElements:
            currentTween.Kill();
            OnCelebrationElementsShown();
            break;
        case State::WaitingToShowCollectedHammerAmount:
            currentTween.Kill();
            OnCollectedHammerAmountShown();
            break;
        case State::WaitingToSpawnCollectedHammers:
            // This kill is essential: OnSpawnCollectedHammers does not go through After, so a
            // timer left running would spawn the hammers a second time.
            currentTween.Kill();
            OnSpawnCollectedHammers();
            break;
        case State::WaitingToMoveHammer:
            // Changing state first cancels the pending spawn report, which checks for
            // WaitingToMoveHammer.
            state = State::WaitingToCompleteHammerMovement;
            if (auto* panel = collectedCurrencyPanel.Get())
                panel->StartHammerMovingSequence();
            break;
        // A tap during the flight ends it early. Without a panel the step is closed directly, so
        // the sequence cannot stall here.
        case State::WaitingToCompleteHammerMovement:
            if (auto* panel = collectedCurrencyPanel.Get())
                panel->FinishHammerSequence();
            else
                OnCurrencyAnimationCompleted();
            break;
        case State::Off:
        case State::WaitingToSpawnOtherCurrencies:
        case State::Completed:
            break;
    }
}

}  // namespace korvel::Plovets::UI::Screens
