// The presenter between the item-edit back end and the screens: the button's press starts
// the edit mode when it is earned and otherwise explains what unlocks it; the edit-mode strip
// is open exactly while the back end waits for an item to be picked.
#pragma once

#include <memory>
#include <string>

#include "commons/sorbel/Core/Sorbel.h"
#include "engine/core/Event.h"
#include "game/Gameflow/GameFlowState.h"
#include "game/Metagame/Widgets/IMetaItemEditView.h"
#include "game/Metagame/Widgets/MetaItemEditWidgetBackend.h"
#include "game/UI/Views/SideMenu/IWidgetView.h"

namespace korvel::Plovets::UI::Views::ItemEdit {

class MetaItemEditEditView final : public SideMenu::IWidgetView,
                                   public Metagame::IMetaItemEditView,
                                   public std::enable_shared_from_this<MetaItemEditEditView> {
public:
    static constexpr const char* WarningTitle = "Not there yet.";
    // What the warning says, naming the section that unlocks editing.
    [[nodiscard]] static std::string WarningContent(const std::string& sectionName);

    // gameFlowChanged: the game flow's state event, heard until its first change; backend:
    // how the back end is found then.
    MetaItemEditEditView(engine::Event<Gameflow::GameFlowState>* gameFlowChanged,
                         std::function<std::shared_ptr<Metagame::MetaItemEditWidgetBackend>()> backend);

    void Setup(korvel::Commons::Sorbel::Sorbel& root) override;
    void HandleLevelStart() override {}
    void SetWidget(Metagame::WidgetHandle widget) override { widget_ = widget; }
    // A null or unknown status is a std::out_of_range naming "status".
    void SetStatus(std::shared_ptr<const Metagame::WidgetStatus> status) override;

    void OnFirstGameFlowChange(Gameflow::GameFlowState state);
    void OnMetaEditButtonPressed();
    void OnCloseCommand();

    [[nodiscard]] bool HasBackend() const { return !backend_.expired(); }

private:
    void CloseOverlay();

    korvel::Commons::Sorbel::Sorbel* sorbel_ = nullptr;
    engine::Event<Gameflow::GameFlowState>* gameFlowChanged_;
    std::function<std::shared_ptr<Metagame::MetaItemEditWidgetBackend>()> findBackend_;
    std::weak_ptr<Metagame::MetaItemEditWidgetBackend> backend_;
    Metagame::WidgetHandle widget_;
    std::shared_ptr<const Metagame::WidgetStatus> status_;
    engine::Subscription pressed_;
    engine::Subscription flowChanged_;
};

}  // namespace korvel::Plovets::UI::Views::ItemEdit
