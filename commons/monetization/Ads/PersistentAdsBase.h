// Banners and MRECs behave alike: a load chain over their units guarded by a load time-out, a
// pending unit shown as soon as it loads, and one unit on screen at a time. The kinds differ in
// the endpoint calls, the events raised, the time-out and whether a load failure restarts the
// ad system; those are the hooks.
#pragma once

#include <string>

#include "commons/monetization/Ads/AdSubSystemBase.h"
#include "commons/utilities/Timer/TimeoutHandler.h"

namespace korvel::Commons::Monetization::Ads {

// A unit moves from bufferingUnits to loadedUnits when its load succeeds, and showing it takes it
// out again, so another show needs a new load. Showing a unit that is not loaded stores it as
// pending and starts the chain, and HandleLoaded then calls Show again. Derived classes pass
// endpoint events to the Handle methods and carry out requests in the hooks.
template <class Context, class Display>
class PersistentAdsBase : public AdSubSystemBase, public Display {
public:
    PersistentAdsBase(std::vector<std::string> units, float loadTimeout)
        : AdSubSystemBase(std::move(units)),
          loadTimeout_(loadTimeout, [this](const std::string& id) { OnLoadTimeout(id); }) {}

    void StartBufferChain() override {
        Log("Starting buffer chain");
        for (const auto& unit : Units()) {
            // A unit whose load is still running is not requested twice: with units a and b and a
            // buffering, only b is requested.
            if (bufferingUnits.contains(unit)) {
                continue;
            }
            loadTimeout_.Set(unit);
            Report("_LOAD_REQUEST");
            RequestLoad(unit, context_, refreshRate_);
            bufferingUnits.insert(unit);
        }
    }

    [[nodiscard]] const std::vector<std::string>& Units() const override {
        // The base name is needed; a plain Units() would call this same function without end.
        return AdSubSystemBase::Units();
    }
    [[nodiscard]] bool IsBeingDisplayed(const std::string& unit) const override {
        // Nothing on screen is stored as an empty string, so an empty id has to be ruled out
        // first.
        return !unit.empty() && unit == unitBeingDisplayed_;
    }
    [[nodiscard]] bool IsAvailable(const std::string& unit) const override {
        return loadedUnits.contains(unit);
    }
    void Reload() override {
        if (isSystemReady) {
            StartBufferChain();
        }
    }
    // The unit only decides whether the chain starts; the chain then walks the whole list.
    void LoadIfNotLoaded(const std::string& unit) override {
        if (!loadedUnits.contains(unit)) {
            StartBufferChain();
        }
    }
    void Show(const std::string& unit) override {
        if (loadedUnits.contains(unit)) {
            unitBeingDisplayed_ = unit;
            loadedUnits.erase(unit);
            RequestShow(unit);
            RaiseShown();
        } else {
            // There is one pending slot, so a later request replaces an earlier one.
            pendingUnit_ = unit;
            StartBufferChain();
        }
    }
    void Hide(const std::string& unit) override {
        if (unit.empty() || unit != unitBeingDisplayed_) {
            return;
        }
        // Without this, a later load of the same unit would match the pending id and bring the
        // hidden ad back.
        pendingUnit_.clear();
        unitBeingDisplayed_.clear();
        RequestHide(unit);
        RaiseHidden();
    }

    [[nodiscard]] const std::string& PendingUnit() const { return pendingUnit_; }

protected:
    void Settings(int refreshRate, const Context& context) {
        refreshRate_ = refreshRate;
        context_ = context;
    }
    void HandleLoaded(const std::string& unit) {
        loadTimeout_.Reset();
        Report("_LOAD_SUCCESS");
        Log("Loaded");
        bufferingUnits.erase(unit);
        loadedUnits.insert(unit);
        // The unit must already be in loadedUnits here. Otherwise Show would take its not-loaded
        // branch and start the chain again instead of showing the ad.
        if (!pendingUnit_.empty() && unit == pendingUnit_) {
            Show(unit);
        }
    }
    void HandleLoadFailed(const std::string& unit, int errorCode) {
        Report("_LOAD_FAILED", errorCode);
        loadTimeout_.Reset();
        Log("Load failed ErrCode:" + std::to_string(errorCode));
        pendingUnit_.clear();
        // The erase returns 1 for a unit that was buffering and 0 for one already dropped, and
        // only the first case reaches the hook.
        if (bufferingUnits.erase(unit) > 0) {
            OnLoadFailure();
        }
    }

    virtual void RequestLoad(const std::string& unit, const Context& context, int refreshRate) = 0;
    virtual void RequestShow(const std::string& unit) = 0;
    virtual void RequestHide(const std::string& unit) = 0;
    virtual void RaiseShown() = 0;
    virtual void RaiseHidden() = 0;
    virtual void OnLoadFailure() = 0;

private:
    void OnLoadTimeout(const std::string& unit) {
        Log("Load timeout at unitId:" + unit);
        // Removed first, because StartBufferChain skips units still marked as buffering and would
        // not retry this one.
        bufferingUnits.erase(unit);
        StartBufferChain();
    }

    Utility::Timer::TimeoutHandler loadTimeout_;
    std::string unitBeingDisplayed_;
    std::string pendingUnit_;
    // Until Settings is called, loads go out with a rate of 0 and a default context.
    int refreshRate_ = 0;
    Context context_{};
};

}  // namespace korvel::Commons::Monetization::Ads
