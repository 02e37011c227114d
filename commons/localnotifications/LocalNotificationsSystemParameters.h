// Settings of the notification service wrapper: the channel the notices are posted on.
#pragma once

#include <string>

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::LocalNotifications {

class LocalNotificationsSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.LocalNotifications.LocalNotificationsSystemParameters";

    // The channel's id and name.
    std::string ThreadIdentifier;
    // The channel's description.
    std::string GameIdentifier;

    template <class V>
    void Fields(V& v) {
        v("ThreadIdentifier", ThreadIdentifier);
        v("GameIdentifier", GameIdentifier);
    }
};

}  // namespace korvel::Commons::LocalNotifications
