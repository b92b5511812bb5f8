/*
 * Routes effects to a small pool of audio sources and music to one looping source. BuildDefault
 * creates those sources, fills the named clip fields through the NamedClips table and loads the
 * music list; the play methods then work on what it wired. Volume is not set when a sound starts:
 * Update rewrites it on the sources from the player's settings, so a changed setting reaches
 * sounds already playing. Sources are held by handle and checked before use, so a missing one is
 * passed over.
 */
#include "_Module/SoundManager.h"

#include <algorithm>

#include "_Small Function/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

// Pairs each clip's name with a pointer to its member, which lets BuildDefault fill the fields in
// a loop. A new clip field needs a row here too, or BuildDefault leaves it empty and Play ignores
// it. The table is built on the first call and shared afterwards.
const std::vector<SoundManager::NamedClip>& SoundManager::NamedClips() {
    static const std::vector<NamedClip> table = {
        {"IntroSFX", &SoundManager::IntroSFX},
        {"DailyBonus", &SoundManager::DailyBonus},
        {"GetCoin", &SoundManager::GetCoin},
        {"StarBoxComing", &SoundManager::StarBoxComing},
        {"StarBoxClose", &SoundManager::StarBoxClose},
        {"StarBoxGetItem", &SoundManager::StarBoxGetItem},
        {"Popup", &SoundManager::Popup},
        {"PopupShop", &SoundManager::PopupShop},
        {"ButtonPush", &SoundManager::ButtonPush},
        {"PlayButtonPush", &SoundManager::PlayButtonPush},
        {"StageButtonPush", &SoundManager::StageButtonPush},
        {"MissionPopupOpen", &SoundManager::MissionPopupOpen},
        {"MissionPopupClose", &SoundManager::MissionPopupClose},
        {"BlockTouch", &SoundManager::BlockTouch},
        {"BlockSwap", &SoundManager::BlockSwap},
        {"BlockDrop", &SoundManager::BlockDrop},
        {"BlockDestroy", &SoundManager::BlockDestroy},
        {"BlockCreateItem", &SoundManager::BlockCreateItem},
        {"BombDirect", &SoundManager::BombDirect},
        {"BombX", &SoundManager::BombX},
        {"BombCircle", &SoundManager::BombCircle},
        {"BombCross", &SoundManager::BombCross},
        {"BombBigCross", &SoundManager::BombBigCross},
        {"BombBigX", &SoundManager::BombBigX},
        {"BombDoubleCircle", &SoundManager::BombDoubleCircle},
        {"BombRainbow", &SoundManager::BombRainbow},
        {"BombDoubleRainbow", &SoundManager::BombDoubleRainbow},
        {"ComboMatch", &SoundManager::ComboMatch},
        {"Combo_Nice", &SoundManager::Combo_Nice},
        {"Combo_Perfect", &SoundManager::Combo_Perfect},
        {"Combo_Fantastic", &SoundManager::Combo_Fantastic},
        {"Hint", &SoundManager::Hint},
        {"GetStarInPlay", &SoundManager::GetStarInPlay},
        {"UseHammer", &SoundManager::UseHammer},
        {"UseShuffle", &SoundManager::UseShuffle},
        {"ClearFirework", &SoundManager::ClearFirework},
        {"RemainMoveFireworkShoot", &SoundManager::RemainMoveFireworkShoot},
        {"ClearBravo", &SoundManager::ClearBravo},
        {"ClearStar", &SoundManager::ClearStar},
        {"ClearPopup", &SoundManager::ClearPopup},
        {"FailPopup", &SoundManager::FailPopup},
        {"ShowFiveCount", &SoundManager::ShowFiveCount},
        {"GetFiveCount", &SoundManager::GetFiveCount},
        {"CollectRelic", &SoundManager::CollectRelic},
        {"CheckMissionClear", &SoundManager::CheckMissionClear},
        {"Oak", &SoundManager::Oak},
        {"Box", &SoundManager::Box},
        {"Sand", &SoundManager::Sand},
        {"Floor", &SoundManager::Floor},
        {"ColorCup", &SoundManager::ColorCup},
        {"Bubble", &SoundManager::Bubble},
        {"Prison", &SoundManager::Prison},
        {"Ice", &SoundManager::Ice},
        {"Lamp", &SoundManager::Lamp},
        {"Nelumbo", &SoundManager::Nelumbo},
        {"GiftBox", &SoundManager::GiftBox},
        {"Band", &SoundManager::Band},
        {"BigGoldBox", &SoundManager::BigGoldBox},
        {"ChangeChameleon", &SoundManager::ChangeChameleon},
        {"ColorBox", &SoundManager::ColorBox},
        {"Lava", &SoundManager::Lava},
        {"TimeBombNoTime", &SoundManager::TimeBombNoTime},
        {"TimeBomb", &SoundManager::TimeBomb},
        {"SuperBomb", &SoundManager::SuperBomb},
        {"GoldMine", &SoundManager::GoldMine},
        {"Pick", &SoundManager::Pick},
        {"BigEntrails", &SoundManager::BigEntrails},
        {"Gear", &SoundManager::Gear},
        {"WaterWave", &SoundManager::WaterWave},
        {"RelicDrop", &SoundManager::RelicDrop},
        {"RouletteSpin", &SoundManager::RouletteSpin},
        {"RouletteItem", &SoundManager::RouletteItem},
        {"RouletteClap", &SoundManager::RouletteClap},
        {"Lemon", &SoundManager::Lemon},
        {"clamOpen", &SoundManager::clamOpen},
        {"clamBroken", &SoundManager::clamBroken},
        {"poolHit", &SoundManager::poolHit},
        {"MetalDestroy", &SoundManager::MetalDestroy},
        {"TurnSwitch", &SoundManager::TurnSwitch},
        {"TurnDestroy", &SoundManager::TurnDestroy},
        {"GearActive", &SoundManager::GearActive},
        {"GearPush", &SoundManager::GearPush},
        {"GiftBoxOpen", &SoundManager::GiftBoxOpen},
        {"CashBlockSelect", &SoundManager::CashBlockSelect},
        {"RailActive", &SoundManager::RailActive},
        {"CameraFalsh", &SoundManager::CameraFalsh},
        {"DuckPond", &SoundManager::DuckPond},
        {"Jam", &SoundManager::Jam},
        {"LavaCreate", &SoundManager::LavaCreate},
        {"BandageCreate", &SoundManager::BandageCreate},
        {"Bravo", &SoundManager::Bravo},
        {"ShowStar", &SoundManager::ShowStar},
        {"RouletteBravo", &SoundManager::RouletteBravo},
        {"savingCoin", &SoundManager::savingCoin},
        {"SeasonPass_UnlockOpen", &SoundManager::SeasonPass_UnlockOpen},
        {"SeasonPass_GetItem", &SoundManager::SeasonPass_GetItem},
        {"SeasonPass_NewItemOpen", &SoundManager::SeasonPass_NewItemOpen},
    };
    return table;
}

