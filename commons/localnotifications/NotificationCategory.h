// The group a notice belongs to, passed to the platform as text.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/serialization/Fields.h"

namespace korvel::Commons::LocalNotifications {

enum class NotificationCategory {
    Default = 0,
    Rewards = 1,
    Reminder = 2,
};

// "Default", "Rewards" or "Reminder"; any other value gives "Default".
inline std::string ToText(NotificationCategory category) {
    switch (category) {
        case NotificationCategory::Rewards:
            return "Rewards";
        case NotificationCategory::Reminder:
            return "Reminder";
        default:
            return "Default";
    }
}

}  // namespace korvel::Commons::LocalNotifications

template <>
struct engine::EnumNames<korvel::Commons::LocalNotifications::NotificationCategory> {
    using Type = korvel::Commons::LocalNotifications::NotificationCategory;
    static constexpr std::array<std::pair<Type, std::string_view>, 3> values{{
        {Type::Default, "Default"},
        {Type::Rewards, "Rewards"},
        {Type::Reminder, "Reminder"},
    }};
};
