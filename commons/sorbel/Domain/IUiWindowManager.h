// The face of the UI framework that elements and views hold: open an element
// by id (with or without its view model), close it, close several if open,
// ask whether one is open or transitions run, the master canvas and whether
// the UI is shown. Nothing here throws: failures come back as results.
//
//   auto result = ui.Open("SettingsPanel", property);     // typed open
//   if (!result.IsSuccess()) Log(result.error().message());
//   ui.Close("SettingsPanel", std::nullopt, [](const std::string& id) { ... });
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/sorbel/Domain/IUiProperty.h"
#include "commons/sorbel/Utils/UiError.h"
#include "commons/sorbel/Utils/UiResult.h"

namespace engine {
class Canvas;
}

namespace korvel::Commons::Sorbel {

class UiElement;

// Called with the element id when an open or close has finished.
using UiDoneCallback = std::function<void(const std::string& id)>;
using ElementResult = UiResult<UiElement*, UiError>;

class IUiWindowManager {
public:
    virtual ~IUiWindowManager() = default;

    // Opens an instance of id with a view model (a panel keeps it when it is
    // of its property type). layerOverride empty: the template's layer.
    template <class TProperties>
    ElementResult Open(const std::string& id, std::shared_ptr<TProperties> properties,
                       const std::string& layerOverride = "", bool withoutAnimation = false,
                       UiDoneCallback onDone = {}) {
        return OpenWith(id, std::shared_ptr<IUiProperty>(std::move(properties)), layerOverride,
                        withoutAnimation, std::move(onDone));
    }
    // The typed open behind Open<T>; a null property opens as untyped.
    virtual ElementResult OpenWith(const std::string& id, std::shared_ptr<IUiProperty> properties,
                                   const std::string& layerOverride, bool withoutAnimation,
                                   UiDoneCallback onDone) = 0;
    // Opens without a property.
    virtual ElementResult Open(const std::string& id, const std::string& layerOverride = "",
                               bool withoutAnimation = false, UiDoneCallback onDone = {}) = 0;
    // Closes the first open instance of id (of that multi-index when given).
    virtual UiResult<UiError> Close(const std::string& id, std::optional<int> multiIndex = {},
                                    UiDoneCallback onDone = {}) = 0;
    // Closes each id that is open; the others are skipped silently.
    virtual void CloseIfOpen(const std::vector<std::string>& idStrings) = 0;
    // Open: from the end of the enter transition to the end of the exit one.
    // includeInTransition also counts instances that are opening or closing.
    virtual bool IsActive(const std::string& id, std::optional<int> multiIndex = {},
                          bool includeInTransition = false) const = 0;
    virtual bool HasActiveTransitions() const = 0;
    virtual engine::Canvas* Canvas() const = 0;
    // Whether the whole UI is shown.
    virtual bool Enabled() const = 0;
};

}  // namespace korvel::Commons::Sorbel
