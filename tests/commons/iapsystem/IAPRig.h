// The in-app purchases over the real desktop store in a folder of their own, with a saved
// record that outlives a "quit": Launch again is a restart of the app over the same folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/iapsystem/IAPSystem.h"
#include "engine/services/DesktopStoreService.h"
#include "tests/game/support/TempFolder.h"

namespace korvel::Commons::IapSystem::test {

// The referenced record plays the file on disk, and record_ is the copy the app works on. Each
// launch gets a new provider over the same reference, so only what was written survives.
class MemoryIAPRecord final : public IIAPSystemPersistenceProvider {
public:
    explicit MemoryIAPRecord(IAPPersistence& saved) : saved_(saved) {}
    // Each call starts again from the written state and drops unsaved changes made in the previous
    // copy.
    std::shared_ptr<IAPPersistence> GetPersistence() override {
        record_ = std::make_shared<IAPPersistence>(saved_);
        return record_;
    }
    void Save(bool writeFile) override {
        // While writing is held, or when no file write is asked for, the changes stay in record_
        // and go out with the next save that may write.
        if (writeFile && record_ && holds_ == 0) {
            saved_ = *record_;
            ++writes_;
        }
    }
    std::uint64_t CompletedFileWrites() const override { return writes_; }
    // Holds nest, and writing resumes only at exactly zero, so each hold needs one matching
    // release.
    void HoldFileWrites(bool hold) override { holds_ += hold ? 1 : -1; }

private:
    IAPPersistence& saved_;
    std::shared_ptr<IAPPersistence> record_;
    std::uint64_t writes_ = 0;
    int holds_ = 0;
};

class RecordingPurchaseListener final : public IIAPPurchaseListener {
public:
    // Joins the product key and the number of the activation type, as in "coins_small:0".
    void OnIAPPurchased(const std::string& iapType, ProductActivationType type) override {
        heard.push_back(iapType + ":" + std::to_string(static_cast<int>(type)));
    }
    void OnNoAdsUnlocked() override { ++noAds; }
    void OnForcedAdsStateChanged(ForcedAdsState) override { ++forced; }
    std::vector<std::string> heard;
    int noAds = 0;
    int forced = 0;
};

class RecordingAnalytics final : public IIAPAnalyticsListener {
public:
    void IAPProductPurchaseResulted(const std::string& iapType, double price, bool success) override {
        // Four characters of the printed price are enough for amounts below ten: 1.990000 becomes
        // 1.99.
        reports.push_back(iapType + " " + std::to_string(price).substr(0, 4) +
                          (success ? " ok" : " failed"));
    }
    std::vector<std::string> reports;
};

class IAPRig {
public:
    IAPRig() {
        // The game key comes first and the store's own id second. The second must match an entry
        // of the catalogue below.
        parameters->iapProducts = {
            {"coins_small", "store.coins.small", engine::StoreProductType::Consumable},
            {"noads", "store.noads", engine::StoreProductType::NonConsumable}};
        settings.catalogue = {
            {"store.coins.small", engine::StoreProductType::Consumable, 1.99, "USD", "", "Pouch"},
            {"store.noads", engine::StoreProductType::NonConsumable, 3.99, "EUR", "", "No Ads"}};
    }

    // A fresh app start over the same folder and saved record; frames until the store is up.
    void Launch() {
        // The old system goes before its successor is built over the same folder. The listener and
        // the analytics are new as well, so their lists hold only what this launch produced.
        system.reset();
        store = std::make_shared<engine::DesktopStoreService>(folder.Path(), settings);
        system = IAPSystem::Create();
        listener = std::make_shared<RecordingPurchaseListener>();
        analytics = std::make_shared<RecordingAnalytics>();
        system->Initialize(parameters, std::make_shared<MemoryIAPRecord>(saved), analytics, store);
        system->RegisterPurchaseListener(listener);
        Frames(3);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            system->UpdateFrame();
    }

    game_test::TempFolder folder;
    std::shared_ptr<IAPSystemParameters> parameters = std::make_shared<IAPSystemParameters>();
    engine::DesktopStoreSettings settings;
    // Declared above the system, so it is destroyed later: the provider inside the system refers
    // to it.
    IAPPersistence saved;
    std::shared_ptr<engine::DesktopStoreService> store;
    std::shared_ptr<IAPSystem> system;
    std::shared_ptr<RecordingPurchaseListener> listener;
    std::shared_ptr<RecordingAnalytics> analytics;
};

}  // namespace korvel::Commons::IapSystem::test
