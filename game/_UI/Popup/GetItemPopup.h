#pragma once
// The short toast after a booster buy in a shop: the success text or the not-enough-gold
// text, gone 1 s after it appears. It sits outside the back key's reach.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace game {

class GetItemPopup : public engine::Component {
public:
    static constexpr const char* kTemplate = "Popup_GetItem";
    static constexpr float kLifetime = 1.0f;

    engine::Handle<engine::GameObject> suceess;
    engine::Handle<engine::GameObject> fail;

    static void Register();

    void SetPopup(bool isOk);
    void Start() override;

private:
    engine::Routine RemoveLater();
};

}  // namespace game
