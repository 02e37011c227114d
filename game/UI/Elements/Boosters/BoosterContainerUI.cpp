// A booster button's cost display and pressable state.
#include "game/UI/Elements/Boosters/BoosterContainerUI.h"

#include <string>

namespace korvel::Plovets::UI::Elements::Boosters {

// Keeps one booster button's cost and pressable state in step with the wallet, the stage phase, a
// held piece and a free tutorial press. SetServices comes first, then Initialize stores the buy
// command and draws the button. Later events mostly set a flag and recompute through the virtual
// UpdateButtonInteractableState, which subclasses extend with their own conditions. A press only
// hands the booster to the buy command; no balance changes here.
void BoosterContainerUI::SetServices(
    const BoosterData* booster,
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet,
    int standardLevelNumber) {
    boosterData_ = booster;
    wallet_ = std::move(wallet);
    standardLevelNumber_ = standardLevelNumber;
}

void BoosterContainerUI::Initialize(BuyCommand onTryToBuyBooster) {
    onTryToBuyBooster_ = std::move(onTryToBuyBooster);
    UpdateCostElements();
    UpdateButtonInteractableState();
}

void BoosterContainerUI::BoosterPanelOpened(const CoreGameplay::LevelParameters& levelParameters,
                                            bool) {
    phasePlaying_ = true;
    UpdateButtonInteractableState();
    UpdateCostElements();
    UpdateButtonInteractableState();
    // levelIndex counts from zero: with levelNumberToActivate 5, index 4 shows the button and
    // index 3 hides it.
    gameObject().SetActive(MeetsMinimumLevelToOpen(levelParameters));
}

void BoosterContainerUI::StageStarted() {
    phasePlaying_ = true;
    UpdateButtonInteractableState();
}

void BoosterContainerUI::StageCompleted() {
    phasePlaying_ = false;
    ToggleButtonInteractableState(false);
}

void BoosterContainerUI::UpdatePlovetPickedUpState(bool pickedUp) {
    blockPickedUp_ = pickedUp;
    if (pickedUp) {
        ToggleButtonInteractableState(false);
    } else {
        UpdateButtonInteractableState();
    }
}

void BoosterContainerUI::TryToBuyBooster() {
    // The flag is read and cleared before the command runs, so the free press is handed out once
    // and a wallet update during the command already sees a normal purchase.
    const bool wasTutorial = isTutorial_;
    isTutorial_ = false;
    if (onTryToBuyBooster_ && boosterData_ != nullptr) {
        onTryToBuyBooster_(*boosterData_, wasTutorial);
    }
    // With the flag cleared, this replaces the tutorial's "0" with the real price or token count.
    UpdateCostElements();
}

void BoosterContainerUI::ProcessTutorialAction() {
    isTutorial_ = true;
    if (auto* text = costText.Get()) {
        text->SetText("0");
    }
    ToggleButtonInteractableState(true);
}

void BoosterContainerUI::SetHalfCircleColor(const engine::Color& color) {
    if (auto* image = halfCircleImage.Get()) {
        image->SetColor(color);
    }
}

bool BoosterContainerUI::HasToken() const {
    int missing = 0;
    return wallet_ && boosterData_ != nullptr &&
           wallet_->CanAffordCurrencyAmount(boosterData_->token.currencyId, 1, missing);
}

void BoosterContainerUI::UpdateCostElements() {
    // Returning early during the tutorial keeps the "0" written by ProcessTutorialAction from
    // being overwritten by a refresh.
    if (isTutorial_ || boosterData_ == nullptr) {
        return;
    }
    const bool token = HasToken();
    // A true result also proves wallet_ is set, so the balance can be read without another check.
    if (token) {
        if (auto* text = tokenAmountText.Get()) {
            text->SetText(std::to_string(wallet_->GetCurrencyBalance(boosterData_->token.currencyId)));
        }
    } else if (auto* text = costText.Get()) {
        text->SetText(std::to_string(boosterData_->Cost()));
    }
    if (auto* root = tokenRoot.Get()) {
        root->SetActive(token);
    }
    if (auto* root = coinRoot.Get()) {
        root->SetActive(!token);
    }
}

void BoosterContainerUI::UpdateButtonInteractableState() {
    UpdateCostElements();
    // The tutorial outranks the other flags: a held piece in a running stage gives false normally,
    // but true while isTutorial_ is set.
    isInteractable_ = isTutorial_ || (phasePlaying_ && !blockPickedUp_);
    ToggleButtonInteractableState(isInteractable_);
}

void BoosterContainerUI::ToggleButtonInteractableState(bool interactable) {
    if (auto* image = buttonImage.Get()) {
        image->SetRaycastTarget(interactable);
    }
    if (auto* button = purchaseButton.Get()) {
        button->SetInteractable(interactable);
    }
    const float alpha = interactable ? ACTIVE_ALPHA_VALUE : DISABLE_ALPHA_VALUE;
    engine::Graphic* faded[] = {boosterIconImage.Get(), currencyIconImage.Get(),
                                      costText.Get(), tokenImage.Get(), tokenAmountText.Get()};
    for (engine::Graphic* graphic : faded) {
        if (graphic != nullptr) {
            // Only the alpha changes, so each graphic keeps its own tint.
            graphic->SetColor(graphic->color().WithAlpha(alpha));
        }
    }
}

}  // namespace korvel::Plovets::UI::Elements::Boosters
