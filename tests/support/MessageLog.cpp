/*
 * Registers a recorder with Send for each message type asked for, and answers queries from the
 * arguments the recorders have stored.
 */
#include "support/MessageLog.h"

#include "shell/Send.h"

MessageLog::MessageLog(std::vector<SendType> types) {
    for (SendType type : types) {
        auto recorder = std::make_unique<Recorder>();
        recorder->type = type;
        // Send gets the recorder's raw address, which stays the same when the unique_ptr moves
        // into the map.
        Send::RegisterMsg(type, recorder.get(), &Recorder::On);
        recorders_[type] = std::move(recorder);
    }
}

MessageLog::~MessageLog() {
    // Send may be torn down before the log, and then there is nothing to unregister from.
    if (!Send::Exists()) return;
    for (auto& [type, recorder] : recorders_)
        Send::UnregisterMsg(type, recorder.get(), &Recorder::On);
}

int MessageLog::Count(SendType type) const {
    return static_cast<int>(Posts(type).size());
}

const std::vector<Args>& MessageLog::Posts(SendType type) const {
    // Static, so that the reference returned for a type not listened to outlives the call.
    static const std::vector<Args> none;
    auto it = recorders_.find(type);
    return it == recorders_.end() ? none : it->second->posts;
}

const Args& MessageLog::Last(SendType type) const {
    const auto& posts = Posts(type);
    return posts.empty() ? Args::Empty() : posts.back();
}

void MessageLog::Clear() {
    for (auto& [type, recorder] : recorders_)
        recorder->posts.clear();
}
