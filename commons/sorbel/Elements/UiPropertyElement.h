// What panels and dialogs share: the framework root kept at initialisation
// and the view model of the last typed open (none when it was of another
// type), kept until the next typed open.
#pragma once

#include <memory>

#include "commons/sorbel/Elements/UiElement.h"

namespace korvel::Commons::Sorbel {

template <class TProperty>
class UiPropertyElement : public UiElement {
public:
    UiResult<UiError> Initialize(IUiWindowManager& manager) override {
        windowManager = &manager;
        return UiResult<UiError>::Ok();
    }
    UiResult<UiError> OpenWith(std::shared_ptr<IUiProperty> value, bool withoutAnimation) override {
        property = std::dynamic_pointer_cast<TProperty>(std::move(value));
        return Open(withoutAnimation);
    }
    std::shared_ptr<IUiProperty> Property() const override { return property; }

protected:
    std::shared_ptr<TProperty> property;
    // The framework root, which lives for the whole run.
    IUiWindowManager* windowManager = nullptr;
};

}  // namespace korvel::Commons::Sorbel
