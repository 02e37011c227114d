// Draws the desktop store's purchase sheet as the game's "StoreDialog" panel. Each request is
// answered exactly once: by the player's choice, at once with a refusal when a sheet is already
// up or the panel cannot open, and as cancelled when the UI goes away first.
#pragma once

#include <functional>
#include <memory>

#include "commons/sorbel/Core/Sorbel.h"
#include "engine/services/IStoreDialogPresenter.h"

namespace korvel::Plovets::UI::Views {

class StoreDialogPresenter final : public engine::IStoreDialogPresenter,
                                   public std::enable_shared_from_this<StoreDialogPresenter> {
public:
    explicit StoreDialogPresenter(korvel::Commons::Sorbel::Sorbel& root) : root_(&root) {}
    ~StoreDialogPresenter() override { Detach(); }
    StoreDialogPresenter(const StoreDialogPresenter&) = delete;
    StoreDialogPresenter& operator=(const StoreDialogPresenter&) = delete;

    void PresentPurchase(const engine::StoreProduct& product,
                         std::function<void(bool confirmed)> onAnswer) override;
    void Detach();
    [[nodiscard]] bool IsPresenting() const { return static_cast<bool>(onAnswer_); }

private:
    void Answered(bool confirmed);

    korvel::Commons::Sorbel::Sorbel* root_;
    std::function<void(bool)> onAnswer_;
};

}  // namespace korvel::Plovets::UI::Views
