/*
 * Routes notification and rating calls to an installed platform service, or to a local one that
 * works in memory and writes log lines. Both services follow one pattern: Install takes ownership,
 * and Current falls back to a function-local static when nothing is installed.
 */
#include "engine/services/Notifications.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
std::unique_ptr<NotificationService> installedNotifications;
std::unique_ptr<RatingService> installedRating;
}  // namespace

NotificationService& NotificationService::Current() {
    return installedNotifications ? *installedNotifications : LocalNotifications();
}

void NotificationService::Install(std::unique_ptr<NotificationService> service) {
    // The service installed before is destroyed here, so a reference obtained earlier from Current
    // must not be kept across this call.
    installedNotifications = std::move(service);
}

LocalNotificationService& LocalNotifications() {
    static LocalNotificationService service;
    return service;
}

void LocalNotificationService::CreateChannel(const std::string& id, const std::string& name,
                                             const std::string&) {
    Log::Info("Notifications: channel " + id + " (" + name + ")");
}

void LocalNotificationService::Schedule(const LocalNotification& notification) {
    // Removing the same id first keeps ids unique in the list; the replacement goes to the end.
    std::erase_if(scheduled_, [&](const LocalNotification& n) { return n.id == notification.id; });
    scheduled_.push_back(notification);
    LogQueued(notification);
}

void LogQueued(const LocalNotification& notification) {
    Log::Info("Queued notification " + std::to_string(notification.id) + " for " +
              std::to_string(notification.deliveryUnixSeconds) + ": " + notification.body);
}

int LocalNotificationService::DeliverDue(std::int64_t nowUnixSeconds) {
    // The predicate also does the showing: a reminder is logged as it is marked for removal. One
    // due exactly now counts, so with times 100 and 200 and now 100, one is shown and 1 is
    // returned.
    return static_cast<int>(std::erase_if(scheduled_, [&](const LocalNotification& n) {
        if (n.deliveryUnixSeconds > nowUnixSeconds) return false;
        Log::Info("Reminder: " + n.body);
        return true;
    }));
}

RatingService& RatingService::Current() {
    return installedRating ? *installedRating : LocalRating();
}

void RatingService::Install(std::unique_ptr<RatingService> service) {
    installedRating = std::move(service);
}

LocalRatingService& LocalRating() {
    static LocalRatingService service;
    return service;
}

void LocalRatingService::ShowStoreRating() {
    ++ratings_;
    Log::Info("Rating: thank you for rating Flightdeck, Captain!");
}

}  // namespace engine
