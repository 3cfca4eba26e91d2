/*
 * Keeps the pending reminders as a JSON array in one file in the save folder. No list is held in
 * memory: Send and Cancel each read the whole file through Pending, change the list and store it
 * again through Write. Write goes through a temporary file that is renamed over the real one, so a
 * write that fails midway leaves the earlier list in place.
 */
#include "platform/data/LocalNotificationProvider.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/runtime/DevLog.h"
#include "platform/runtime/Paths.h"

namespace rs {

namespace {

// The member names must match those FromJson asks for; an entry lacking one of them is dropped on
// reading. The time is stored as the ISO text that ParseIso takes back.
nlohmann::json ToJson(const ScheduledNotification& notification) {
    return {{"id", notification.id},       {"channel", notification.channel},
            {"title", notification.title}, {"text", notification.text},
            {"icon", notification.icon},   {"fireTime", notification.fireTime.ToIso()}};
}

// A damaged entry is dropped with a log line; the others are kept.
std::vector<ScheduledNotification> FromJson(const nlohmann::json& list) {
    std::vector<ScheduledNotification> pending;
    // Valid JSON of another kind, such as an object, counts as no reminders.
    if (!list.is_array()) {
        return pending;
    }
    for (const nlohmann::json& entry : list) {
        // at() and get() throw on an entry that is no object, a missing member or a wrong kind.
        // Catching inside the loop limits the loss to that entry, which also disappears from the
        // file at the next Write.
        try {
            ScheduledNotification notification;
            notification.id = entry.at("id").get<int>();
            notification.channel = entry.at("channel").get<std::string>();
            notification.title = entry.at("title").get<std::string>();
            notification.text = entry.at("text").get<std::string>();
            notification.icon = entry.at("icon").get<std::string>();
            const std::optional<DateTime> fire = DateTime::ParseIso(entry.at("fireTime").get<std::string>());
            if (!fire) {
                // Sends a bad date down the same path as the errors thrown by the JSON library.
                throw std::runtime_error("fire time is no date");
            }
            notification.fireTime = *fire;
            // Reached only once all members are read, so no half-filled reminder gets into the
            // list.
            pending.push_back(std::move(notification));
        } catch (const std::exception& error) {
            DevLog().warn("a pending reminder in {} is unreadable and dropped: {}",
                          LocalNotificationProvider::kFileName, error.what());
        }
    }
    return pending;
}

}  // namespace

std::filesystem::path LocalNotificationProvider::FilePath() {
    return Paths::saveDir() / kFileName;
}

std::vector<ScheduledNotification> LocalNotificationProvider::Pending() const {
    std::ifstream in(FilePath(), std::ios::binary);
    // No file yet is the normal first state and gives an empty list without a log line.
    if (!in) {
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw; an
    // empty file ends up there too.
    const nlohmann::json list = nlohmann::json::parse(text.str(), nullptr, false);
    if (list.is_discarded()) {
        DevLog().warn("{} is unreadable; it is started again", FilePath().string());
        // The file itself is left alone here; the next Send replaces it.
        return {};
    }
    return FromJson(list);
}

void LocalNotificationProvider::Cancel(int id) {
    std::vector<ScheduledNotification> pending = Pending();
    const auto removed = std::remove_if(pending.begin(), pending.end(),
                                        [id](const ScheduledNotification& entry) { return entry.id == id; });
    // An unknown id leaves the file untouched.
    if (removed == pending.end()) {
        return;
    }
    pending.erase(removed, pending.end());
    Write(pending);
}

void LocalNotificationProvider::Send(const ScheduledNotification& notification) {
    std::vector<ScheduledNotification> pending = Pending();
    // An id is pending at most once after this: with 3 and 5 stored, sending 3 again gives 5 and
    // then the new 3.
    std::erase_if(pending, [&](const ScheduledNotification& entry) { return entry.id == notification.id; });
    pending.push_back(notification);
    Write(pending);
}

void LocalNotificationProvider::RequestPermission() {
    // Only counted and logged; no system prompt is raised here.
    ++permissionRequests_;
    DevLog().info("the reminder permission was requested");
}

bool LocalNotificationProvider::Write(const std::vector<ScheduledNotification>& pending) const {
    nlohmann::json list = nlohmann::json::array();
    for (const ScheduledNotification& notification : pending) {
        list.push_back(ToJson(notification));
    }
    std::error_code error;
    // The result is not looked at, because a folder that could not be made shows up below as a
    // stream that fails.
    std::filesystem::create_directories(Paths::saveDir(), error);
    const std::filesystem::path target = FilePath();
    std::filesystem::path temporary = target;
    // Appends to the whole name and so stays in the same folder, which lets the rename replace the
    // target without copying between volumes.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << list.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        // Flushing brings out errors still hidden in the buffer, such as a full disk, before the
        // old file is replaced. On success the stream is closed at the end of this block, ahead of
        // the rename.
        if (!out.flush()) {
            DevLog().error("the pending reminders could not be written to {}", temporary.string());
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    // Sets error afresh, clearing whatever the calls above left in it.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        DevLog().error("the pending reminders could not replace {}: {}", target.string(), error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace rs
