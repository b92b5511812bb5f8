/*
 * Passes game events to the analytics service and, once the service reports itself available,
 * listens for push messages. The static event overloads work without an instance; the map and list
 * forms meet in Send, which also writes the event to the developer log. The instance's part runs
 * from Awake through Init to a callback that sets the service flag, sends the login event and
 * subscribes the handlers, and OnDestroy removes them again.
 */
#include "_Module/FirebaseManager.h"

#include "engine/Analytics.h"
#include "engine/Handle.h"
#include "engine/Log.h"

namespace game {

using engine::Analytics;
using engine::AnalyticsParameter;

void FirebaseManager::FirebaseLogEvent(const std::string& EventName) {
    Analytics::LogEvent(EventName);
    engine::Log::Info("{}{}", kTag, EventName);
}

void FirebaseManager::FirebaseLogEvent(const std::string& EventName, const std::string& key,
                                       const std::string& value) {
    Analytics::LogEvent(EventName, {AnalyticsParameter{key, value}});
}

void FirebaseManager::FirebaseLogEvent(const std::string& EventName,
                                       const std::map<std::string, std::string>& dParameter) {
    Send(EventName, {dParameter.begin(), dParameter.end()});
}

void FirebaseManager::FirebaseLogEvent(const std::string& EventName,
                                       const std::vector<std::string>& key,
                                       const std::vector<std::string>& value) {
    // Unequal lists only cause a warning; the event still goes out with the pairs that exist.
    if (key.size() != value.size())
        engine::Log::Warn("{}{}: {} keys but {} values; the unpaired ones are left out", kTag,
                          EventName, key.size(), value.size());
    // A vector with a search for repeats keeps the caller's order, which a map would lose. Keys a,
    // b, a with values 1, 2, 3 give a = 1, b = 2.
    std::vector<std::pair<std::string, std::string>> parameters;
    for (size_t i = 0; i < key.size() && i < value.size(); ++i) {
        bool present = false;
        for (const auto& p : parameters) present = present || p.first == key[i];
        if (!present) parameters.emplace_back(key[i], value[i]);
    }
    Send(EventName, parameters);
}

void FirebaseManager::Send(const std::string& EventName,
                           const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::vector<AnalyticsParameter> sent;
    std::string text;
    for (const auto& [name, value] : parameters) {
        sent.push_back({name, value});
        text += name + " = " + value + ", ";
    }
    // The list is moved away here, so the log text has to be built beforehand. For two parameters
    // it reads "a = 1, b = 2, ".
    Analytics::LogEvent(EventName, std::move(sent));
    engine::Log::Info("{}{} / {}", kTag, EventName, text);
}

void FirebaseManager::Awake() { Init(); }

void FirebaseManager::OnDestroy() { Unsubscribe(); }

void FirebaseManager::Init() {
    // The answer may come after this object is destroyed, so the callback holds a handle and gives
    // up when it no longer resolves.
    engine::Handle<FirebaseManager> self(this);
    Analytics::CheckAndFixDependencies([self](engine::DependencyStatus status) {
        FirebaseManager* manager = self.get();
        if (!manager) return;
        // Leaving here skips the flag, the login event and the subscriptions.
        if (status != engine::DependencyStatus::Available) {
            engine::Log::Error("Could not resolve all analytics dependencies: {}",
                               engine::ToString(status));
            return;
        }
        manager->serviceOn_ = true;
        Analytics::LogEvent(Analytics::kEventLogin);
        // Init is public and may run again; without dropping the earlier subscriptions, each push
        // message would be handled twice.
        manager->Unsubscribe();
        manager->subscriptions_.push_back(
            engine::PushMessages::SubscribeTokenReceived(&FirebaseManager::OnTokenReceived));
        manager->subscriptions_.push_back(
            engine::PushMessages::SubscribeMessageReceived(&FirebaseManager::OnMessageReceived));
    });
}

void FirebaseManager::Unsubscribe() {
    for (const int id : subscriptions_) engine::PushMessages::Unsubscribe(id);
    // Clearing the ids makes a second call harmless, as when OnDestroy follows an earlier release.
    subscriptions_.clear();
}

void FirebaseManager::OnTokenReceived(const std::string& /*token: never logged or kept*/) {
    engine::Log::Info("Received Registration Token: ");
}

void FirebaseManager::OnMessageReceived(const engine::PushMessage& message) {
    engine::Log::Info("Received a new message from: {}", message.from);
    // A message may carry only data, so the notification is tested before its title and body are
    // read.
    if (message.notification) {
        engine::Log::Info("title: {}", message.notification->title);
        engine::Log::Info("body: {}", message.notification->body);
    }
    if (!message.from.empty()) engine::Log::Info("from: {}", message.from);
    if (!message.data.empty()) {
        engine::Log::Info("data:");
        for (const auto& [key, value] : message.data) engine::Log::Info("  {}: {}", key, value);
    }
}

}  // namespace game
