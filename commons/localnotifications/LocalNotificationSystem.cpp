// Scheduling and cancelling the game's notices by type.
#include "commons/localnotifications/LocalNotificationSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "commons/utilities/Math/MathUtility.h"

namespace korvel::Commons::LocalNotifications {

namespace {

// "LivesFull (3)".
std::string TypeText(NotificationType type) {
    for (const auto& [value, name] : engine::EnumNames<NotificationType>::values) {
        if (value == type)
            return std::string(name) + " (" + std::to_string(static_cast<int>(type)) + ")";
    }
    // A value without a listed name still gives readable error text: 42 becomes "42".
    return std::to_string(static_cast<int>(type));
}

}  // namespace

std::shared_ptr<LocalNotificationSystem> LocalNotificationSystem::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record, IndexPicker pickIndex) {
    auto system = std::make_shared<LocalNotificationSystem>();
    // The built-in picker is used only when the caller passes none, so a test can pass a fixed one
    // to get a known text.
    system->pickIndex = pickIndex ? std::move(pickIndex) : [](int count) {
        return korvel::Commons::Utility::Math::MathUtility::NextRandom(0, count);
    };
    // A record of another type casts to null, which Initialize takes as no definitions.
    system->Initialize(std::dynamic_pointer_cast<LocalNotificationSystemParameters>(record));
    return system;
}

void LocalNotificationSystem::Initialize(
    std::shared_ptr<LocalNotificationSystemParameters> parametersValue) {
    parameters = std::move(parametersValue);
    // Cleared before the null check, so passing no record also drops the definitions of the
    // previous one.
    notifications.clear();
    if (!parameters)
        return;
    for (const NotificationHolder& holder : parameters->notifications) {
        // Each holder is copied into the map under its type; emplace returns false for a type
        // already there, which stops the load instead of silently keeping the first.
        if (!notifications.emplace(holder.type, holder).second) {
            throw std::invalid_argument("[Settings] LocalNotificationSystemParameters.json: field "
                                        "'notifications' defines type " +
                                        TypeText(holder.type) + " twice");
        }
    }
}

// Never returns null: an undefined type throws instead. The pointer leads into the map, so it
// holds only until Initialize rebuilds the definitions.
const NotificationHolder* LocalNotificationSystem::Definition(NotificationType type) const {
    auto it = notifications.find(type);
    if (it == notifications.end()) {
        throw std::out_of_range("[LocalNotificationSystem] notification type " + TypeText(type) +
                                " is not defined in the settings");
    }
    return &it->second;
}

void LocalNotificationSystem::SetNotificationProvider(std::shared_ptr<INotificationProvider> provider) {
    // Stored before the cancel, since CancelNotification goes through this member and has to reach
    // the new provider.
    notificationProvider = std::move(provider);
    CancelNotification(NotificationType::ComeBack);
}

void LocalNotificationSystem::ScheduleNotification(NotificationType type, float triggerSpan) {
    // Looked up before the span and provider are tested, so an undefined type throws even when
    // nothing would have been scheduled.
    const NotificationHolder* definition = Definition(type);
    if (definition == nullptr || triggerSpan <= 0.0f || !notificationProvider)
        return;
    if (definition->bodyMessages.empty()) {
        throw std::invalid_argument("[LocalNotificationSystem] notification type " +
                                    TypeText(type) + " has no body text");
    }
    const int count = static_cast<int>(definition->bodyMessages.size());
    // Keeps a custom picker's answer within the list: with 3 bodies, a pick of 5 becomes 2 and a
    // pick of -1 becomes 0.
    const int index = std::clamp(pickIndex(count), 0, count - 1);
    std::optional<std::string> sub;
    if (!definition->sub.empty()) {
        // Sub texts pair with bodies by position, and the last one serves any bodies beyond it:
        // with 3 bodies and 2 subs, body 2 gets sub 1.
        sub = definition->sub[std::min<std::size_t>(static_cast<std::size_t>(index),
                                                    definition->sub.size() - 1)];
    }
    notificationProvider->Schedule(definition->key, definition->title, sub,
                                   definition->bodyMessages[static_cast<std::size_t>(index)],
                                   ToText(definition->category), triggerSpan);
}

void LocalNotificationSystem::CancelNotification(NotificationType type) {
    const NotificationHolder* definition = Definition(type);
    if (definition != nullptr && notificationProvider)
        notificationProvider->Cancel(definition->key);
}

void LocalNotificationSystem::AskForPermissionIfApplicable() {
    if (notificationProvider)
        notificationProvider->AskForPermissionIfApplicable();
}

void LocalNotificationSystem::SetApplicationPausedState(bool pauseStatus) {
    // The come-back notice is optional here: without this test, Definition would throw on each
    // pause and resume. A definition found also means parameters is set, so it can be read below.
    if (notifications.find(NotificationType::ComeBack) == notifications.end())
        return;
    if (pauseStatus) {
        // With the default cooldown of 3600 the notice fires an hour after the pause; a cooldown
        // of 0 or less schedules nothing.
        ScheduleNotification(NotificationType::ComeBack,
                             static_cast<float>(parameters->comeBackNotificationCooldown));
    } else {
        CancelNotification(NotificationType::ComeBack);
    }
}

}  // namespace korvel::Commons::LocalNotifications
