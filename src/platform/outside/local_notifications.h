#pragma once

#include <string>

#include "platform/clock.h"

namespace tallowby {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string importance;
    std::string description;
};

struct Notification {
    std::string title;
    std::string text;
    /// On the device's own clock.
    DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
    std::string style;
};

/// Reminders that the system holds, and which outlive the process.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    /// Returns the notification's id.
    virtual int schedule(const Notification& notification, const std::string& channelId) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
};

}  // namespace tallowby
