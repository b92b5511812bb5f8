/*
 * Injects pointer and key events and checks what components and the Input queries see after a
 * frame. MakeBox places a collider with a given order and a Touch that logs its callbacks in the
 * order they come. Injected events take effect on the next Step, so each test steps before it
 * looks.
 */
#include "engine/Input.h"

#include <gtest/gtest.h>

#include "engine/Collider2D.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"

using namespace engine;

namespace {
struct Touch : Component {
    std::vector<std::string> log;
    void OnPointerDown() override { log.push_back("down"); }
    void OnPointerDrag() override { log.push_back("drag"); }
    void OnPointerUp() override { log.push_back("up"); }
};
class InputTest : public EngineTest {};

Touch* MakeBox(const char* name, Vec3 pos, int order) {
    GameObject* g = GameObject::Create(name);
    g->SetPosition(pos);
    g->AddComponent<Collider2D>()->order = order;
    return g->AddComponent<Touch>();
}
}  // namespace

TEST_F(InputTest, PressDragReleaseGoToTheTopmostColliderUnderThePointer) {
    Touch* low = MakeBox("low", {0, 0, 0}, 0);
    // The press at x = 0.2 goes to high for its order of 5, although low lies nearer to it.
    Touch* high = MakeBox("high", {0.3f, 0, 0}, 5);
    Touch* away = MakeBox("away", {10, 10, 0}, 0);
    Input::InjectPointerDown({0.2f, 0});
    rt().Step();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    Input::InjectPointerMove({3, 3});  // drags stay with the pressed collider
    rt().Step();
    Input::InjectPointerUp({3, 3});
    rt().Step();
    // One injected move yields two drags, so drags do not count moves.
    EXPECT_EQ(high->log, (std::vector<std::string>{"down", "drag", "drag", "up"}));
    EXPECT_TRUE(low->log.empty());
    EXPECT_TRUE(away->log.empty());
    EXPECT_FALSE(Input::GetMouseButton());
}

TEST_F(InputTest, BackKeyIsSeenForOneFrame) {
    Input::InjectBackKey();
    rt().Step();
    EXPECT_TRUE(Input::BackKeyDown());
    rt().Step();
    EXPECT_FALSE(Input::BackKeyDown());
}
