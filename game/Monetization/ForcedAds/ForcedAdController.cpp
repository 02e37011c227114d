// Opportunities, banner state, the commercial-break loop and the switches of the forced ads.
#include "game/Monetization/ForcedAds/ForcedAdController.h"

#include <ctime>

#include "commons/utilities/Timer/SupportTimerUtility.h"

namespace korvel::Plovets::Monetization {

namespace Rules = korvel::Commons::Monetization::Data::Rules;
using korvel::Commons::Utility::Timer::CountdownScope;
using korvel::Commons::Utility::Timer::SupportTimerUtility;

namespace {

bool IsIdle(const std::unique_ptr<PlayerStateController>& player) {
    return player && player->ActiveState == PlayerStateController::PlayerActiveState::Idle;
}

}  // namespace

std::shared_ptr<ForcedAdController> ForcedAdController::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
    auto controller = std::make_shared<ForcedAdController>();
    if (auto parameters = std::dynamic_pointer_cast<ForcedAdControllerParameters>(record)) {
        controller->parameters_ = std::move(parameters);
    }
    return controller;
}

ForcedAdController::~ForcedAdController() {
    *self_ = nullptr;
    StopLoop();
}

std::vector<std::shared_ptr<Rules::AdRuleBase>> ForcedAdController::BuildRules(
    AdRuleContext context, std::function<bool()> skipLevelUsesLeft) {
    const auto& p = *parameters_;
    // The in-level cooldown shortens to the during-phase one once that rule's level is reached;
    // the rule and the checker refer to each other, so the checker reads the rule weakly.
    auto phase = std::make_shared<std::weak_ptr<CommercialBreakDuringPhaseAdRule>>();
    const int levelCooldown = p.sharedCooldownChecker.cooldownForInterstitialLevel;
    shared_ = std::make_shared<SharedCooldownChecker>(
        p.sharedCooldownChecker, context.now, [phase, levelCooldown] {
            auto rule = phase->lock();
            return rule && rule->IsMinLevelRuleSatisfied()
                       ? rule->cooldownForDuringThePhaseInterstitialLevel
                       : levelCooldown;
        });
    auto duringPhase = std::make_shared<CommercialBreakDuringPhaseAdRule>(
        p.commercialBreakDuringPhaseAdRule.minLevelAllowedToDisplayAd,
        p.commercialBreakDuringPhaseAdRule.cooldownForDuringThePhaseInterstitialLevel, context,
        shared_);
    *phase = duringPhase;
    auto commercialBreak = std::make_shared<CommercialBreakAdRule>(
        Placement::CommercialBreak, p.commercialBreakAdRule.minLevelAllowedToDisplayAd, context,
        shared_);
    return {
        std::make_shared<BannerAdRule>(p.bannerAdRule, context),
        commercialBreak,
        std::make_shared<SkipLevelRewardedAdRule>(
            Placement::SkipLevelRewarded, p.skipLevelRewardedAdRule.minLevelAllowedToDisplayAd,
            context, shared_, std::move(skipLevelUsesLeft)),
        std::make_shared<GoldOfferRewardedAdRule>(
            Placement::GoldOfferRewarded, p.goldOfferRewardedAdRule.minLevelAllowedToDisplayAd,
            context, shared_, nullptr),
        std::make_shared<MRecAdRule>(Placement::StageEndMrec,
                                     p.mrecAdRule.minLevelAllowedToDisplayAd, context, shared_),
        std::make_shared<InterstageCommercialBreakAdRule>(
            Placement::InterstageCommercialBreak,
            p.interstageCommercialBreakAdRule.minLevelAllowedToDisplayAd, context, shared_),
        duringPhase,
        commercialBreak,
        commercialBreak,
    };
}

void ForcedAdController::Setup(korvel::Commons::Monetization::IMonetizationSystem* monetization,
                               std::string* systemLog,
                               std::shared_ptr<PlovetsAdRuleController> ruleController,
                               korvel::Commons::Persistence* store, std::function<float()> now,
                               std::function<bool()> inputHeld) {
    monetization_ = monetization;
    systemLog_ = systemLog;
    ruleController_ = std::move(ruleController);
    store_ = store;
    now_ = std::move(now);
    inputHeld_ = std::move(inputHeld);
    player_ = std::make_unique<PlayerStateController>(parameters_->playerIdleThreshold, now_);
    fsActive_ = true;
    bannerActive_ = true;
    // Something other than a flag under the key is set aside and reads as "ads on".
    adsActive_ = store_ ? store_->GetCheckedData<bool>(AdSwitchPersistenceKey, true) : true;
}

void ForcedAdController::AppendLog(const std::string& what) {
    if (!systemLog_) {
        return;
    }
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char clock[16];
    std::strftime(clock, sizeof clock, "%H:%M", &local);
    *systemLog_ += "[" + std::string(clock) + "] " + what + "\n";
}

void ForcedAdController::MarkAdOpportunity(Placement placement, std::function<void(bool)> onDone) {
    // A stopped opportunity does not answer: the loop rests until it is restarted.
    if (!adsActive_) {
        AppendLog("ADS TURNED OFF");
        return;
    }
    const int p = static_cast<int>(placement);
    if (!fsActive_ && (p == 1000 || p == 5000 || p == 6000 || p == 7000 || p == 8000)) {
        AppendLog("FS TURNED OFF");
        return;
    }
    if (placement == Placement::Banner && !bannerActive_) {
        AppendLog("Banners TURNED OFF");
        return;
    }
    if (monetization_) {
        monetization_->MarkAdOpportunity(placement, std::move(onDone));
    }
}

