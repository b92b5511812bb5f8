#pragma once
// Plays clips from its own number-to-clip table through the sound manager.

#include "_Module/DictionaryOfIntAudiClipFair.h"
#include "engine/Component.h"

namespace game {

class SoundStorage : public engine::Component {
public:
    DictionaryOfIntAudiClipFair sounds;

    // Nothing when the key is not in the table or there is no sound manager.
    void PlaySound(int key);
};

}  // namespace game
