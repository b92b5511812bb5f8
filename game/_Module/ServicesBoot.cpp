#include "_Module/ServicesBoot.h"

#include "_Module/ADManager.h"
#include "_Module/AdmobNativeManager.h"
#include "_Module/DataContainer.h"
#include "_Module/DontDestroy.h"
#include "_Module/FirebaseManager.h"
#include "_Module/GpgsManager.h"
#include "_Module/LanguageManager.h"
#include "_Module/SoundManager.h"
#include "_Module/WeeklyRetentionIndicator.h"
#include "_Small Function/PlayerData.h"
#include "engine/GameObject.h"

namespace game {

void ServicesBoot::Run() {
    if (game::DataContainer::GetInstance()) return;
    engine::GameObject* services = engine::GameObject::Create("Services");
    services->AddComponent<game::DontDestroy>();
    engine::GameObject::DontDestroyOnLoad(services);
    auto* player = services->AddComponent<game::PlayerData>();
    player->LoadData();
    auto* data = services->AddComponent<game::DataContainer>();
    data->InitData();
    game::SoundManager::BuildDefault(*services);
    auto* language = services->AddComponent<game::LanguageManager>();
    language->Init();
    // Outside services, each over its local stand-in (no real network service is reached).
    services->AddComponent<game::FirebaseManager>();
    game::WeeklyRetentionIndicator::SetStartDate();
    game::WeeklyRetentionIndicator::CheckToday();
    services->AddComponent<game::GpgsManager>()->InitGPGS();
    services->AddComponent<game::ADManager>();
    services->AddComponent<game::AdmobNativeManager>();
}

}  // namespace game
