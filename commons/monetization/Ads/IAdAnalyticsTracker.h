// Where the ad handlers send their load and show reports, when the game gives them a tracker.
#pragma once

#include <map>
#include <string>

namespace korvel::Commons::Monetization::Ads {

class IAdAnalyticsTracker {
public:
    virtual ~IAdAnalyticsTracker() = default;
    virtual void SendEvent(int eventClass, const std::string& name,
                           const std::map<std::string, int>& parameters) = 0;
};

}  // namespace korvel::Commons::Monetization::Ads
