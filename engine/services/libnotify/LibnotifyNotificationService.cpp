// Desktop notifications through libnotify; the only place the game touches it.
#include "engine/services/libnotify/LibnotifyNotificationService.h"

#include <libnotify/notify.h>

#include <stdexcept>

namespace engine {

namespace {

// Releases a GLib object reference when it leaves scope.
struct GObjectRelease {
    // g_object_unref needs a real object; unique_ptr calls its deleter only for a non-null
    // pointer, so no check is needed.
    void operator()(gpointer object) const { g_object_unref(object); }
};

}  // namespace

LibnotifyNotificationService::LibnotifyNotificationService(std::string appName,
                                                           std::shared_ptr<const IDeviceClock> clock,
                                                           std::filesystem::path file,
                                                           std::function<void(const std::string&)> errorLog)
    : ScheduledNotificationTable(std::move(clock), std::move(file), std::move(errorLog)),
      appName_(std::move(appName)) {}

LibnotifyNotificationService::~LibnotifyNotificationService() {
    // Pairs with a successful notify_init; when no notice ever fell due, libnotify was never
    // started.
    if (initialized_)
        notify_uninit();
}

// Starts libnotify at the first due notice and remembers either outcome. After a failure later
// calls return false at once, so the error is logged once and not for each notice.
bool LibnotifyNotificationService::EnsureInitialized() {
    if (initialized_)
        return true;
    if (failed_)
        return false;
    initialized_ = notify_init(appName_.c_str());
    if (!initialized_) {
        failed_ = true;
        LogError("[Notifications] no desktop notification service; notifications are not shown");
    }
    return initialized_;
}

void LibnotifyNotificationService::Show(const LocalNotification& notification) {
    // Returning normally is enough: the reason is already logged, and DeliverDue has marked the
    // notice delivered.
    if (!EnsureInitialized())
        return;
    std::unique_ptr<NotifyNotification, GObjectRelease> shown(notify_notification_new(
        notification.title.c_str(), notification.text.c_str(), "dialog-information"));
    // DeliverDue catches what is thrown here and logs it with the notice's id.
    if (!shown)
        throw std::runtime_error("libnotify made no notification");
    notify_notification_set_app_name(shown.get(), appName_.c_str());
    GError* error = nullptr;
    if (!notify_notification_show(shown.get(), &error)) {
        // Copied before g_error_free releases the text, which has to happen before the throw
        // leaves this function.
        std::string reason = error != nullptr ? error->message : "unknown reason";
        if (error != nullptr)
            g_error_free(error);
        throw std::runtime_error(reason);
    }
}

}  // namespace engine
