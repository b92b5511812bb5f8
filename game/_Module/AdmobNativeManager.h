#pragma once
// Loads native advertisements (headline, body text, icon and images laid out by the game's own
// native-ad view) and hands them to the placements. All three placements share one record:
// one load in flight at most, and whichever placement asks shows the latest advertisement.
// A failed load keeps the earlier advertisement.

#include <map>
#include <memory>

#include "_Module/EUnifiedNativeKind.h"
#include "_Module/NativeAdClass.h"
#include "_Module/Singleton.h"

namespace game {

class AdmobNativeManager : public Singleton<AdmobNativeManager> {
public:
    std::map<EUnifiedNativeKind, std::shared_ptr<NativeAdClass>> nativeAdList;

    void Start() override;

    void RequestNativeAd(EUnifiedNativeKind kind);
    // The placement's latest advertisement; null before the first load or when unregistered.
    std::shared_ptr<const engine::NativeAd> GetNativeAd(EUnifiedNativeKind kind) const;
    bool IsNativeLoaded(EUnifiedNativeKind kind) const;
};

}  // namespace game
