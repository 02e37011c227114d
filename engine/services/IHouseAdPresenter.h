// Draws the desktop's own stand-in ads: a full-window panel for interstitials and rewarded
// videos, a strip for banners and MRECs.
#pragma once

#include <functional>
#include <string>

#include "engine/services/IAdMediationService.h"

namespace engine {

class IHouseAdPresenter {
public:
    virtual ~IHouseAdPresenter() = default;
    // The ad runs for `seconds` of real time; onClosed(watchedToEnd) is called exactly once,
    // when the panel goes away (closed early: false).
    virtual void PresentFullscreen(AdFormat format, const std::string& unit, float seconds,
                                   std::function<void(bool watchedToEnd)> onClosed) = 0;
    virtual void SetStripVisible(AdFormat format, const std::string& unit, AdViewPosition position,
                                 bool visible) = 0;
};

}  // namespace engine
