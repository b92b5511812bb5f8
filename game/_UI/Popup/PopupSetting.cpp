#include "_UI/Popup/PopupSetting.h"

#include "engine/GameObject.h"

namespace game {

void PopupSetting::OffPopupSetting() { engine::GameObject::Destroy(gameObject()); }

}  // namespace game
