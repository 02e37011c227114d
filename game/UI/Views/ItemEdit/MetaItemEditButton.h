// The item-edit button on the left side bar: dimmed while the feature is locked, lit when it
// can be used, hidden while the edit mode runs or when the feature is missing.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "game/Metagame/Widgets/IWidget.h"

namespace korvel::Plovets::UI::Views::ItemEdit {

class MetaItemEditButton final : public engine::Component, public Metagame::IWidget {
public:
    // The two looks of the picture the button shows.
    engine::Color disabledImage = engine::Color::white();
    engine::Color enabledImage = engine::Color::white();
    engine::Handle<engine::Image> target;
    // Haptics; may be empty.
    std::function<void()> buttonFeedback;

    void OnMetaEditCommand();
    void Show() override { gameObject().SetActive(true); }
    void Hide() override { gameObject().SetActive(false); }
    // A null or unknown status is a std::out_of_range naming "status".
    void SetStatus(std::shared_ptr<const Metagame::WidgetStatus> status) override;
    Metagame::WidgetType Type() const override { return Metagame::WidgetType::MetaItemEdit; }
};

}  // namespace korvel::Plovets::UI::Views::ItemEdit
