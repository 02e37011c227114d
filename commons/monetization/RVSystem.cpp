// Purposes, tokens, the two in-level offers and the day record of the rewarded videos.
#include "commons/monetization/RVSystem.h"

#include <cfloat>
#include <string>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/multiplecurrencysystem/CurrencyIds.h"

namespace korvel::Commons::Monetization {

namespace {
using Currency = MultipleCurrencySystem::CurrencyIds;
}  // namespace

// Answers requests for rewarded videos and times the two in-level offers. Create wires in the
// collaborators, but Update does nothing until SetRealTimeProvider has loaded the day record.
// WatchRewardedVideo wraps the caller's callback in Once and routes it: both in-level offers go
// through WatchOffer, the other purposes through WatchGeneric, and each path prefers a token to a
// video. A watched offer changes the record and hands it back to the store, and Update reads the
// gold offer's last use from it. Callbacks that may come late reach the system through a weak
// handle.
std::shared_ptr<RVSystem> RVSystem::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
    std::shared_ptr<IMonetizationSystem> monetizationSystem,
    std::shared_ptr<LocalNotifications::INotificationSystem> notificationSystem,
    std::shared_ptr<MultipleCurrencySystem::IMultipleCurrencySystem> currencySystem) {
    auto system = std::make_shared<RVSystem>();
    // A failed cast keeps the default parameters, so parameters_ is never null. A successful one
    // shares the caller's object, and the day's count is later written into it.
    if (auto parameters = std::dynamic_pointer_cast<RVSystemParameters>(record)) {
        system->parameters_ = std::move(parameters);
    }
    system->monetization_ = std::move(monetizationSystem);
    system->notifications_ = std::move(notificationSystem);
    system->wallet_ = std::move(currencySystem);
    return system;
}

// A callback may already have locked the handle when the system goes, so the pointer inside is
// cleared too; callers test both the lock and the pointer.
RVSystem::~RVSystem() {
    *self_ = nullptr;
}

RVSystem::Answer RVSystem::Once(std::function<void(bool)> onDone) {
    // A second answer from below (an ad layer that calls back twice) is dropped: the caller
    // would grant its reward twice, and the day count would rise twice.
    auto answered = std::make_shared<bool>(false);
    auto callback = std::make_shared<std::function<void(bool)>>(std::move(onDone));
    return [answered, callback](bool rewarded) {
        // The flag is shared by all copies of the returned function and set before the call, so an
        // answer arriving from inside the callback is dropped as well.
        if (*answered) {
            return;
        }
        *answered = true;
        if (*callback) {
            (*callback)(rewarded);
        }
    };
}

engine::DateTime RVSystem::UtcNow() const {
    return clock_ ? clock_->UTCNow() : engine::DateTime();
}

