/*
 * Keeps two lists of handlers, one for tokens and one for messages, and calls them in subscription
 * order on delivery. Both lists draw ids from one counter, which is why a single unsubscribe call
 * can search both.
 */
#include "engine/PushMessages.h"

#include <algorithm>

namespace engine {

namespace {

struct State {
    int nextId = 0;
    std::vector<std::pair<int, PushMessages::TokenHandler>> token;
    std::vector<std::pair<int, PushMessages::MessageHandler>> message;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

int PushMessages::SubscribeTokenReceived(TokenHandler handler) {
    // Ids start at 1. Reset leaves the counter alone, so an id from before a reset does not match
    // a later subscriber.
    S().token.emplace_back(++S().nextId, std::move(handler));
    return S().nextId;
}

int PushMessages::SubscribeMessageReceived(MessageHandler handler) {
    S().message.emplace_back(++S().nextId, std::move(handler));
    return S().nextId;
}

void PushMessages::Unsubscribe(int id) {
    std::erase_if(S().token, [id](const auto& e) { return e.first == id; });
    std::erase_if(S().message, [id](const auto& e) { return e.first == id; });
}

size_t PushMessages::SubscriberCount() { return S().token.size() + S().message.size(); }

void PushMessages::DeliverToken(const std::string& token) {
    // The copy keeps the loop valid, but a handler removed during a delivery is still called in
    // it.
    const auto handlers = S().token;  // a handler may unsubscribe
    for (const auto& [id, handler] : handlers)
        if (handler) handler(token);
}

void PushMessages::DeliverMessage(const PushMessage& message) {
    const auto handlers = S().message;
    for (const auto& [id, handler] : handlers)
        if (handler) handler(message);
}

void PushMessages::Reset() {
    S().token.clear();
    S().message.clear();
}

}  // namespace engine
