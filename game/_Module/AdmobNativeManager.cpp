/*
 * Loads native advertisements into a record shared by the placements and answers what that record
 * holds. Start registers the record before initialising the library, because the ready callback
 * requests through the list. Load answers write to the record, which the getters then read without
 * starting a load.
 */
#include "_Module/AdmobNativeManager.h"

#include "07. Settings/StaticGameSettings.h"
#include "_Module/AdBase.h"
#include "engine/Handle.h"
#include "engine/Log.h"

namespace game {

void AdmobNativeManager::Start() {
    engine::Log::Info("네이티브 매니저 INIT");
    auto shared = std::make_shared<NativeAdClass>(StaticGameSettings::AOSNativeKey());
    nativeAdList[EUnifiedNativeKind::EXIT] = shared;
    nativeAdList[EUnifiedNativeKind::CLEAR] = shared;
    nativeAdList[EUnifiedNativeKind::CONTINUE] = shared;
    engine::Handle<AdmobNativeManager> self(this);
    engine::NativeAds::Initialize([self] {
        AdmobNativeManager* manager = self.get();
        if (!manager) return;
        // The first request marks the shared record as busy, so the other two return at once
        // unless its answer has already come.
        for (const auto kind : {EUnifiedNativeKind::CLEAR, EUnifiedNativeKind::CONTINUE,
                                EUnifiedNativeKind::EXIT})
            manager->RequestNativeAd(kind);
    });
}

void AdmobNativeManager::RequestNativeAd(EUnifiedNativeKind kind) {
    const auto it = nativeAdList.find(kind);
    if (it == nativeAdList.end() || !it->second->IsRequestEnd) return;
    // The record, not the manager, is what the answer updates; it lives as long as a callback.
    std::shared_ptr<NativeAdClass> record = it->second;
    // Lowered before Load, because an answer given during the call would otherwise be overwritten
    // and block later requests.
    record->IsRequestEnd = false;
    engine::NativeAds::Load(
        record->AdKey,
        [record, kind](std::shared_ptr<const engine::NativeAd> ad) {
            engine::Log::Info("{}네이티브 {} 광고 로드 완료", AdBase::kTag, ToName(kind));
            record->NativeAd = std::move(ad);
            record->IsLoad = true;
            record->IsRequestEnd = true;
        },
        [record, kind](const std::string&) {
            engine::Log::Info("{}네이티브 {} 광고 로드 실패", AdBase::kTag, ToName(kind));
            // Only the request flag changes on failure, so another request can be made; nothing
            // retries here.
            record->IsRequestEnd = true;
        });
}

std::shared_ptr<const engine::NativeAd> AdmobNativeManager::GetNativeAd(EUnifiedNativeKind kind) const {
    const auto it = nativeAdList.find(kind);
    return it == nativeAdList.end() ? nullptr : it->second->NativeAd;
}

bool AdmobNativeManager::IsNativeLoaded(EUnifiedNativeKind kind) const {
    const auto it = nativeAdList.find(kind);
    if (it == nativeAdList.end()) {
        engine::Log::Info("{}네이티브 {}키값이 존재하지 않음.", AdBase::kTag, ToName(kind));
        return false;
    }
    engine::Log::Info("{}네이티브 {} 광고 로드 여부 : {}", AdBase::kTag, ToName(kind),
                      it->second->IsLoad ? "True" : "False");
    // IsLoad is not lowered by a new request, so it stays true while the next advertisement is
    // loading.
    return it->second->IsLoad;
}

}  // namespace game
