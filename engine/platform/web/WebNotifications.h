#pragma once
#include "engine/services/Notifications.h"

namespace engine {

// The page's side: each reminder waits in a timer of the page and shows through the browser's
// notifications (by the service worker where one runs the page, as phones need), only when the
// player has given the page leave. Nothing reaches the player once the tab is closed.
class WebNotificationService : public NotificationService {
  public:
    int GetSDKInt() override { return 33; }
    void CreateChannel(const std::string&, const std::string&, const std::string&) override {}
    void Schedule(const LocalNotification& notification) override;
    void DismissAll() override;
    void CancelAll() override;
    void AskPermission() override;
};

}  // namespace engine
