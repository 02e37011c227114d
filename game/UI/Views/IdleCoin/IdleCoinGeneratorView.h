// The presenter between the cash register and its popup: the register's button opens the
// popup, the register's progress refreshes it, and its commands collect (plainly or with a
// video) and close it. One view for the run, registered as the register's panel.
#pragma once

#include <functional>
#include <memory>

#include "commons/sorbel/Core/Sorbel.h"
#include "engine/core/Event.h"
#include "game/Metagame/IdleCoinGenerator/IdleCoinGenerator.h"
#include "game/UI/Feedback/UIFeedbackController.h"
#include "game/UI/Views/IdleCoin/IdleCoinGeneratorPanelProperty.h"
#include "game/UI/Views/SideMenu/IWidgetView.h"

namespace korvel::Plovets::UI::Views::IdleCoin {

class IdleCoinGeneratorView final : public Metagame::IIdleCoinGenerationPanel,
                                    public SideMenu::IWidgetView,
                                    public std::enable_shared_from_this<IdleCoinGeneratorView> {
public:
    struct Services {
        // Button haptics; may be empty.
        std::function<void()> buttonFeedback;
        // Raises the game's effect events; may be empty.
        std::function<void(int)> raiseEffect;
        // Whether the player holds a skip token.
        std::function<bool()> hasRVSkip;
    };

    // Hears the register's button and registers with the generator (when there is one).
    static std::shared_ptr<IdleCoinGeneratorView> Create(
        std::weak_ptr<Feedback::UIFeedbackController> feedbackController,
        const std::shared_ptr<Metagame::IdleCoinGenerator>& generator, Services services);
    IdleCoinGeneratorView(std::weak_ptr<Feedback::UIFeedbackController> feedbackController,
                          Services services);

    void Setup(korvel::Commons::Sorbel::Sorbel& root) override;
    void HandleLevelStart() override {}
    void SetSystem(std::weak_ptr<Metagame::IdleCoinGenerator> idleCoinGenerator) override {
        generator_ = std::move(idleCoinGenerator);
    }
    void OnCoinGenerationCompleted() override;
    void OnPercentUpdated() override;

    void OpenPanel();
    void OnCollectGeneratedCoinCommand();
    void OnWatchRvAndCollectCoinCommand();
    void OnCloseIdleCoinPanelCommand();
    [[nodiscard]] const std::shared_ptr<IdleCoinGeneratorPanelProperty>& Property() const {
        return property_;
    }

private:
    void UpdateProperties();
    void CoinCollected(bool rvWatched);
    void ClosePanel();
    void Effect(int id) const;
    void Feedback() const;

    korvel::Commons::Sorbel::Sorbel* root_ = nullptr;
    std::shared_ptr<IdleCoinGeneratorPanelProperty> property_;
    std::weak_ptr<Feedback::UIFeedbackController> feedbackController_;
    std::weak_ptr<Metagame::IdleCoinGenerator> generator_;
    Services services_;
    engine::Subscription buttonPressed_;
};

}  // namespace korvel::Plovets::UI::Views::IdleCoin
