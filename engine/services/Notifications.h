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

    static NotificationService& Current();
    // nullptr goes back to the local service.
    static void Install(std::unique_ptr<NotificationService> service);
};

// The service of a build without a platform scheduler: it keeps the schedule and logs each
// reminder, and only while the player has turned reminders on (off: nothing is kept or shown).
class LocalNotificationService : public NotificationService {
  public:
    int GetSDKInt() override { return 33; }
    void CreateChannel(const std::string& id, const std::string& name,
                       const std::string& description) override;
    void Schedule(const LocalNotification& notification) override;
    void DismissAll() override {}
    void CancelAll() override { scheduled_.clear(); }

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }

  private:
    bool enabled_ = true;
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
