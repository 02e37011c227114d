// Keeping, persisting and delivering scheduled notices.
#include "engine/services/ScheduledNotificationTable.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine {

namespace {

// Keeps notices in a map by id and mirrors that map to a JSON file. The constructor loads the file
// once; from then on the map in memory leads, and sending, updating, cancelling or delivering a
// notice rewrites the whole file. A notice turns from scheduled to delivered either while loading,
// without being shown, or in DeliverDue, which hands it to the subclass's Show. Sending an id
// again makes it scheduled anew. Channels and the permission are not written to the file.
nlohmann::json ToJson(const LocalNotification& n, NotificationStatus status) {
    return {{"id", n.id},
            {"title", n.title},
            {"text", n.text},
            {"fireTime", n.fireTime.ToBinary()},
            {"channel", n.channel},
            {"status", status == NotificationStatus::Delivered ? "delivered" : "scheduled"}};
}

// Turns a missing or mistyped member into an error that says where it is, for example "field
// 'notifications[2].title' is missing"; Load catches it and logs that text.
template <class T>
T Field(const nlohmann::json& entry, const char* name, std::size_t index) {
    auto it = entry.find(name);
    if (it == entry.end())
        throw std::runtime_error("field 'notifications[" + std::to_string(index) + "]." + name +
                                 "' is missing");
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error("field 'notifications[" + std::to_string(index) + "]." + name +
                                 "' has the wrong type");
    }
}

}  // namespace

ScheduledNotificationTable::ScheduledNotificationTable(
    std::shared_ptr<const IDeviceClock> clock, std::filesystem::path file,
    std::function<void(const std::string&)> errorLog)
    : clock_(std::move(clock)), file_(std::move(file)), errorLog_(std::move(errorLog)) {
    if (!clock_)
        throw std::invalid_argument("[Notifications] needs the device clock");
    // Load reads the clock, so the null check has to come first. It marks overdue notices itself
    // and does not use DeliverDue, because the subclass that implements Show is not constructed
    // yet.
    Load();
}

void ScheduledNotificationTable::LogError(const std::string& message) const {
    if (errorLog_) {
        errorLog_(message);
    } else {
        Debug::LogError(message);
    }
}

void ScheduledNotificationTable::Load() {
    std::error_code error;
    // No path or no file yet is a normal start with an empty table. With the error_code overload a
    // failed lookup counts as no file and does not throw.
    if (file_.empty() || !std::filesystem::exists(file_, error))
        return;
    try {
        std::ifstream in(file_);
        const nlohmann::json json = nlohmann::json::parse(in);
        const auto list = json.find("notifications");
        if (!json.is_object() || list == json.end() || !list->is_array())
            throw std::runtime_error("field 'notifications' is missing or not a list");
        // Entries gather in a local map and replace entries_ only after the whole list has been
        // read, so one bad item rejects the file and never leaves half of it loaded.
        std::map<int, Entry> loaded;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& item = (*list)[i];
            if (!item.is_object())
                throw std::runtime_error("field 'notifications[" + std::to_string(i) +
                                         "]' must be an object");
            Entry entry;
            entry.notification.id = Field<int>(item, "id", i);
            entry.notification.title = Field<std::string>(item, "title", i);
            entry.notification.text = Field<std::string>(item, "text", i);
            entry.notification.fireTime = DateTime::FromBinary(Field<std::int64_t>(item, "fireTime", i));
            entry.notification.channel = Field<std::string>(item, "channel", i);
            const std::string status = Field<std::string>(item, "status", i);
            if (status != "scheduled" && status != "delivered")
                throw std::runtime_error("field 'notifications[" + std::to_string(i) +
                                         "].status' is neither scheduled nor delivered");
            entry.status = status == "delivered" ? NotificationStatus::Delivered
                                                 : NotificationStatus::Scheduled;
            // If the file lists an id twice, the later item wins.
            loaded[entry.notification.id] = entry;
        }
        // A notice that fell due while the game was closed had its moment with nobody to show
        // it; the player is back now, so it counts as delivered without popping up late.
        const DateTime now = clock_->ToLocal(clock_->UtcNow());
        for (auto& [id, entry] : loaded) {
            // The bound is inclusive, as in DeliverDue: a notice for 12:00 loaded at exactly 12:00
            // is already delivered.
            if (entry.status == NotificationStatus::Scheduled && entry.notification.fireTime <= now)
                entry.status = NotificationStatus::Delivered;
        }
        entries_ = std::move(loaded);
    } catch (const std::exception& failure) {
        LogError("[Notifications] " + file_.string() + ": " + failure.what() +
                 "; kept aside as .unreadable, starting with no notification");
        // Moved away because the next Store would otherwise overwrite the contents. The stream was
        // closed when the try block was left, so the file is no longer open here.
        std::filesystem::path aside = file_;
        aside += ".unreadable";
        std::filesystem::rename(file_, aside, error);
        entries_.clear();
    }
}