// Switching a sound setting off sets the volume to zero without stopping the source, so music goes
// on silently and is heard again from wherever it has got to once the setting is back on.
void SoundManager::Update() {
    // Without player data the volumes stay as they were.
    if (const PlayerData* player = PlayerData::GetInstance()) {
        if (auto* bgm = BGMSource.get()) bgm->SetVolume(player->IsPlayBGM() ? kVolume : 0.0f);
        for (auto& h : SFXSource)
            if (auto* sfx = h.get()) sfx->SetVolume(player->IsPlaySFX() ? kVolume : 0.0f);
    }
    // Must come after the player's setting: the other way round, the line above would put 0.8 back
    // over the zero. Once the flag is cleared, the next Update with player data restores the
    // volume.
    if (IsAdsTime)
        if (auto* bgm = BGMSource.get()) bgm->SetVolume(0.0f);
}

// With four channels and the first two busy, the clip goes to the third. With all four busy it
// goes to the first, on top of what is sounding there, so an effect is not dropped for lack of an
// idle channel.
void SoundManager::Play(const engine::AudioClipPtr& audioClip) {
    if (!audioClip) return;
    // Remembers the first live channel, which need not be entry 0 when that handle is empty.
    engine::AudioSource* first = nullptr;
    for (auto& h : SFXSource) {
        engine::AudioSource* channel = h.get();
        if (!channel) continue;
        if (!first) first = channel;
        if (!channel->isPlaying()) {
            channel->PlayOneShot(audioClip);
            return;
        }
    }
    // Still null when there is no live channel at all; the sound is then skipped.
    if (first) first->PlayOneShot(audioClip);  // every channel busy: layer on the first
}

// Numbers index soundClip, a list separate from the named fields. A number outside it is ignored,
// and an empty slot is caught by the other overload.
void SoundManager::Play(int id) {
    if (id < 0 || id >= static_cast<int>(soundClip.size())) return;
    Play(soundClip[static_cast<size_t>(id)]);
}

void SoundManager::PlayBGM(int id) {
    // A bad id leaves the current music playing, since the stop comes later.
    if (id < 0 || id >= static_cast<int>(sceneBGM.size())) {
        engine::Log::Info("this");
        return;
    }
    engine::AudioSource* bgm = BGMSource.get();
    if (!bgm) return;
    // Stops even when the requested piece is the one already playing, so asking for the same id
    // twice starts it again.
    bgm->Stop();
    // An empty entry leaves the music stopped, and the source keeps its former clip, which
    // ResumeRGM would then start.
    if (const engine::AudioClipPtr& piece = sceneBGM[static_cast<size_t>(id)]) {
        bgm->clip = piece;
        bgm->Play();
    }
}

void SoundManager::PauseBGM() {
    if (auto* bgm = BGMSource.get()) bgm->Pause();
}

void SoundManager::ResumeRGM() {
    engine::AudioSource* bgm = BGMSource.get();
    // Leaves music that is already playing alone, so a resume without a pause does not disturb it.
    if (!bgm || bgm->isPlaying()) return;
    bgm->Play();
}

// Expects a host without a sound manager, as it adds a new one and new sources on each call.
SoundManager* SoundManager::BuildDefault(engine::GameObject& host, int effectChannels) {
    auto* bgm = host.AddComponent<engine::AudioSource>();
    bgm->loop = true;
    auto* manager = host.AddComponent<SoundManager>();
    manager->BGMSource = bgm;
    // Zero or a negative count still gives one channel, because Play needs at least one to fall
    // back on.
    for (int i = 0; i < std::max(1, effectChannels); ++i)
        manager->SFXSource.emplace_back(host.AddComponent<engine::AudioSource>());
    // Writes through the member pointer: the row named "Popup" fills manager->Popup with an effect
    // made from that same name.
    for (const NamedClip& c : NamedClips()) manager->*(c.field) = engine::AudioClip::Effect(c.name);
    // The order is the id PlayBGM takes, so 1 selects "BGM_Stage"; reordering the list changes
    // what callers hear.
    manager->sceneBGM = {engine::AudioClip::Music("BGM_WorldMap"), engine::AudioClip::Music("BGM_Stage"),
                         engine::AudioClip::Music("BGM_Fever")};
    return manager;
}

}  // namespace game
