// One booster button of the booster bar. It shows the player's tokens of the
// booster when there are any, else its coin price; it shows from its unlock
// level on; it can be pressed while a stage is played and no piece is held
// (whether the player can pay is not asked: a press the player cannot pay for
// leads to the coin offer). In the level a tutorial introduces it, its first
// press is free. The four boosters' buttons add their own rules.
#pragma once

#include <functional>
#include <memory>

#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/CoreGameplay/Systems/Boosters/BoosterData.h"

namespace korvel::Plovets::UI::Elements::Boosters {

class BoosterContainerUI : public engine::Component {
public:
    using BoosterData = CoreGameplay::Systems::Boosters::BoosterData;
    using BuyCommand = std::function<void(const BoosterData&, bool isTutorial)>;

    static constexpr float DISABLE_ALPHA_VALUE = 0.196f;
    static constexpr float ACTIVE_ALPHA_VALUE = 1.0f;

    // Authored.
    CoreGameplay::Systems::Boosters::BoosterType type =
        CoreGameplay::Systems::Boosters::BoosterType::BlockPlacer;
    int levelNumberToActivate = 1;
    engine::Handle<engine::Image> buttonImage;
    engine::Handle<engine::Graphic> boosterIconImage;
    engine::Handle<engine::Image> halfCircleImage;
    engine::Handle<engine::Graphic> tokenImage;
    engine::Handle<engine::Graphic> currencyIconImage;
    engine::Handle<engine::Button> purchaseButton;
    engine::Handle<engine::GameObject> tokenRoot;
    engine::Handle<engine::GameObject> coinRoot;
    engine::Handle<engine::Text> tokenAmountText;
    engine::Handle<engine::Text> costText;

    // The booster it sells and the wallet it reads; set before Initialize.
    void SetServices(const BoosterData* booster,
                     std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
                         wallet,
                     int standardLevelNumber);

    virtual void Initialize(BuyCommand onTryToBuyBooster);
    virtual void BoosterPanelOpened(const CoreGameplay::LevelParameters& levelParameters,
                                    bool hasActiveFTUE);
    // The button's handler.
    virtual void TryToBuyBooster();
    virtual void UpdateButtonInteractableState();

    void BoosterPanelClosed() { phasePlaying_ = false; }
    void StageStarted();
    void StageCompleted();
    void TotalCurrencyUpdated() { UpdateButtonInteractableState(); }
    void UpdatePlovetPickedUpState(bool pickedUp);
    void ProcessTutorialAction();
    void SetHalfCircleColor(const engine::Color& color);
    [[nodiscard]] bool HasToken() const;
    [[nodiscard]] bool MeetsMinimumLevelToOpen(const CoreGameplay::LevelParameters& p) const {
        return p.levelIndex + 1 >= levelNumberToActivate;
    }

    [[nodiscard]] bool IsInteractable() const { return isInteractable_; }
    [[nodiscard]] bool IsTutorial() const { return isTutorial_; }
    [[nodiscard]] const BoosterData* Booster() const { return boosterData_; }

protected:
    void UpdateCostElements();
    void ToggleButtonInteractableState(bool interactable);
    [[nodiscard]] int StandardLevelNumber() const { return standardLevelNumber_; }
    [[nodiscard]] static bool IsTimed(const CoreGameplay::LevelParameters& p) {
        return p.levelTimeDatum != nullptr && p.levelTimeDatum->timeLimit > 0;
    }

    bool blockPickedUp_ = false;
    bool phasePlaying_ = false;
    bool isTutorial_ = false;
    bool isInteractable_ = false;

private:
    const BoosterData* boosterData_ = nullptr;
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet_;
    int standardLevelNumber_ = 1;
    BuyCommand onTryToBuyBooster_;
};

}  // namespace korvel::Plovets::UI::Elements::Boosters
