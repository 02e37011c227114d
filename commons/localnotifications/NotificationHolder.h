// One notice the game can schedule: its platform id, title and the texts one is picked from.
#pragma once

#include <string>
#include <vector>

#include "commons/localnotifications/NotificationCategory.h"
#include "commons/localnotifications/NotificationType.h"

namespace korvel::Commons::LocalNotifications {

struct NotificationHolder {
    static constexpr const char* TypeName = "korvel.Commons.LocalNotifications.NotificationHolder";

    NotificationType type = NotificationType::ComeBack;
    NotificationCategory category = NotificationCategory::Default;
    // The platform's notification id: one pending notice per definition.
    int key = 0;
    std::string title;
    // Sub texts by body index; may be empty. Indices past its end use its last entry.
    std::vector<std::string> sub;
    // At least one.
    std::vector<std::string> bodyMessages;

    [[nodiscard]] NotificationType Type() const { return type; }
    [[nodiscard]] NotificationCategory Category() const { return category; }
    [[nodiscard]] int Key() const { return key; }
    [[nodiscard]] const std::string& Title() const { return title; }
    [[nodiscard]] const std::vector<std::string>& Sub() const { return sub; }
    [[nodiscard]] const std::vector<std::string>& BodyMessages() const { return bodyMessages; }

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("category", category);
        v("key", key);
        v("title", title);
        v("sub", sub);
        v("bodyMessages", bodyMessages);
    }
};

}  // namespace korvel::Commons::LocalNotifications