void RVSystem::SetRealTimeProvider(
    std::shared_ptr<const Support::IRealTimeProvider> realTimeProvider, Persistence& store) {
    if (!realTimeProvider) {
        throw ArgumentNullException("[RVSystem] The rewarded videos need the trusted clock",
                                    "realTimeProvider");
    }
    clock_ = std::move(realTimeProvider);
    store_ = &store;
    const engine::DateTime today = clock_->UTCToday();
    auto fresh = std::make_shared<RVSystemPersistence>();
    fresh->today = RVSystemPersistence::ToSaved(today);
    // One day before today's midnight, so a new player rarely waits: at 10:00 UTC the last use
    // lies 122,400 seconds back, and a cooldown of 3,600 has long run out.
    fresh->goldOfferPersistence.lastUsageTime =
        RVSystemPersistence::ToSaved(today.AddSeconds(-86'400.0));
    Persistence::Check<RVSystemPersistence> check =
        [](const RVSystemPersistence& r) -> std::optional<std::string> {
        // The conversions are run just to see whether they throw; an impossible date becomes a
        // rejection message here instead of an exception in Update.
        try {
            (void)RVSystemPersistence::FromSaved(r.today);
            (void)RVSystemPersistence::FromSaved(r.goldOfferPersistence.lastUsageTime);
        } catch (const std::exception&) {
            return std::string(
                "a date of the rewarded-video record (today or lastUsageTime) is "
                "out of range");
        }
        if (r.skipLevelPersistence.skipLevelUsageCounter < 0) {
            return std::string("skipLevelUsageCounter is below 0");
        }
        return std::nullopt;
    };
    record_ = store.GetCheckedData<RVSystemPersistence>(RVSystemPersistence::Key, fresh, check);
    // Any other day, earlier or later, starts a new record whose count is 0.
    if (RVSystemPersistence::FromSaved(record_->today).Date().Ticks() != today.Ticks()) {
        auto next = std::make_shared<RVSystemPersistence>();
        next->today = RVSystemPersistence::ToSaved(today);
        // The last gold use is carried over, so a cooldown that began before midnight keeps
        // running.
        next->goldOfferPersistence = record_->goldOfferPersistence;
        record_ = std::move(next);
    }
    // SkipLevelUsesLeft reads the count from the parameters, not from the record, so both have to
    // be kept equal.
    parameters_->skipLevelRV.usageCounter = record_->skipLevelPersistence.skipLevelUsageCounter;
    PutRecordBack();
}

void RVSystem::PutRecordBack() {
    if (store_ != nullptr && record_) {
        store_->SetData(RVSystemPersistence::Key, record_);
    }
}

// Restarts the skip offer for the new level. The gold offer's flag is left alone, so a button
// already earned stays earned across levels.
void RVSystem::LevelStarted() {
    skipLevelShown_ = false;
    timeElapsedSinceLevelStart_ = 0.0f;
    hasOngoingLevel_ = true;
}

bool RVSystem::HasRVSkip() const {
    return wallet_ && wallet_->GetCurrencyBalance(Currency::RV_SKIP) > 0;
}

void RVSystem::SpendToken() {
    if (wallet_) {
        // The last argument asks the wallet to write its save file together with the deduction.
        wallet_->RemoveCurrency(Currency::RV_SKIP, 1, true);
    }
}

void RVSystem::Update(float deltaTime) {
    if (!record_) {
        return;
    }
    const auto& skip = parameters_->skipLevelRV;
    if (hasOngoingLevel_) {
        timeElapsedSinceLevelStart_ += deltaTime;
        // The rule is asked last, once the time is reached. With a threshold of 30 it is first
        // asked at 30 seconds, and a refusal is asked again on each later update of the level.
        if (!skipLevelShown_ && timeElapsedSinceLevelStart_ >= static_cast<float>(skip.threshold) &&
            rules_.skipLevelAllows && rules_.skipLevelAllows()) {
            skipLevelShown_ = true;
            if (offerScreenView_ != nullptr) {
                offerScreenView_->ShowSkipLevelButton();
            }
        }
    }
    // Once the button is shown the countdown rests until a watched gold video clears the flag.
    if (goldOfferButtonShown_ || !rules_.goldOfferAllows || !rules_.goldOfferAllows()) {
        return;
    }
    const auto& gold = parameters_->goldOfferRV;
    const double since = UtcNow().SecondsSince(
        RVSystemPersistence::FromSaved(record_->goldOfferPersistence.lastUsageTime));
    // With a cooldown of 3,600 and a last use 1,000 seconds ago, 2,600 remain; at exactly 3,600
    // seconds the result is 0 and the button shows.
    const double remaining = static_cast<double>(gold.cooldown) - since;
    if (static_cast<float>(remaining) <= 0.0f) {
        goldOfferButtonShown_ = true;
        if (offerScreenView_ != nullptr) {
            offerScreenView_->ShowGoldOfferActiveButton();
            offerScreenView_->SetGoldOfferGoldAmount(gold.goldPerUse);
        }
    } else if (offerScreenView_ != nullptr) {
        offerScreenView_->UpdateGoldOfferRemainingTime(
            remaining > static_cast<double>(FLT_MAX) ? FLT_MAX : static_cast<float>(remaining));
    }
}

void RVSystem::WatchRewardedVideo(RVType rvType, std::function<void(bool)> onDone) {
    // The check relies on GoldOffer and LevelEndCoinMultiplier being the lowest and highest
    // values; a purpose added after them needs the bound moved. A bad value throws before onDone
    // is wrapped, so onDone is not called.
    const int value = static_cast<int>(rvType);
    if (value < static_cast<int>(RVType::GoldOffer) ||
        value > static_cast<int>(RVType::LevelEndCoinMultiplier)) {
        throw ArgumentOutOfRangeException(
            "[RVSystem] There is no rewarded-video purpose " + std::to_string(value), "rvType");
    }
    const Answer answer = Once(std::move(onDone));
    switch (rvType) {
        case RVType::GoldOffer:
            WatchGoldOffer(answer);
            return;
        case RVType::SkipLevel:
            WatchSkipLevel(answer);
            return;
        default:
            WatchGeneric(rvType, answer);
            return;
    }
}

// On success `rewarded` has to give the answer itself; this method answers only when there is no
// reward or the system is gone.
void RVSystem::WatchOffer(AttributionAdPlacementType placement, const Answer& answer,
                          const std::function<void(RVSystem&, bool byToken)>& rewarded) {
    if (HasRVSkip()) {
        SpendToken();
        rewarded(*this, true);
        return;
    }
    if (!monetization_) {
        answer(false);
        return;
    }
    std::weak_ptr<RVSystem*> weak = self_;
    // Guarded separately from `answer`, because a repeated report would otherwise run `rewarded`
    // again and change the record twice.
    monetization_->MarkAdOpportunity(placement, Once([weak, answer, rewarded](bool watched) {
        auto self = weak.lock();
        if (!watched || !self || !*self) {
            // Passes on what was watched: a player who finished the video still hears true after
            // the system is gone, and just the record keeping is skipped.
            answer(watched);
            return;
        }
        rewarded(**self, false);
    }));
}

void RVSystem::WatchGoldOffer(const Answer& answer) {
    // A token leaves the offer's last use and its flag as they were.
    WatchOffer(AttributionAdPlacementType::GoldOfferRewarded, answer,
               [answer](RVSystem& system, bool byToken) {
                   if (!byToken) {
                       // Clearing the flag lets Update count down again, from the use time stored
                       // below.
                       system.goldOfferButtonShown_ = false;
                       if (system.record_) {
                           system.record_->goldOfferPersistence.lastUsageTime =
                               RVSystemPersistence::ToSaved(system.UtcNow());
                           system.PutRecordBack();
                       }
                   }
                   answer(true);
               });
}

void RVSystem::WatchSkipLevel(const Answer& answer) {
    // A token does not count toward the daily limit.
    WatchOffer(AttributionAdPlacementType::SkipLevelRewarded, answer,
               [answer](RVSystem& system, bool byToken) {
                   // The caller hears first, then the use is counted, and the level-end callback
                   // comes last, when the new count is already with the store.
                   answer(true);
                   if (!byToken && system.record_) {
                       ++system.record_->skipLevelPersistence.skipLevelUsageCounter;
                       // Keeps SkipLevelUsesLeft current: with 3 uses per day, going from 2 to 3
                       // makes it false.
                       system.parameters_->skipLevelRV.usageCounter =
                           system.record_->skipLevelPersistence.skipLevelUsageCounter;
                       system.PutRecordBack();
                   }
                   // Raised for a token as well as for a video, but not after a refused one.
                   if (system.onSkipLevelWatched_) {
                       system.onSkipLevelWatched_();
                   }
               });
}

void RVSystem::WatchGeneric(RVType rvType, const Answer& answer) {
    if (analytics_) {
        analytics_->UpdateRVType(rvType);
    }
    std::weak_ptr<RVSystem*> weak = self_;
    if (HasRVSkip()) {
        // Runs at the end of the animation, when the system may be gone. No token has been spent
        // by then, so the answer is false.
        auto paid = [weak, answer] {
            auto self = weak.lock();
            if (!self || !*self) {
                answer(false);
                return;
            }
            auto& system = **self;
            if (system.analytics_) {
                system.analytics_->RVSkipped();
            }
            if (system.rules_.resetSharedCooldown) {
                system.rules_.resetSharedCooldown();
            }
            system.SpendToken();
            answer(true);
        };
        // Without the animation there is nothing to wait for: the caller would hear nothing.
        if (skipFeedback_ == nullptr) {
            paid();
            return;
        }
        auto played = std::make_shared<bool>(false);
        skipFeedback_->PlayRVSkipFeedback([played, paid] {
            // One token and one answer, however often the animation reports its end.
            if (*played) {
                return;
            }
            *played = true;
            paid();
        });
        return;
    }
    if (!monetization_) {
        answer(false);
        return;
    }
    monetization_->MarkAdOpportunity(
        AttributionAdPlacementType::GenericRewarded, Once([weak, answer](bool watched) {
            auto self = weak.lock();
            // Only a watched video restarts the shared cooldown, while the answer below is given
            // either way.
            if (watched && self && *self && (*self)->rules_.resetSharedCooldown) {
                (*self)->rules_.resetSharedCooldown();
            }
            answer(watched);
        }));
}

}  // namespace korvel::Commons::Monetization