// Writes the full table to a temporary file beside the real one and then renames it into place,
// for example notifications.json.tmp over notifications.json. A failed write therefore leaves the
// previous file whole; it is logged, and the change stays in memory.
void ScheduledNotificationTable::Store() const {
    if (file_.empty())
        return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, entry] : entries_)
        list.push_back(ToJson(entry.notification, entry.status));
    std::error_code error;
    // The result is not checked here: if the folder could not be made, opening the stream fails
    // and out.fail() reports it below.
    std::filesystem::create_directories(file_.parent_path(), error);
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << nlohmann::json{{"notifications", list}}.dump(2) << '\n';
        // Most of the text reaches the disk only here: a full disk shows after the flush.
        out.flush();
        // Closed before fail() is read, so an error while closing counts too, and so that the file
        // is no longer open when it is removed or renamed.
        out.close();
        if (out.fail()) {
            LogError("[Notifications] cannot write " + temporary.string() + "; " +
                     file_.string() + " is kept as it was");
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, file_, error);
    if (error)
        LogError("[Notifications] cannot replace " + file_.string() + ": " + error.message());
}

void ScheduledNotificationTable::RegisterChannel(const NotificationChannel& channel) {
    channels_[channel.id] = channel;
}

NotificationStatus ScheduledNotificationTable::Status(int id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? NotificationStatus::Unknown : it->second.status;
}

// Replaces whatever the id held, even a delivered notice, and starts it as scheduled.
void ScheduledNotificationTable::Send(const LocalNotification& notification) {
    entries_[notification.id] = Entry{notification, NotificationStatus::Scheduled};
    Store();
}

// Only a scheduled notice is changed in place. An unknown or delivered id goes through Send, so
// updating delivered notice 7 with a later time makes it wait again.
void ScheduledNotificationTable::Update(const LocalNotification& notification) {
    auto it = entries_.find(notification.id);
    if (it == entries_.end() || it->second.status != NotificationStatus::Scheduled) {
        Send(notification);
        return;
    }
    it->second.notification = notification;
    Store();
}

void ScheduledNotificationTable::Cancel(int id) {
    // An unknown id erases nothing, and the file is then left untouched.
    if (entries_.erase(id) > 0)
        Store();
}

void ScheduledNotificationTable::DeliverDue() {
    // Read once, so the whole pass judges every notice against the same moment.
    const DateTime now = clock_->ToLocal(clock_->UtcNow());
    bool changed = false;
    // Runs in id order, not by time. Show is called inside this loop, so an override must not
    // cancel the notice it is given: that would erase the entry the loop stands on.
    for (auto& [id, entry] : entries_) {
        if (entry.status != NotificationStatus::Scheduled || entry.notification.fireTime > now)
            continue;
        // Set before Show, so the status holds even when Show throws.
        entry.status = NotificationStatus::Delivered;
        changed = true;
        try {
            Show(entry.notification);
        } catch (const std::exception& failure) {
            LogError(std::string("[Notifications] could not show notification ") +
                     std::to_string(id) + ": " + failure.what());
        }
    }
    // One write covers the whole pass, and a frame with nothing due writes nothing.
    if (changed)
        Store();
}

std::map<int, LocalNotification> ScheduledNotificationTable::Pending() const {
    std::map<int, LocalNotification> pending;
    for (const auto& [id, entry] : entries_) {
        if (entry.status == NotificationStatus::Scheduled)
            pending[id] = entry.notification;
    }
    return pending;
}

}  // namespace engine
