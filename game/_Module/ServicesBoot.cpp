/*
 * Builds the run's service components on one object kept across scene loads, then starts them in a
 * fixed order. Make only assembles, and Run continues into the start steps only when Make has just
 * built the object. Each step finds its service again through its own lookup rather than through
 * the object Make returned, so the boot scene can call the steps one at a time.
 */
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
#include "_PremiumTicket/PrimiumTicketSystem.h"
#include "_Small Function/PlayerData.h"
#include "engine/GameObject.h"

namespace game {

engine::GameObject* ServicesBoot::Make() {
    // One DataContainer stands for the whole set: if it is found, nothing is built, so a second
    // call cannot double the services.
    if (game::DataContainer::GetInstance()) return nullptr;
    engine::GameObject* services = engine::GameObject::Create("Services");
    services->AddComponent<game::DontDestroy>();
    engine::GameObject::DontDestroyOnLoad(services);
    services->AddComponent<game::PlayerData>();
    services->AddComponent<game::DataContainer>();
    // Adds several components, not one: the audio sources and the sound manager wired to them.
    game::SoundManager::BuildDefault(*services);
    services->AddComponent<game::LanguageManager>();
    services->AddComponent<game::PrimiumTicketSystem>();
    // Outside services, each over its local stand-in (no real network service is reached).
    services->AddComponent<game::FirebaseManager>();
    services->AddComponent<game::GpgsManager>();
    services->AddComponent<game::ADManager>();
    services->AddComponent<game::AdmobNativeManager>();
    return services;
}

void ServicesBoot::Run() {
    // Null means the services were already there, so a repeated Run does not load or start
    // anything again.
    if (!Make()) return;
    LoadPlayer();
    StartGameServices();
    LoadTables();
    ApplyLanguage();
    StartSeasonPass();
    StartRetention();
}

void ServicesBoot::LoadPlayer() {
    if (PlayerData* player = PlayerData::GetInstance()) player->LoadData();
}

void ServicesBoot::StartGameServices() {
    if (GpgsManager* services = GpgsManager::GetInstance()) services->InitGPGS();
}

void ServicesBoot::LoadTables() {
    if (DataContainer* data = DataContainer::GetInstance()) data->InitData();
}

void ServicesBoot::ApplyLanguage() {
    if (LanguageManager* language = LanguageManager::GetInstance()) language->Init();
}

void ServicesBoot::StartSeasonPass() {
    if (PrimiumTicketSystem* pass = PrimiumTicketSystem::GetInstance()) pass->Init();
}

void ServicesBoot::StartRetention() {
    WeeklyRetentionIndicator::SetStartDate();
    WeeklyRetentionIndicator::CheckToday();
}

}  // namespace game
