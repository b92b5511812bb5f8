/*
 * Each engine callback tests its own flag in UpdateTimming and, when it is set, runs the same
 * UpdateSafeArea. That method hands the fitting to overrider components: the canvas ones under
 * this object, or the camera ones found through the runtime. Awake takes the main canvas before it
 * updates, because UpdateSafeArea reads that canvas's sorting order.
 */
#include "SafeAreaController/Core/SafeAreaController.h"

#include <vector>

#include "SafeAreaController/Core/CameraPropertyOverrider.h"
#include "SafeAreaController/Core/CanvasPropertyOverrider.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace game {

void SafeAreaController::Awake() {
    _mainCanvas = gameObject()->GetComponent<engine::Canvas>();
    if (When(AreaUpdateTiming::OnCreated)) UpdateSafeArea();
}

void SafeAreaController::OnEnable() {
    if (When(AreaUpdateTiming::OnEnabled)) UpdateSafeArea();
}

void SafeAreaController::Start() {
    if (When(AreaUpdateTiming::OnFirstFrame)) UpdateSafeArea();
}

void SafeAreaController::Update() {
    if (When(AreaUpdateTiming::EveryFrame)) UpdateSafeArea();
}

void SafeAreaController::FixedUpdate() {
    if (When(AreaUpdateTiming::EveryFixedStep)) UpdateSafeArea();
}

void SafeAreaController::UpdateSafeArea() {
    if (ControlType == SafeAreaMethodType::CanvasBased) {
        // Read once before the loop, so every overrider gets the same base; without a main canvas
        // the base is 0.
        const int root = _mainCanvas ? _mainCanvas->sortingOrder : 0;
        std::vector<CanvasPropertyOverrider*> canvases;
        gameObject()->GetComponentsInChildren(canvases);
        for (CanvasPropertyOverrider* c : canvases) c->UpdateCanvasProperty(root);
    } else {
        for (CameraPropertyOverrider* c : engine::Runtime::Get().FindObjectsOfType<CameraPropertyOverrider>())
            c->UpdateCameraProperty();
    }
}

}  // namespace game
