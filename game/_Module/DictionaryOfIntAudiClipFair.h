#pragma once
// A number-to-clip table filled in the scene.

#include <map>

#include "engine/AudioClip.h"

namespace game {

class DictionaryOfIntAudiClipFair : public std::map<int, engine::AudioClipPtr> {
public:
    using std::map<int, engine::AudioClipPtr>::map;
};

}  // namespace game
