/*
 * Looks a number up in its own table and leaves the choice of channel to the sound manager.
 */
#include "_Module/SoundStorage.h"

#include "_Module/SoundManager.h"

namespace game {

void SoundStorage::PlaySound(int key) {
    auto it = sounds.find(key);
    if (it == sounds.end()) return;
    if (SoundManager* manager = SoundManager::GetInstance()) manager->Play(it->second);
}

}  // namespace game
