/*
 * Checks an outline made of eight child copies of a text, each shifted a fraction of a pixel in
 * its own direction. The fixture sets up a screen, a main camera and a text with its outline; the
 * tests step frames and compare the copies with the text. They cover the following of content,
 * alpha and place, the wait for a camera, and removal through Dead.
 */
#include "_Module/TextOutline.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/Camera.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

using namespace engine;
using namespace game;

namespace {
// Runs code in the Update and LateUpdate of the frame, after the outline's own turn.
struct Probe : Component {
    std::function<void()> onUpdate, onLate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLate) onLate();
    }
};

class TextOutlineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();  // 1080 x 1920: 10 world units over 1920 pixels
        // The camera goes by its well-known name, by which a test below finds it again to switch
        // it off.
        GameObject* cam = GameObject::Create(Camera::kMainName);
        cam->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        holder = GameObject::Create("TimeBombText");
        holder->SetPosition({1, 2, 0});
        text = holder->AddComponent<TextMesh>();
        text->text = "5";
        text->color = {1, 1, 1, 0.5f};
        text->sortingLayerName = "Block";
        text->fontSize = 40;
        outline = holder->AddComponent<TextOutline>();
    }
    void TearDown() override {
        Screen::Reset();
        EngineTest::TearDown();
    }
    GameObject* holder = nullptr;
    TextMesh* text = nullptr;
    TextOutline* outline = nullptr;
};
}  // namespace

TEST_F(TextOutlineTest, EightCopiesFollowTheTextContentAlphaAndPlace) {
    rt().Step();
    ASSERT_EQ(holder->childCount(), 8);
    const float unit = 10.0f / 1920.0f;  // world units per pixel
    for (int i = 0; i < 8; ++i) {
        GameObject* c = holder->GetChild(i);
        EXPECT_EQ(c->name(), "outline");
        EXPECT_EQ(c->localScale(), Vec3::One());
        auto* t = c->GetComponent<TextMesh>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text, "5");
        EXPECT_EQ(t->fontSize, 40);
        // The text's alpha of 0.5 gives 0.25 here and an alpha of 1 gives 1 further down, which
        // fits squaring and not halving.
        EXPECT_EQ(t->color, (Color{0, 0, 0, 0.25f}));
        EXPECT_EQ(t->sortingLayerName, "Block");
        // 401 becomes 411 below once correctionValue is 10, so the correction is added to the
        // order.
        EXPECT_EQ(t->sortingOrder, 401);
        const Vec3 off = TextOutline::Offset(i);
        // One step is 0.2 pixel, about 0.00104 world units, so a tolerance of 1e-5 is tight enough
        // to notice a missing offset.
        EXPECT_NEAR(c->position().x, 1 + off.x * 0.2f * unit, 1e-5f) << i;
        EXPECT_NEAR(c->position().y, 2 + off.y * 0.2f * unit, 1e-5f) << i;
        EXPECT_NEAR(c->position().z, 0, 1e-5f);
    }
    EXPECT_EQ(TextOutline::Offset(3), (Vec3{1, -1, 0}));
    // An index beyond the eight copies is accepted and still gives a direction.
    EXPECT_EQ(TextOutline::Offset(15), (Vec3{-1, 1, 0}));

    text->text = "4";
    text->color.a = 1;
    holder->SetPosition({-3, 0, 0});
    outline->resolutionDependant = true;  // 1920 > 1024: the step doubles
    outline->correctionValue = 10;
    rt().Step();
    auto* right = holder->GetChild(2);
    EXPECT_EQ(right->GetComponent<TextMesh>()->text, "4");
    EXPECT_EQ(right->GetComponent<TextMesh>()->color, (Color{0, 0, 0, 1}));
    EXPECT_EQ(right->GetComponent<TextMesh>()->sortingOrder, 411);
    // The x offset of copy 2 is 1, so the doubled step shows in full: 2 * 0.2 = 0.4 pixel.
    EXPECT_NEAR(right->position().x, -3 + 0.4f * unit, 1e-5f);
}

TEST_F(TextOutlineTest, WithoutAMainCameraTheCopiesWait) {
    Runtime::Get().Find(Camera::kMainName)->SetActive(false);
    rt().Step();
    ASSERT_EQ(holder->childCount(), 8);
    // The copies are created, but the "5" of the text has not reached them.
    EXPECT_EQ(holder->GetChild(0)->GetComponent<TextMesh>()->text, "");
}

TEST_F(TextOutlineTest, AfterDeadNothingRemainsEvenLaterInTheSameFrame) {
    rt().Step();
    auto* probe = GameObject::Create("probe")->AddComponent<Probe>();
    rt().Step();  // the probe starts
    TextMesh* copy = holder->GetChild(0)->GetComponent<TextMesh>();
    // The raw pointer is read only within the frame that calls Dead; the handle shows after that
    // frame that the copy is gone.
    Handle<TextMesh> copyHandle(copy);
    bool checked = false;
    probe->onUpdate = [&] {
        outline->Dead();
        EXPECT_TRUE(outline->isDead);
        text->text = "3";  // an outline still alive would copy this in LateUpdate
    };
    probe->onLate = [&] {
        // Proves that the callback ran, since its expectations would otherwise be skipped
        // unnoticed.
        checked = true;
        EXPECT_EQ(holder->FindChild("outline"), nullptr);
        EXPECT_EQ(holder->GetComponent<TextOutline>(), nullptr);
        EXPECT_EQ(copy->text, "5");
    };
    rt().Step();
    EXPECT_TRUE(checked);
    EXPECT_EQ(holder->childCount(), 0);
    EXPECT_FALSE(copyHandle);
    EXPECT_EQ(holder->GetComponent<TextOutline>(), nullptr);
    EXPECT_EQ(text->text, "3");  // the text itself stays
}
