#include "_Module/FirebaseManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Analytics.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/PushMessages.h"
#include "engine/TempDir.h"

using engine::Analytics;
using engine::PushMessages;
using game::FirebaseManager;

namespace {

class FirebaseManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Analytics::Reset();
        PushMessages::Reset();
        // Points the analytics files at this test's own folder, after the reset and before an
        // event can be sent.
        Analytics::SetDataDir(dir.path());
    }
    void TearDown() override {
        Analytics::SetDataDir({});
        Analytics::Reset();
        PushMessages::Reset();
        EngineTest::TearDown();
    }
    // Flattens the parameters of event i into "name=value;" text in stored order, so one
    // comparison covers keys, values, order and count. at() throws when there is no such event.
    std::string Params(size_t i) const {
        std::string out;
        for (const auto& p : Analytics::Events().at(i).parameters) out += p.name + "=" + Analytics::Events().at(i).Text(p.name) + ";";
        return out;
    }
    TempDir dir{"tp-analytics"};
};

}  // namespace

TEST_F(FirebaseManagerTest, FourOverloadsSendWithoutTheManagerAndKeepTheFirstOfARepeatedKey) {
    FirebaseManager::FirebaseLogEvent("Stage_1_Start");
    FirebaseManager::FirebaseLogEvent("one", "k", "v");
    FirebaseManager::FirebaseLogEvent("map", std::map<std::string, std::string>{{"b", "2"}, {"a", "1"}});
    using List = std::vector<std::string>;
    // The second "a" is dropped together with its value "2", so "b" still pairs with "3".
    FirebaseManager::FirebaseLogEvent("lists", List{"a", "a", "b"}, List{"1", "2", "3"});
    // With two keys and one value, the key without a partner is left out.
    FirebaseManager::FirebaseLogEvent("uneven", List{"a", "b"}, List{"1"});
    // Stops the test here on a wrong count, since Params below indexes events 0 to 4.
    ASSERT_EQ(Analytics::Events().size(), 5u);
    EXPECT_EQ(Params(0), "");
    EXPECT_EQ(Params(1), "k=v;");
    EXPECT_EQ(Params(2), "a=1;b=2;");
    EXPECT_EQ(Params(3), "a=1;b=3;");
    EXPECT_EQ(Params(4), "a=1;");
}

TEST_F(FirebaseManagerTest, ServiceStartsOnceItsDependenciesAreThere) {
    // The status must be set before the frame runs, because the manager acts on it during that
    // step.
    Analytics::SetDependencyStatus(engine::DependencyStatus::UnavailableMissing);
    engine::LogCapture log;
    auto* off = engine::GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
    rt().Step();
    EXPECT_FALSE(off->IsServiceOn());
    EXPECT_TRUE(log.Contains("UnavailableMissing"));
    EXPECT_EQ(PushMessages::SubscriberCount(), 0u);

    Analytics::SetDependencyStatus(engine::DependencyStatus::Available);
    auto* on = engine::GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
    rt().Step();
    EXPECT_TRUE(on->IsServiceOn());
    EXPECT_EQ(Analytics::Events().back().name, Analytics::kEventLogin);
    // The manager that stayed off added no subscribers, so both come from this one.
    EXPECT_EQ(PushMessages::SubscriberCount(), 2u);
}

TEST_F(FirebaseManagerTest, PushTokenIsNeverLoggedSentOrWritten) {
    const std::string token = "tok-9f8e7d6c5b4a-SECRET";
    engine::GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
    rt().Step();
    // Capturing starts after the service is up, so the log holds just what the two deliveries
    // write.
    engine::LogCapture log;
    PushMessages::DeliverToken(token);
    PushMessages::DeliverMessage({"sender-1", engine::PushNotification{"Hello", "Come back"}, {{"k", "v"}}});
    EXPECT_TRUE(log.Contains("Received Registration Token: "));
    EXPECT_TRUE(log.Contains("Received a new message from: sender-1"));
    EXPECT_TRUE(log.Contains("title: Hello"));
    EXPECT_TRUE(log.Contains("  k: v"));
    EXPECT_FALSE(log.Contains(token));
    for (const auto& e : Analytics::Events())
        for (const auto& p : e.parameters) EXPECT_EQ(e.Text(p.name).find(token), std::string::npos);
    // The analytics log on disk is searched as well, since the token could reach it without
    // showing in the events.
    std::stringstream file;
    file << std::ifstream(Analytics::LogPath()).rdbuf();
    EXPECT_EQ(file.str().find(token), std::string::npos);
}
