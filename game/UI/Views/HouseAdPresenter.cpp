// Opening and answering the house ads.
#include "game/UI/Views/HouseAdPresenter.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/Time.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;

namespace {
// Shows house ads as panels through two independent paths. A full-window ad stores its callback,
// freezes game time and opens its screen; it then ends in Finished, whether the screen reports
// back, opening fails or the presenter is detached. The stored callback doubles as the mark that
// an ad is up, so it is set before anything else and cleared before anything is undone. Strips are
// simply opened or closed by id and touch neither the callback nor game time.
constexpr const char* kScreen = UIElementNames::HouseAdScreen;
constexpr const char* kBanner = UIElementNames::HouseBannerStrip;
constexpr const char* kMrec = UIElementNames::HouseMrecStrip;
}  // namespace

HouseAdPresenter::~HouseAdPresenter() {
    Detach();
}

void HouseAdPresenter::PresentFullscreen(engine::AdFormat format, const std::string&, float seconds,
                                         std::function<void(bool watchedToEnd)> onClosed) {
    // A refused request is answered on the spot and leaves the running ad, its callback and the
    // saved time scale untouched.
    if (root_ == nullptr || onClosed_) {
        if (onClosed) {
            onClosed(false);
        }
        return;
    }
    // A caller without a callback gets an empty lambda instead, since Finished returns early on an
    // empty onClosed_ and would leave game time at zero.
    onClosed_ = onClosed ? std::move(onClosed) : [](bool) {};
    screen_ = std::make_shared<Elements::Ads::HouseAdScreenProperty>();
    screen_->Format = format;
    screen_->Seconds = seconds;
    // This object owns screen_, which owns the callback, so a shared pointer in the lambda would
    // keep both alive forever.
    std::weak_ptr<HouseAdPresenter> weak = weak_from_this();
    screen_->OnFinished = [weak](bool watched) {
        if (auto self = weak.lock()) {
            self->Finished(watched);
        }
    };
    // Saved before the freeze so that a game running at 0.5 returns to 0.5, not to 1.
    timeScaleBefore_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    auto opened = root_->OpenWith(kScreen, screen_, "", true, {});
    if (!opened.IsSuccess()) {
        DebugWrapper::LogError("House Ad did not open successfully. Error: " +
                               opened.error().message());
        Finished(false);
    }
}

void HouseAdPresenter::Finished(bool watchedToEnd) {
    // Taken out and emptied first, so a second call made while the screen closes finds nothing and
    // returns. The explicit null is needed because a moved-from std::function has no guaranteed
    // state.
    auto onClosed = std::move(onClosed_);
    onClosed_ = nullptr;
    if (!onClosed) {
        return;
    }
    engine::Time::SetTimeScale(timeScaleBefore_);
    if (root_ != nullptr && root_->IsActive(kScreen)) {
        auto closed = root_->Close(kScreen);
        if (!closed.IsSuccess()) {
            DebugWrapper::LogError("House Ad did not close successfully. Error: " +
                                   closed.error().message());
        }
    }
    // Called last, with time restored and onClosed_ empty, so the caller may ask for the next ad
    // from inside its callback.
    onClosed(watchedToEnd);
}

void HouseAdPresenter::SetStripVisible(engine::AdFormat format, const std::string&,
                                       engine::AdViewPosition position, bool visible) {
    if (root_ == nullptr) {
        return;
    }
    // Every format other than Mrec uses the banner strip.
    const char* id = format == engine::AdFormat::Mrec ? kMrec : kBanner;
    if (!visible) {
        if (root_->IsActive(id)) {
            (void)root_->Close(id);
        }
        return;
    }
    if (root_->IsActive(id)) {
        return;
    }
    auto strip = std::make_shared<Elements::Ads::HouseAdStripProperty>();
    strip->Format = format;
    strip->Position = position;
    auto opened = root_->OpenWith(id, strip, "", true, {});
    if (!opened.IsSuccess()) {
        DebugWrapper::LogError("House Banner did not open successfully. Error: " +
                               opened.error().message());
    }
}

void HouseAdPresenter::Detach() {
    // Cleared before Finished, which then restores time and answers the caller without calling
    // into the UI; an ad requested from that answer is refused.
    root_ = nullptr;
    Finished(false);
}

}  // namespace korvel::Plovets::UI::Views
