#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A local notification as the game hands it to the platform's scheduler.
struct LocalNotification {
    int id = 0;
    std::string title, body;
    std::int64_t deliveryUnixSeconds = 0;
    std::string channelId, smallIcon, largeIcon;
    bool reschedule = false;
};

// The platform's local notification scheduler with its one channel.
class NotificationService {
  public:
    virtual ~NotificationService() = default;
    // The device's Android API level; other platforms report a level that schedules.
    virtual int GetSDKInt() = 0;
    virtual void CreateChannel(const std::string& id, const std::string& name,
                               const std::string& description) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void DismissAll() = 0;
    virtual void CancelAll() = 0;
    // Asks the platform for leave to show notifications, where it needs one (the browser's
    // prompt). The game asks only when the player turns reminders on.
    virtual void AskPermission() {}

    static NotificationService& Current();
    // nullptr goes back to the local service.
    static void Install(std::unique_ptr<NotificationService> service);
};

// The log line of a reminder handed to a scheduler.
void LogQueued(const LocalNotification& notification);

// The service of a build without a platform scheduler: it keeps the schedule (a later one of the
// same id replaces the earlier) and logs what is queued; a running program hands it the time
// and each reminder that has come due is shown as a log line "Reminder: " + its body.
class LocalNotificationService : public NotificationService {
  public:
    int GetSDKInt() override { return 33; }
    void CreateChannel(const std::string& id, const std::string& name,
                       const std::string& description) override;
    void Schedule(const LocalNotification& notification) override;
    void DismissAll() override {}
    void CancelAll() override { scheduled_.clear(); }

    // Shows and forgets the reminders due at `nowUnixSeconds`; how many there were.
    int DeliverDue(std::int64_t nowUnixSeconds);
    const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }

  private:
    std::vector<LocalNotification> scheduled_;
};

LocalNotificationService& LocalNotifications();

// The publisher's rating service: asks the platform to show its store rating dialog.
class RatingService {
  public:
    virtual ~RatingService() = default;
    virtual void ShowStoreRating() = 0;

    static RatingService& Current();
    static void Install(std::unique_ptr<RatingService> service);
};

// Without a store: the answer is counted and the player thanked in the log.
class LocalRatingService : public RatingService {
  public:
    void ShowStoreRating() override;
    int Ratings() const { return ratings_; }

  private:
    int ratings_ = 0;
};

LocalRatingService& LocalRating();

}  // namespace engine
