#pragma once
// The game's one door to analytics and push messages. The four FirebaseLogEvent overloads are
// static and use nothing of the manager object, so an event is sent from any scene, with or
// without the manager. The manager itself starts the service (Init, when it is created) and
// logs what arrives by push; a registration token is never written anywhere.

#include <map>
#include <string>
#include <vector>

#include "_Module/Singleton.h"
#include "engine/PushMessages.h"

namespace game {

class FirebaseManager : public Singleton<FirebaseManager> {
public:
    static constexpr const char* kTag = "[Analytics] ";

    // Parameters in the order given (a map keeps its own order: by key).
    static void FirebaseLogEvent(const std::string& EventName);
    static void FirebaseLogEvent(const std::string& EventName, const std::string& key,
                                 const std::string& value);
    static void FirebaseLogEvent(const std::string& EventName,
                                 const std::map<std::string, std::string>& dParameter);
    // key[i] = value[i]; a repeated key keeps its first value; a key without a value (the two
    // lists of unequal length) is left out, with a warning.
    static void FirebaseLogEvent(const std::string& EventName, const std::vector<std::string>& key,
                                 const std::vector<std::string>& value);

    void Awake() override;
    void OnDestroy() override;
    // Checks the service, then sends the standard login event and subscribes the push handlers.
    void Init();
    bool IsServiceOn() const { return serviceOn_; }

    // Push handlers: developer log only.
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const engine::PushMessage& message);

private:
    // Sends an ordered list of parameters and logs it.
    static void Send(const std::string& EventName,
                     const std::vector<std::pair<std::string, std::string>>& parameters);
    void Unsubscribe();

    bool serviceOn_ = false;
    std::vector<int> subscriptions_;
};

}  // namespace game
