/*
 * Holds the pending notifications in a vector and writes the whole list to disk after each change.
 * Showing is driven from outside: a caller asks for those due, and each one shown is then
 * cancelled so that it appears once.
 */
#include "app/stand_ins/desktop_notifications.h"

#include "engine/app.h"
#include "platform/json_object.h"

namespace tallowby {
namespace {

constexpr std::string_view kFile = "notifications.json";

}  // namespace

int DesktopNotifications::schedule(const Notification& notification, const std::string& channelId) {
    // Ids count up from 1 and are not reused after a cancel, so an old id cannot hit a newer
    // notification.
    scheduled_.push_back({++lastId_, channelId, notification});
    save();
    return lastId_;
}

void DesktopNotifications::cancel(int id) {
    // The number of erased entries decides whether to write, so an unknown id leaves the file
    // alone.
    if (std::erase_if(scheduled_, [id](const Scheduled& entry) { return entry.id == id; })) save();
}

void DesktopNotifications::cancelAll() {
    scheduled_.clear();
    save();
}

void DesktopNotifications::showThoseDue() {
    const DateTime now = platform().clock().localNow();
    // The loop walks a copy, because cancel erases from scheduled_ and would invalidate its
    // iterators.
    for (const Scheduled& entry : std::vector(scheduled_)) {
        if (entry.notification.fireTime > now) continue;
        platform().device().notify(entry.notification.title, entry.notification.text);
        cancel(entry.id);
    }
}

void DesktopNotifications::save() const {
    JsonArray list;
    for (const auto& [id, channelId, notification] : scheduled_) {
        list.add(JsonObject()
                     .add("id", id)
                     .add("channel", channelId)
                     .add("title", notification.title)
                     .add("text", notification.text)
                     .add("fireTime", notification.fireTime.text())
                     .add("smallIcon", notification.smallIcon)
                     .add("largeIcon", notification.largeIcon)
                     .add("style", notification.style));
    }
    platform().dataFolder().write(kFile, list.text() + '\n');
}

}  // namespace tallowby
