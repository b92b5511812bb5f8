#pragma once
// The world map's star-chest meter. For now only its test-mode switch; the meter itself comes
// with the world map.

#include "_Module/Singleton.h"

namespace game {

class StarChestStatus : public Singleton<StarChestStatus> {
public:
    bool IsEditMode = false;  // test mode keeps the chest button usable

    void OnTestMode();
};

}  // namespace game
