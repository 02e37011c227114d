// The shop over recording handlers, a saved history that outlives a restart, and persistent
// countdowns measured against a clock the test moves (their starts are saved, as the timer
// service saves them).
#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/iapsystem/IIAPSystem.h"
#include "commons/monetization/MonetizationInterfaces.h"
#include "commons/shopsystem/ShopSystem.h"

namespace korvel::Commons::ShopSystem::test {

// Persistent countdowns only; the start times are "saved" in a map that survives a restart.
class ClockTimers final : public TimerSystem::ITimerSystem {
public:
    explicit ClockTimers(std::map<std::string, double>& savedStarts, double& now)
        : starts_(savedStarts), now_(now) {}
    std::string RegisterTimer(float, EndCallback, ProgressCallback, SecondsCallback) override {
        return {};
    }
    std::string RegisterScaleIndependentTimer(float, EndCallback, ProgressCallback,
                                              SecondsCallback) override {
        return {};
    }
    std::string RegisterPersistentTimer(float, EndCallback, ProgressCallback, SecondsCallback,
                                        bool, bool) override {
        return {};
    }
    std::string RegisterPersistentTimer(const std::string& id, float duration, EndCallback end,
                                        ProgressCallback, SecondsCallback seconds,
                                        bool updateStartTime, bool) override {
        if (updateStartTime || !starts_.contains(id))
            starts_[id] = now_;
        timers_[id] = {duration, std::move(end), std::move(seconds)};
        return id;
    }
    float GetRemainingTimeOfPersistentTimer(const std::string& id) const override {
        const auto found = timers_.find(id);
        return found == timers_.end()
                   ? -1.0f
                   : static_cast<float>(starts_.at(id) + found->second.duration - now_);
    }
    void PauseTimer(const std::string&) override {}
    void ResumeTimer(const std::string&) override {}
    void CancelTimer(const std::string& id) override { timers_.erase(id); }

    // Moves the clock on and runs what is due, as the timer service's frame step does.
    void Advance(double seconds) {
        now_ += seconds;
        auto due = timers_;
        for (auto& [id, timer] : due) {
            const double left = starts_[id] + timer.duration - now_;
            if (left <= 0.0) {
                timers_.erase(id);
                starts_.erase(id);
                if (timer.end)
                    timer.end(id);
            } else if (timer.seconds) {
                timer.seconds(id, static_cast<float>(std::floor(left)));
            }
        }
    }
    [[nodiscard]] bool IsRunning(const std::string& id) const { return timers_.contains(id); }

private:
    struct Timer {
        float duration = 0.0f;
        EndCallback end;
        SecondsCallback seconds;
    };
    std::map<std::string, double>& starts_;
    double& now_;
    std::map<std::string, Timer> timers_;
};

class MemoryShopRecord final : public IShopPersistenceProvider {
public:
    explicit MemoryShopRecord(ShopPersistence& saved) : saved_(saved) {}
    std::shared_ptr<ShopPersistence> GetPersistence() override {
        record_ = std::make_shared<ShopPersistence>(saved_);
        return record_;
    }
    void Save(bool writeFile) override {
        if (writeFile && record_) {
            saved_ = *record_;
            ++writes;
        }
    }
    int writes = 0;

private:
    ShopPersistence& saved_;
    std::shared_ptr<ShopPersistence> record_;
};

// Answers every payment as told (or holds it for the test to answer).
class ScriptedPayment final : public IShopOfferPaymentHandler {
public:
    void HandlePayment(const std::shared_ptr<ShopOfferBase>& offer,
                       PaymentCompleteCallback callback) override {
        paid.push_back(offer->Cost().optionalCostAmount);
        if (offer->IsCostPaymentRestricted()) {
            callback(false, "");
            return;
        }
        if (hold) {
            held = std::move(callback);
            return;
        }
        callback(succeed, succeed ? "" : "Insufficient Coins");
    }
    bool succeed = true;
    bool hold = false;
    PaymentCompleteCallback held;
    std::vector<int> paid;
};

class RecordingContents final : public IShopOfferContentHandler {
public:
    void ReceiveOfferContents(const ShopOfferBase& offer, bool) override {
        granted.push_back(offer.Id());
    }
    void ReceiveOfferBundleContents(const ShopOfferBundle& bundle) override {
        granted.push_back(bundle.Id() + "{");
        for (const auto& offer : bundle.shopOffers)
            ReceiveOfferContents(*offer, true);
        granted.push_back("}");
    }
    std::vector<std::string> granted;
};

class TestOffer final : public ShopOfferBase {
public:
    std::string OfferType() const override { return "Test"; }
};

inline std::shared_ptr<TestOffer> Offer(const std::string& id, std::vector<int> coinLadder,
                                        float resetSeconds = 0.0f) {
    auto offer = std::make_shared<TestOffer>();
    offer->id = id;
    offer->isRepurchasable = true;
    for (int price : coinLadder)
        offer->costArray.push_back({"Coin", price, ""});
    offer->costResetTimeInSeconds = resetSeconds;
    return offer;
}

class ShopRig {
public:
    // The offers are made afresh by `make` at each launch, as the settings are read each start.
    std::function<std::vector<std::shared_ptr<ShopOfferBase>>()> make;

    void Launch() {
        auto parameters = std::make_shared<ShopSystemParameters>();
        parameters->offers = make();
        shop = ShopSystem::Create(parameters);
        timers = std::make_shared<ClockTimers>(starts, now);
        payment = std::make_shared<ScriptedPayment>();
        contents = std::make_shared<RecordingContents>();
        record = std::make_shared<MemoryShopRecord>(saved);
        shop->Initialize(gamePayment ? gamePayment : payment,
                         gameContents ? gameContents : contents, record, iap, videos, timers);
    }
    // Buys the offer; returns the answer's message, with "ok: " before a success.
    // The answer given before the call returns; a held payment answers later, into
    // lateAnswer, as the buy's own answer is gone by then.
    std::string Buy(const std::string& id) {
        auto answer = std::make_shared<std::string>("no answer");
        auto answered = std::make_shared<bool>(false);
        shop->ShopOfferProcessor().ProcessOffer(
            shop->GetShopOfferWithId(id),
            [this, answer, answered](bool ok, const std::string& message) {
                const std::string text = (ok ? "ok: " : "") + message;
                if (*answered)
                    lateAnswer = text;
                else
                    *answer = text;
            });
        *answered = true;
        return *answer;
    }
    std::string lateAnswer;
    [[nodiscard]] int Price(const std::string& id) const {
        return shop->GetShopOfferWithId(id)->Cost().optionalCostAmount;
    }

    // The game's handlers and services in place of the recording ones, when set.
    std::shared_ptr<IShopOfferPaymentHandler> gamePayment;
    std::shared_ptr<IShopOfferContentHandler> gameContents;
    std::shared_ptr<IapSystem::IIAPSystem> iap;
    std::shared_ptr<Monetization::IMonetizationSystem> videos;

    ShopPersistence saved;
    std::map<std::string, double> starts;
    double now = 1000.0;
    std::shared_ptr<ShopSystem> shop;
    std::shared_ptr<ClockTimers> timers;
    std::shared_ptr<ScriptedPayment> payment;
    std::shared_ptr<RecordingContents> contents;
    std::shared_ptr<MemoryShopRecord> record;
};

}  // namespace korvel::Commons::ShopSystem::test
