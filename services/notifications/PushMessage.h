#pragma once
// A message received from the game's push server, and what a receiver does
// with a batch of them.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace services {

struct PushMessage {
    std::string MessageId;
    std::string Title;
    std::string Message;
    std::map<std::string, std::string> ReceivedData;
};

using PushMessagesReceived = std::function<void(const std::vector<PushMessage>&)>;

// Answers whether a message is wanted.
class IPushMessageFilter {
public:
    virtual ~IPushMessageFilter() = default;
    virtual bool Accept(const PushMessage& message) const = 0;
};

}  // namespace services
