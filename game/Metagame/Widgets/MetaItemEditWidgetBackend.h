// The item-edit widget's back end: it asks for the widget on the left bar each time the
// bookstore has loaded, works out whether editing is available, earned or enabled for
// debugging, and drives the bookstore's edit mode when the widget is pressed.
#pragma once

#include <memory>
#include <string>

#include "game/Gameflow/GameFlowState.h"
#include "game/Metagame/Bookstore/ISectionCompletedEventObserver.h"
#include "game/Metagame/Widgets/IMetaItemEditView.h"
#include "game/Metagame/Widgets/IWidgetBackend.h"
#include "game/Metagame/Widgets/IWidgetSystem.h"
#include "game/Metagame/Widgets/WidgetSystemParameters.h"

namespace korvel::Plovets::Metagame {

class BookstoreSystem;

class MetaItemEditWidgetBackend final : public IWidgetBackend,
                                        public ISectionCompletedEventObserver,
                                        public std::enable_shared_from_this<MetaItemEditWidgetBackend> {
public:
    MetaItemEditWidgetBackend(std::weak_ptr<IWidgetSystem> widgetSystem,
                              std::weak_ptr<BookstoreSystem> bookstore,
                              MetaItemEditSettings settings);

    [[nodiscard]] WidgetType Type() const override { return WidgetType::MetaItemEdit; }

    void RegisterView(std::weak_ptr<IMetaItemEditView> editView) { editView_ = std::move(editView); }
    void OnGameFlowStateChanged(Gameflow::GameFlowState state);
    // The widget pressed while enabled.
    void OnEditModeCommand();
    // The edit overlay closed.
    void DisableEditModeCommand();
    void SectionCompleted(const PlovetsMetaSection& section) override;

    // The status the widget should show now.
    [[nodiscard]] std::shared_ptr<const WidgetStatus> EvaluateStatus() const;
    // The shown name of the section whose completion unlocks editing.
    [[nodiscard]] std::string SectionToCompleteName() const;

private:
    void OnWidgetCreated(WidgetHandle widget);
    void SetStatus(std::shared_ptr<const WidgetStatus> status);

    std::weak_ptr<IWidgetSystem> widgetSystem_;
    std::weak_ptr<BookstoreSystem> bookstore_;
    MetaItemEditSettings settings_;
    std::weak_ptr<IMetaItemEditView> editView_;
};

}  // namespace korvel::Plovets::Metagame
