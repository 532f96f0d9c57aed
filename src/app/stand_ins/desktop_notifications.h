#pragma once

#include <vector>

#include "platform/outside/local_notifications.h"

namespace tallowby {

/// Keeps the scheduled notifications in notifications.json. Nothing runs once the game is closed,
/// so one is shown only if it falls due while the game is minimised.
class DesktopNotifications final : public LocalNotifications {
public:
    /// A desktop has no channels.
    void registerChannel(const NotificationChannel&) override {}
    int schedule(const Notification& notification, const std::string& channelId) override;
    void cancel(int id) override;
    void cancelAll() override;

    void showThoseDue();

private:
    struct Scheduled {
        int id;
        std::string channelId;
        Notification notification;
    };

    void save() const;

    std::vector<Scheduled> scheduled_;
    int lastId_ = 0;
};

}  // namespace tallowby
