// Settings record of the local notifications. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::LocalNotifications {

class LocalNotificationSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.LocalNotifications.LocalNotificationSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Commons::LocalNotifications
