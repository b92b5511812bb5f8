#pragma once
// The one native-ad record shared by every placement.

#include <memory>
#include <string>

#include "engine/NativeAds.h"

namespace game {

class NativeAdClass {
public:
    explicit NativeAdClass(std::string key) : AdKey(std::move(key)) {}
    std::string AdKey;
    std::shared_ptr<const engine::NativeAd> NativeAd;
    bool IsRequestEnd = true;  // no load in flight
    bool IsLoad = false;       // an advertisement has loaded (never off again)
};

}  // namespace game
