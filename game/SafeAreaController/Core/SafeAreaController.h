#pragma once
// Fits canvases (its own and those below it) or every camera into the screen's safe area,
// at the moments chosen in UpdateTimming.

#include "SafeAreaController/Attribute/EnumMask.h"
#include "SafeAreaController/Core/AreaUpdateTiming.h"
#include "SafeAreaController/Core/SafeAreaMethodType.h"
#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class SafeAreaController : public engine::Component {
public:
    SafeAreaMethodType ControlType = SafeAreaMethodType::CanvasBased;
    EnumMask<AreaUpdateTiming> UpdateTimming = AreaUpdateTiming::OnCreated;
    engine::Handle<engine::Canvas> _mainCanvas;

    void UpdateSafeArea();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool When(AreaUpdateTiming flag) const { return HasFlag(UpdateTimming, flag); }
};

}  // namespace game
