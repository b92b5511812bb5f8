#pragma once
// Local stand-in for push messaging. Nothing arrives by itself on this machine: tests (or a
// developer tool) deliver a registration token or a message, and every subscriber is told at
// once. The stand-in hands the token to its subscribers and keeps no copy of it.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct PushNotification {
    std::string title;
    std::string body;
};

struct PushMessage {
    std::string from;
    std::optional<PushNotification> notification;
    std::vector<std::pair<std::string, std::string>> data;
};

class PushMessages {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;

    // Answer an id for Unsubscribe.
    static int SubscribeTokenReceived(TokenHandler handler);
    static int SubscribeMessageReceived(MessageHandler handler);
    static void Unsubscribe(int id);
    static size_t SubscriberCount();

    // --- the service side
    static void DeliverToken(const std::string& token);
    static void DeliverMessage(const PushMessage& message);

    // No subscribers.
    static void Reset();
};

}  // namespace engine
