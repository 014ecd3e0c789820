#pragma once
#include <map>
#include <memory>
#include <vector>

#include "shell/Args.h"
#include "shell/SendType.h"

// Counts the posts of the message ids it listens to and keeps their arguments.
class MessageLog {
  public:
    explicit MessageLog(std::vector<SendType> types);
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    int Count(SendType type) const;
    // The arguments of the last post (empty when there was none).
    const Args& Last(SendType type) const;
    const std::vector<Args>& Posts(SendType type) const;
    void Clear();

  private:
    struct Recorder {
        SendType type;
        std::vector<Args> posts;
        void On(const Args& args) { posts.push_back(args); }
    };
    std::map<SendType, std::unique_ptr<Recorder>> recorders_;
};
