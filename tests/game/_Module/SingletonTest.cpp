/*
 * Checks how GetInstance finds a manager among the live objects, remembers the answer, and returns
 * null without creating one. Tests build objects directly or through registered scenes, then use a
 * tag or a pointer to tell which manager came back. A remembered manager has to give way once it
 * is destroyed, and a remembered miss once a manager appears.
 */
#include "_Module/Singleton.h"

#include <gtest/gtest.h>

#include "_Module/DontDestroy.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

using namespace engine;

using namespace game;

namespace {
// The tag tells apart managers built by different scenes, where comparing addresses with a
// destroyed one would prove nothing.
struct TestManager : Singleton<TestManager> {
    int tag = 0;
};
class SingletonTest : public EngineTest {};
}  // namespace

TEST_F(SingletonTest, MissingManagerAnswersNullAndCreatesNothing) {
    EXPECT_EQ(TestManager::GetInstance(), nullptr);
    // Asked again because the second call starts from a recorded miss, which must not lead to
    // creation either.
    EXPECT_EQ(TestManager::GetInstance(), nullptr);
    EXPECT_TRUE(SceneManager::GetActiveScene()->GetRootGameObjects().empty());
}

TEST_F(SingletonTest, InactiveManagerIsNeverFound) {
    GameObject* g = GameObject::Create("mgr");
    g->AddComponent<TestManager>();
    g->SetActive(false);
    EXPECT_EQ(TestManager::GetInstance(), nullptr);
    // The miss while inactive must not stick: switching the object on is enough for the next call
    // to find it.
    g->SetActive(true);
    EXPECT_EQ(TestManager::GetInstance(), g->GetComponent<TestManager>());
}

TEST_F(SingletonTest, CachedManagerIsKeptAndReplacedAfterASceneLoad) {
    // The builders run when their scene is loaded, not here, so no manager exists yet.
    SceneManager::Register("One", [](Scene&) { GameObject::Create("m")->AddComponent<TestManager>()->tag = 1; });
    SceneManager::Register("Two", [](Scene&) { GameObject::Create("m")->AddComponent<TestManager>()->tag = 2; });
    rt().LoadSceneImmediate("One");
    TestManager* first = TestManager::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tag, 1);
    // A second manager is never reached while the first lives.
    GameObject::Create("dup")->AddComponent<TestManager>()->tag = 9;
    EXPECT_EQ(TestManager::GetInstance(), first);

    // This load takes effect in the step below, unlike LoadSceneImmediate. The manager behind
    // first goes with its scene, so first must not be read afterwards.
    SceneManager::LoadScene("Two");
    rt().Step();
    ASSERT_NE(TestManager::GetInstance(), nullptr);
    EXPECT_EQ(TestManager::GetInstance()->tag, 2);
}

TEST_F(SingletonTest, ManagerOnDontDestroyObjectOutlivesItsScene) {
    SceneManager::Register("Boot", [](Scene&) {
        GameObject* g = GameObject::Create("services");
        g->AddComponent<DontDestroy>();
        g->AddComponent<TestManager>()->tag = 7;
    });
    SceneManager::Register("Main", [](Scene&) { GameObject::Create("map"); });
    rt().LoadSceneImmediate("Boot");
    // Without this step the object would still belong to Boot when Main is loaded, and would be
    // destroyed with it.
    rt().Step();  // DontDestroy acts at its start
    SceneManager::LoadScene("Main");
    rt().Step();
    ASSERT_NE(TestManager::GetInstance(), nullptr);
    // Main builds only a map, so a 7 here can only come from the manager made in Boot.
    EXPECT_EQ(TestManager::GetInstance()->tag, 7);
    EXPECT_EQ(TestManager::GetInstance()->gameObject()->scene(), rt().PersistentScene());
}

TEST_F(SingletonTest, RememberedMissGivesWayToAManagerMadeLater) {
    SceneManager::Register("Bare", [](Scene&) { GameObject::Create("map"); });
    SceneManager::Register("Full", [](Scene&) { GameObject::Create("m")->AddComponent<TestManager>()->tag = 3; });
    rt().LoadSceneImmediate("Bare");
    EXPECT_EQ(TestManager::GetInstance(), nullptr);
    EXPECT_EQ(TestManager::GetInstance(), nullptr);  // the remembered miss
    SceneManager::LoadScene("Full");
    rt().Step();
    ASSERT_NE(TestManager::GetInstance(), nullptr);
    EXPECT_EQ(TestManager::GetInstance()->tag, 3);

    // Within one scene too: a manager made (or switched on) after a miss is found.
    rt().LoadSceneImmediate("Bare");
    EXPECT_EQ(TestManager::GetInstance(), nullptr);
    GameObject* late = GameObject::Create("late");
    late->AddComponent<TestManager>()->tag = 4;
    ASSERT_NE(TestManager::GetInstance(), nullptr);
    EXPECT_EQ(TestManager::GetInstance()->tag, 4);
}

TEST_F(SingletonTest, DestroyedManagerIsNotReturned) {
    GameObject* g = GameObject::Create("mgr");
    g->AddComponent<TestManager>();
    ASSERT_EQ(TestManager::GetInstance(), g->GetComponent<TestManager>());
    GameObject::Destroy(g);
    // Completes the destruction, after which the cached pointer must no longer be handed out.
    rt().Step();
    EXPECT_EQ(TestManager::GetInstance(), nullptr);
    // The first call meets the dead cached manager and the second the miss it left; both must
    // answer null.
    EXPECT_EQ(TestManager::GetInstance(), nullptr);
}
