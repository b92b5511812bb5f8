#pragma once
// One registered banner unit of the mediation back-end.

#include <string>

namespace game {

class MaxBannerAdClass {
public:
    explicit MaxBannerAdClass(std::string key) : AdKey(std::move(key)) {}
    std::string AdKey;
    // An advertisement has loaded; off again only when the player clicks one.
    bool IsLoad = false;
};

}  // namespace game
