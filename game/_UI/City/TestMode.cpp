/*
 * Runs on Start and checks the two handles separately, so either may be empty.
 */
#include "_UI/City/TestMode.h"

#include "_UI/City/StarChestStatus.h"

namespace game {

void TestMode::Start() {
    if (StarChestStatus* chest = starChest.get()) chest->OnTestMode();
    if (engine::GameObject* button = editStageButton.get()) button->SetActive(true);
}

}  // namespace game