void ForcedAdController::UpdateBannerAdState() {
    if (!player_ || !monetization_) {
        return;
    }
    if (player_->InLevel || parameters_->bannerAdRule.displayBannerOnMeta) {
        auto* monetization = monetization_;
        MarkAdOpportunity(Placement::Banner, [monetization](bool shown) {
            monetization->MarkPersistentDisplayAdDisplayState(Placement::Banner, shown);
        });
    } else {
        monetization_->MarkPersistentAdShouldHide(Placement::Banner);
    }
}

void ForcedAdController::LevelCreated() {
    if (!player_) {
        return;
    }
    player_->Enter(true);
    if (shared_) {
        shared_->EnteredLevel();
    }
    UpdateBannerAdState();
    MarkAdOpportunity(Placement::CommercialBreakEarlyLevels, nullptr);
    StopLoop();
    StartLoop();
}

void ForcedAdController::EnteredStage(int) {
    if (!player_) {
        return;
    }
    player_->PlayingLevel = true;
    // A break during a phase is for a player who has left the game alone for the idle time:
    // one who has just finished the last stage is not, and the stage is not interrupted.
    if (IsIdle(player_)) {
        MarkAdOpportunity(Placement::CommercialBreakDuringPhase, nullptr);
    }
}

void ForcedAdController::StageCompleted(int, bool levelEnded) {
    if (!player_) {
        return;
    }
    player_->PlayingLevel = true;
    if (levelEnded) {
        return;
    }
    if (parameters_->displayInterstitialBetweenStagesInsteadOfMrec) {
        MarkAdOpportunity(Placement::InterstageCommercialBreak, nullptr);
    } else {
        MarkAdOpportunity(Placement::StageEndMrec, nullptr);
    }
}

void ForcedAdController::LevelEnded(bool) {
    if (player_) {
        player_->PlayingLevel = false;
    }
}

void ForcedAdController::BlockPlaced(bool isBooster) {
    // A placement is a move: never an idle moment, so it never brings a break during the phase
    // (the commercial-break loop offers it once the player has been idle long enough).
    if (player_ && !isBooster && IsIdle(player_)) {
        MarkAdOpportunity(Placement::CommercialBreakDuringPhase, nullptr);
    }
}

void ForcedAdController::EnteredMetaScene() {
    if (!player_) {
        return;
    }
    player_->Enter(false);
    if (shared_) {
        shared_->EnteredMetaScene();
    }
    UpdateBannerAdState();
    StopLoop();
    StartLoop();
}

void ForcedAdController::Update(float deltaTime) {
    if (player_) {
        player_->Update(deltaTime, inputHeld_ && inputHeld_());
    }
}

void ForcedAdController::StartLoop() {
    if (expectedLoopId_.empty()) {
        RegisterLoop();
    }
}

void ForcedAdController::StopLoop() {
    if (expectedLoopId_.empty()) {
        return;
    }
    if (auto* driver = SupportTimerUtility::Instance()) {
        driver->CancelTimer(expectedLoopId_);
    }
    expectedLoopId_.clear();
}

void ForcedAdController::RegisterLoop() {
    auto* driver = SupportTimerUtility::Instance();
    if (driver == nullptr) {
        return;
    }
    std::weak_ptr<ForcedAdController*> weak = self_;
    expectedLoopId_ = driver->RegisterScaleIndependentTimer(
        CommercialBreakInterval, CountdownScope::Level, [weak](const std::string& id) {
            if (auto self = weak.lock(); self && *self) {
                (*self)->OnLoop(id);
            }
        });
}

void ForcedAdController::OnLoop(const std::string& id) {
    if (id != expectedLoopId_ || !player_) {
        return;
    }
    Placement placement = Placement::CommercialBreakDuringPhase;
    if (player_->InLevel) {
        if (player_->ActiveState == PlayerStateController::PlayerActiveState::Active ||
            !player_->PlayingLevel) {
            RegisterLoop();
            return;
        }
    } else {
        if (!parameters_->hasCommercialBreaksInMeta) {
            return;
        }
        placement = Placement::CommercialBreakMeta;
    }
    expectedLoopId_.clear();
    std::weak_ptr<ForcedAdController*> weak = self_;
    MarkAdOpportunity(placement, [weak](bool) {
        if (auto self = weak.lock(); self && *self && (*self)->expectedLoopId_.empty()) {
            (*self)->RegisterLoop();
        }
    });
}

bool ForcedAdController::SwitchAdsState() {
    adsActive_ = !adsActive_;
    if (store_) {
        store_->SetData<bool>(AdSwitchPersistenceKey, adsActive_);
    }
    return adsActive_;
}

bool ForcedAdController::SwitchFSState() {
    fsActive_ = !fsActive_;
    if (fsActive_) {
        StartLoop();
    } else {
        StopLoop();
    }
    return fsActive_;
}

bool ForcedAdController::SwitchBannerState() {
    bannerActive_ = !bannerActive_;
    if (!bannerActive_) {
        if (monetization_) {
            monetization_->MarkPersistentAdShouldHide(Placement::Banner);
        }
        return false;
    }
    return true;
}

}  // namespace korvel::Plovets::Monetization
