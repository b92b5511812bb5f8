/*
 * Checks how the controller spreads the safe area to the overriders, in canvas mode and in camera
 * mode, and at which moments it does so. The canvas tests share a small object tree built in one
 * construction block, so that the timing is already set when the controller wakes. They detect an
 * update by writing a marker anchor and looking whether it was replaced. The camera test builds
 * its own objects and compares the resulting view rectangles.
 */
#include "SafeAreaController/Core/SafeAreaController.h"

#include <gtest/gtest.h>

#include "SafeAreaController/Core/CameraPropertyOverrider.h"
#include "SafeAreaController/Core/CanvasPropertyOverrider.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "game/SafeAreaController/Core/SafeAreaFixture.h"

using namespace engine;
using namespace game;

namespace {
// Differs from the default anchor of 0 and from the safe anchor of 0.04, so a value that is still
// 0.5 means nobody wrote it.
constexpr Vec2 kUntouched{0.5f, 0.5f};

struct Rig {
    SafeAreaController* controller = nullptr;
    Canvas* rootCanvas = nullptr;
    Canvas* child = nullptr;
    Canvas* hidden = nullptr;
};
}  // namespace

class SafeAreaControllerTest : public SafeAreaTest {
protected:
    Rig Make(AreaUpdateTiming timing) {
        Rig r;
        Build([&] {
            GameObject* root = GameObject::Create("UI");
            r.rootCanvas = root->AddComponent<Canvas>();
            r.rootCanvas->sortingOrder = 20;
            // The root has an overrider too, but its anchors must stay at their defaults; only its
            // sorting order is written.
            root->AddComponent<CanvasPropertyOverrider>()->isSafeCanvas = false;
            r.controller = root->AddComponent<SafeAreaController>();
            r.controller->UpdateTimming = timing;
            GameObject* panel = GameObject::Create("Panel", root);
            r.child = panel->AddComponent<Canvas>();
            panel->AddComponent<CanvasPropertyOverrider>()->additionalSortingOrder = 2;
            GameObject* off = GameObject::Create("Off", root);
            r.hidden = off->AddComponent<Canvas>();
            off->AddComponent<CanvasPropertyOverrider>();
            off->SetActive(false);
            MarkUntouched(r);  // before the objects wake
        });
        return r;
    }
    static void MarkUntouched(Rig& r) {
        r.child->anchorMin = kUntouched;
        r.hidden->anchorMin = kUntouched;
    }
    // Looks at the child alone; the hidden canvas has to keep the marker under any timing.
    static bool Applied(const Rig& r) { return !(r.child->anchorMin == kUntouched); }

};

TEST_F(SafeAreaControllerTest, CanvasBasedFitsActiveCanvasesBelowWithTheRootOrder) {
    Rig r = Make(AreaUpdateTiming::OnCreated);  // the default timing
    EXPECT_EQ(SafeAreaController().UpdateTimming, AreaUpdateTiming::OnCreated);
    EXPECT_FLOAT_EQ(r.child->anchorMin.y, 0.04f);
    EXPECT_FLOAT_EQ(r.child->anchorMax.y, 0.96f);
    // Root order 20 plus the panel's additional 2.
    EXPECT_EQ(r.child->sortingOrder, 22);
    EXPECT_EQ(r.rootCanvas->sortingOrder, 20);  // its own overrider: order kept, not a safe canvas
    EXPECT_FLOAT_EQ(r.rootCanvas->anchorMin.y, 0);
    EXPECT_EQ(r.controller->_mainCanvas.get(), r.rootCanvas);
    EXPECT_EQ(r.hidden->anchorMin, kUntouched);  // inactive: left alone
    EXPECT_EQ(r.hidden->sortingOrder, 0);
}

TEST_F(SafeAreaControllerTest, TimingFlagsChooseWhenTheAreaIsApplied) {
    struct Case {
        AreaUpdateTiming timing;
        bool created, firstFrame, laterFrames, reEnabled;
    };
    // The columns are the moments checked below, in order. Flags can be combined: the first row
    // applies at creation and again on each frame, but not on enabling.
    const Case cases[] = {
        {AreaUpdateTiming::OnCreated | AreaUpdateTiming::EveryFrame, true, true, true, false},
        {AreaUpdateTiming::OnReciveMessage, false, false, false, false},
        {AreaUpdateTiming::OnCreated, true, false, false, false},
        {AreaUpdateTiming::OnEnabled, true, false, false, true},  // enabled right after creation
        {AreaUpdateTiming::OnFirstFrame, false, true, false, false},
        {AreaUpdateTiming::EveryFixedStep, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.timing));
        // Each case needs a new runtime, or the controllers of earlier cases would still be
        // running. The frame settings come after the reset and before the objects are made.
        Runtime::Reset();
        rt().SetFrameDelta(1.0f / 64);
        rt().SetFixedDelta(1.0f / 64);  // one fixed step per frame
        Rig r = Make(c.timing);
        EXPECT_EQ(Applied(r), c.created) << "created";
        // The marker is put back before each check, so that an update from an earlier moment
        // cannot count for the next one.
        MarkUntouched(r);
        rt().Step();
        EXPECT_EQ(Applied(r), c.firstFrame) << "first frame";
        for (int f = 0; f < 3; ++f) {
            MarkUntouched(r);
            rt().Step();
            // The step above was frame 1, so this loop reports frames 2 to 4.
            EXPECT_EQ(Applied(r), c.laterFrames) << "frame " << f + 2;
        }
        MarkUntouched(r);
        // No frame runs between switching off and on and the check, so only an update made by the
        // enabling itself is seen. That is why the timings that work per frame expect false here.
        r.controller->gameObject()->SetActive(false);
        r.controller->gameObject()->SetActive(true);
        EXPECT_EQ(Applied(r), c.reEnabled) << "enabled again";
    }
}

TEST_F(SafeAreaControllerTest, CameraBasedFitsEveryActiveCamera) {
    Camera* a = nullptr;
    Camera* b = nullptr;
    Camera* off = nullptr;
    Build([&] {
        GameObject* ga = GameObject::Create(Camera::kMainName);
        a = ga->AddComponent<Camera>();
        ga->AddComponent<CameraPropertyOverrider>();
        GameObject* gb = GameObject::Create("UI Camera");
        b = gb->AddComponent<Camera>();
        // Starts from a quarter of the screen, so that the full rectangle expected below proves
        // the overrider wrote it.
        b->rect = {0.5f, 0.5f, 0.5f, 0.5f};
        auto* ob = gb->AddComponent<CameraPropertyOverrider>();
        ob->isSafeAreaCamera = false;  // full screen
        GameObject* goff = GameObject::Create("Off Camera");
        off = goff->AddComponent<Camera>();
        goff->AddComponent<CameraPropertyOverrider>();
        goff->SetActive(false);
        GameObject* host = GameObject::Create("SafeArea");
        auto* ctl = host->AddComponent<SafeAreaController>();
        ctl->ControlType = SafeAreaMethodType::CameraBased;
    });
    // The rectangle holds a start and a size, not two corners: it begins at 96 / 2400 = 0.04 and
    // is 2208 / 2400 = 0.92 high.
    EXPECT_EQ(a->rect, (Rect{0, 0.04f, 1, 0.92f}));
    EXPECT_EQ(b->rect, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(off->rect, (Rect{0, 0, 1, 1}));  // untouched default
}
