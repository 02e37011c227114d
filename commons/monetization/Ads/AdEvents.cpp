// The four visibility events, made on first use.
#include "commons/monetization/Ads/AdEvents.h"

namespace korvel::Commons::Monetization::Ads {

// Keeps one function-local static event per accessor, so a subscriber and a trigger reach the same
// object whichever comes first, without depending on the initialisation order of globals.
engine::Event<>& AdEvents::OnBannerShown() {
    static engine::Event<> event;
    return event;
}
engine::Event<>& AdEvents::OnBannerHidden() {
    static engine::Event<> event;
    return event;
}
engine::Event<>& AdEvents::OnMrecShown() {
    static engine::Event<> event;
    return event;
}
engine::Event<>& AdEvents::OnMrecHidden() {
    static engine::Event<> event;
    return event;
}

}  // namespace korvel::Commons::Monetization::Ads
