/*
 * Shows local reminders from the page with JavaScript timers and the browser's notifications.
 * Schedule starts or replaces a timer for an id, and when it runs out the reminder is shown if
 * permission is granted at that moment. CancelAll affects reminders still waiting, DismissAll
 * those already on display. The two sides are linked by the timer table and by the "reminder-"
 * tag.
 */
#include "engine/platform/web/WebNotifications.h"

#include <emscripten.h>

// clang-format off
// The waiting reminders' timers by id in Module.engineReminders. A timer holds at most 2^31 - 1
// milliseconds (about 24 days): a later reminder waits in steps.
EM_JS(void, engine_reminder_schedule, (int id, const char* title, const char* body, double atMs), {
    var timers = Module.engineReminders || (Module.engineReminders = {});
    var heading = UTF8ToString(title) || document.title;
    var options = { body: UTF8ToString(body), tag: "reminder-" + id, icon: "icon-192.png" };
    var show = function() {
        // The id leaves the table whether or not the reminder can be shown, so the table holds
        // only waiting ones.
        delete timers[id];
        if (typeof Notification === "undefined" || Notification.permission !== "granted") return;
        // Some mobile browsers throw on this constructor and accept only the service worker's way,
        // hence the catch. It also serves as the fallback when showing through the worker fails.
        var direct = function() { try { new Notification(heading, options); } catch (e) {} };
        if (!navigator.serviceWorker || !navigator.serviceWorker.controller) return direct();
        navigator.serviceWorker.ready.then(function(registration) {
            return registration.showNotification(heading, options);
        }).catch(direct);
    };
    var wait = function() {
        // The time left is recomputed from the clock at each step. For 30 days, 2592000000 ms, the
        // first timer runs 2147483647 ms and the next the remaining 444516353. A time already past
        // shows at once.
        var left = atMs - Date.now();
        if (left <= 0) return show();
        timers[id] = setTimeout(wait, Math.min(left, 2147483647));
    };
    if (timers[id]) clearTimeout(timers[id]);
    wait();
});

EM_JS(void, engine_reminder_cancel_all, (), {
    var timers = Module.engineReminders || {};
    Object.keys(timers).forEach(function(id) { clearTimeout(timers[id]); delete timers[id]; });
});

// Closes the reminders the browser still shows; reading them asks the player nothing.
EM_JS(void, engine_reminder_dismiss_all, (), {
    if (typeof Notification === "undefined" || Notification.permission !== "granted") return;
    if (!navigator.serviceWorker || !navigator.serviceWorker.controller) return;
    navigator.serviceWorker.ready.then(function(registration) {
        return registration.getNotifications();
    }).then(function(shown) {
        // The tag set when scheduling picks out the reminders, so other notifications of the page
        // stay open.
        shown.forEach(function(n) { if (/^reminder-/.test(n.tag)) n.close(); });
    }).catch(function() {});
});

// Asks only while the player hasn't decided; after a grant or a refusal it does nothing.
EM_JS(void, engine_reminder_ask, (), {
    if (typeof Notification === "undefined" || Notification.permission !== "default") return;
    try {
        // Older browsers return nothing here instead of a promise, so the result is checked before
        // a handler is attached.
        var answer = Notification.requestPermission();
        if (answer && answer.catch) answer.catch(function() {});
    } catch (e) {}
});
// clang-format on

namespace engine {

// An id that is already waiting has its old timer cleared first. The time is passed in
// milliseconds as a double, since a 32-bit int can't hold it and a double is exact for whole
// numbers up to 2^53.
void WebNotificationService::Schedule(const LocalNotification& notification) {
    engine_reminder_schedule(notification.id, notification.title.c_str(), notification.body.c_str(),
                             static_cast<double>(notification.deliveryUnixSeconds) * 1000.0);
    LogQueued(notification);
}

void WebNotificationService::DismissAll() {
    engine_reminder_dismiss_all();
}

void WebNotificationService::CancelAll() {
    engine_reminder_cancel_all();
}

void WebNotificationService::AskPermission() {
    engine_reminder_ask();
}

}  // namespace engine
