// Bundle unlocks by level.
#include "game/Monetization/Shop/ShopOfferUnlocker.h"

#include "commons/shopsystem/ShopOfferBundle.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/CoreGameplay/GameplayEvents.h"

namespace korvel::Plovets::Monetization {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Opens bundle offers as the player's level rises. The constructor checks once for the current
// level, then subscribes to level results and checks again after each success. CheckUnlocks goes
// from an entry's id through the index map to a place in offers_, so the map must have been built
// from a list in the same order. The handler captures this, so the subscription is kept as a
// member and must not outlive the object.
ShopOfferUnlocker::ShopOfferUnlocker(
    std::vector<std::shared_ptr<korvel::Commons::ShopSystem::ShopOfferBase>> offers,
    BundleOfferRemoteDataContainer bundleOfferRemoteData,
    std::map<std::string, std::size_t> offerIdToIndexMap, std::function<int()> levelNumber)
    : offers_(std::move(offers)),
      bundles_(std::move(bundleOfferRemoteData)),
      offerIdToIndex_(std::move(offerIdToIndexMap)),
      levelNumber_(std::move(levelNumber)) {
    CheckUnlocks();
    levelResulted_ = CoreGameplay::GameplayEvents::OnLevelResulted.SubscribeScoped(
        [this](const CoreGameplay::LevelParameters&, const CoreGameplay::LevelResultParameters& result) {
            if (result.success)
                CheckUnlocks();
        });
}

void ShopOfferUnlocker::CheckUnlocks() {
    // Without a level source the player counts as being on level 1.
    const int level = levelNumber_ ? levelNumber_() : 1;
    for (const auto& entry : bundles_.data) {
        const auto found = offerIdToIndex_.find(entry.id);
        // The index is checked against the list as well, since the two are passed in separately.
        if (found == offerIdToIndex_.end() || found->second >= offers_.size()) {
            DebugWrapper::Log("[ShopOfferActivator] Bundle with " + entry.id + " id not found.");
            continue;
        }
        auto& offer = offers_[found->second];
        if (dynamic_cast<korvel::Commons::ShopSystem::ShopOfferBundle*>(offer.get()) == nullptr) {
            DebugWrapper::Log("[ShopOfferActivator] Shop offer with " + entry.id +
                              " id is not bundle.");
            continue;
        }
        if (level >= entry.unlockLevel)
            (void)offer->TryUnlockOffer(true);
    }
}

}  // namespace korvel::Plovets::Monetization
