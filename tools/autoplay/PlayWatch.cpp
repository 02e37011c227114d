// The per-frame checks of the automatic player.
#include "tools/autoplay/PlayWatch.h"

#include <charconv>

#include "commons/ftue/FtueSystem.h"
#include "engine/core/Object.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelState.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Ftue/FtueScreen.h"
#include "game/UI/Elements/TopIndicators/TopIndicatorsPanel.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/UiMain.h"
#include "game/UI/Views/FtueView.h"

namespace korvel::Plovets::Tools::Autoplay {

namespace {

// A dim that has just come or is just going is no fault: a second of grace.
constexpr long kDimGraceFrames = 60;
// A spend follows its press within this many frames (a popup's purchase, a fly-in).
constexpr long kSpendAfterPressFrames = 240;

CoreGameplay::Systems::LevelManagers::LevelManager* Manager() {
    auto* core = Init::GameSystems::Core();
    return core != nullptr ? core->LevelManager.get() : nullptr;
}

// Counts from 1 as the player sees it, which leaves 0 to mean that there is no level manager.
int LevelNumber() {
    auto* manager = Manager();
    return manager != nullptr ? manager->Parameters().levelIndex + 1 : 0;
}

// Asks whether the overlay is really active in the scene, not whether a tutorial is running;
// CheckTutorialDim compares the two.
bool Dimmed() {
    auto* ui = engine::Object::FindObjectOfType<UI::PlovetsUiInitializer>(true);
    if (ui == nullptr || ui->GetUiMain() == nullptr || !ui->GetUiMain()->GetFtueView())
        return false;
    auto* screen = ui->GetUiMain()->GetFtueView()->Screen();
    return screen != nullptr && screen->selectiveOverlay.Get() != nullptr &&
           screen->selectiveOverlay.Get()->activeInHierarchy();
}

// What the top bar's counter of a currency reads, when it shows a plain number.
std::optional<int> Shown(const std::string& currency) {
    // Having no value is different from showing 0: CheckCounters forgets a counter it cannot read,
    // while a 0 would look like a fall.
    auto* panel = engine::Object::FindObjectOfType<UI::Elements::TopIndicators::TopIndicatorsPanel>();
    if (panel == nullptr || !panel->gameObject().activeInHierarchy())
        return std::nullopt;
    for (const auto& indicator : panel->currencyIndicatorArray) {
        if (!indicator || indicator->CurrencyId() != currency || !indicator->amountText ||
            !indicator->gameObject().activeInHierarchy())
            continue;
        // Separators are skipped, so "1,250" reads as 1250. A text without digits, or a number too
        // large for an int, gives no value.
        std::string digits;
        for (char c : indicator->amountText->text()) {
            if (c >= '0' && c <= '9')
                digits += c;
            else if (c != ',' && c != '.' && c != ' ')
                return std::nullopt;  // "1.2K" and the like are not counted here
        }
        int value = 0;
        if (digits.empty() ||
            std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc{})
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

}  // namespace

// Clears what is compared from frame to frame. The faults already noted stay, so a relaunch does
// not report the same one again, and the frame of the last press stays too.
void PlayWatch::Reset() {
    dimMismatchSince_ = -1;
    shown_.clear();
    balance_.clear();
    clock_.reset();
    coveredBefore_ = false;
}

void PlayWatch::Fault(const std::string& check, const std::string& screen,
                      const std::string& detail, long frame) {
    // A fault that lasts is found again in every frame, and this lets only the first through. The
    // same check on another screen has its own key and is reported separately.
    if (!noted_.insert(check + "|" + screen).second)
        return;
    PlayFault fault;
    fault.check = check;
    fault.screen = screen;
    fault.detail = detail;
    fault.level = LevelNumber();
    fault.frame = frame;
    sink_(std::move(fault));
}

// Runs at the end of each frame. The screen is recognised once and shared, so all three checks
// speak of the same one.
void PlayWatch::Check(long frame) {
    const std::string screen = table_.Recognise();
    CheckTutorialDim(screen, frame);
    CheckCounters(screen, frame);
    CheckClock(screen, frame);
}

// A dim or dialog fits when a tutorial is running and its flow allows the screen beneath. A
// mismatch has to last before it is reported, and a single fitting frame starts the wait again.
void PlayWatch::CheckTutorialDim(const std::string& top, long frame) {
    auto* flux = Init::GameSystems::Flux();
    const bool dialog = top == ScreenTable::TutorialDialog;
    if ((!Dimmed() && !dialog) || flux == nullptr || flux->Ftue() == nullptr) {
        dimMismatchSince_ = -1;
        return;
    }
    const std::string flow =
        flux->Ftue()->HasActiveFtue() ? flux->Ftue()->ActiveFtueId() : std::string();
    // Asks for the screen beneath the dialog, since the dialog itself would not be among a flow's
    // screens.
    const std::string screen = table_.Recognise(true);
    const auto allowed = table_.ScreensOfFlow(flow);
    // A flow with no screens listed may lie over any screen, while a dim with no flow at all never
    // fits.
    const bool fits = !flow.empty() && (allowed.empty() || allowed.count(screen) != 0);
    if (fits) {
        dimMismatchSince_ = -1;
        return;
    }
    // Keeps the frame where the mismatch began, with -1 for none. One that starts at frame 100 is
    // reported at frame 160.
    if (dimMismatchSince_ < 0)
        dimMismatchSince_ = frame;
    if (frame - dimMismatchSince_ >= kDimGraceFrames) {
        const std::string what = dialog ? "panel" : "dim";
        Fault("tutorial-dim", screen,
              flow.empty() ? "a tutorial " + what + " is up with no tutorial running"
                           : "the " + what + " of tutorial " + flow + " lies over " + screen,
              frame);
    }
}

// Compares each currency with the frame before, once for the wallet and once for the number on the
// top bar. The balance is read first, as the counter is judged against it.
void PlayWatch::CheckCounters(const std::string& screen, long frame) {
    auto* moneta = Init::GameSystems::Moneta();
    if (moneta == nullptr || !moneta->MultipleCurrencySystem)
        return;
    for (const auto& currency : currencies_) {
        const int balance = moneta->MultipleCurrencySystem->GetCurrencyBalance(currency);
        const auto before = balance_.find(currency);
        // The first sight of a currency has nothing to compare with. After a press at frame 1000,
        // a fall is accepted up to frame 1240 and reported from 1241.
        if (before != balance_.end() && balance < before->second &&
            frame - lastPress_ > kSpendAfterPressFrames) {
            Fault("spend-without-press", screen,
                  currency + " went from " + std::to_string(before->second) + " to " +
                      std::to_string(balance) + " with no press of the player's",
                  frame);
        }
        // Stored after the comparison and also after a fault, so one fall is measured once and the
        // next frame starts from the new balance.
        balance_[currency] = balance;
        const auto shown = Shown(currency);
        const auto shownBefore = shown_.find(currency);
        // Counting down towards a spent balance is the counter following a spend; going down
        // while it already shows no more than the balance is not.
        if (shown && shownBefore != shown_.end() && *shown < shownBefore->second &&
            shownBefore->second <= balance) {
            Fault("counter-down", screen,
                  "the " + currency + " counter went from " + std::to_string(shownBefore->second) +
                      " to " + std::to_string(*shown) + " while the wallet holds " +
                      std::to_string(balance),
                  frame);
        }
        // A hidden or unreadable counter is forgotten, so when it comes back its first number is
        // not compared with an old one.
        if (shown)
            shown_[currency] = *shown;
        else
            shown_.erase(currency);
    }
}

// Follows the time left in a timed level that has started. In any other state the memory is
// cleared, so one level's time is not compared with the next one's.
void PlayWatch::CheckClock(const std::string& screen, long frame) {
    auto* manager = Manager();
    using CoreGameplay::Systems::LevelManagers::LevelState;
    if (manager == nullptr || manager->State() != LevelState::Started ||
        !manager->GetStageController().TimeController().IsTimed()) {
        clock_.reset();
        coveredBefore_ = false;
        return;
    }
    const float remaining = manager->GetStageController().TimeController().RemainingTime();
    const bool covered = table_.BoardCovered();
    // The board must be covered in this frame and the one before, because the clock may rightly
    // have run in the frame where the cover came. The small margin keeps rounding from counting as
    // time passing, and time being added is no fault.
    if (clock_ && covered && coveredBefore_ && remaining < *clock_ - 1e-4f) {
        Fault("clock-under-cover", screen,
              "the level clock ran from " + std::to_string(*clock_) + " s to " +
                  std::to_string(remaining) + " s while " + screen + " covered the board",
              frame);
    }
    clock_ = remaining;
    coveredBefore_ = covered;
}

}  // namespace korvel::Plovets::Tools::Autoplay
