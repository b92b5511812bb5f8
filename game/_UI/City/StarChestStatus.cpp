#include "_UI/City/StarChestStatus.h"

namespace game {

void StarChestStatus::OnTestMode() { IsEditMode = true; }

}  // namespace game
