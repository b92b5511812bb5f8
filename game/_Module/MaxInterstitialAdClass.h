#pragma once
// One registered interstitial unit of the mediation back-end.

#include <string>

namespace game {

class MaxInterstitialAdClass {
public:
    explicit MaxInterstitialAdClass(std::string key) : AdKey(std::move(key)) {}
    std::string AdKey;
    // An advertisement has loaded; off again only when the player clicks one.
    bool IsLoad = false;
};

}  // namespace game
