#pragma once
// One registered rewarded unit of the mediation back-end.

#include <string>

namespace game {

class MaxRewardAdClass {
public:
    explicit MaxRewardAdClass(std::string key) : AdKey(std::move(key)) {}
    std::string AdKey;
    // An advertisement has loaded; off again only when the player clicks one.
    bool IsLoad = false;
};

}  // namespace game
