/*
 * Turns a sound number into a clip of the current SoundManager and plays it. The table holds
 * pointers to members instead of clips, so it can be a compile-time constant and still yields
 * whatever clip the manager holds at the moment of the call. Animation events enter through
 * OnEvent, code through Play, and both resolve the number with ClipOf.
 */
#include "_GamePlay/AnimationListener.h"

#include <array>
#include <cstdlib>

namespace game {

namespace {
using Field = engine::AudioClipPtr SoundManager::*;
using S = SoundManager;
// Index = sound number; null = silent.
constexpr std::array<Field, AnimationListener::kLastSound + 1> kTable = {
    &S::DailyBonus,        &S::GetCoin,          &S::StarBoxComing,    &S::StarBoxClose,
    &S::StarBoxGetItem,    &S::Popup,            &S::PopupShop,        &S::ButtonPush,
    &S::MissionPopupOpen,  &S::MissionPopupClose, &S::BlockTouch,      &S::BlockSwap,
    &S::BlockDrop,         &S::BlockDestroy,     &S::BlockCreateItem,  &S::BombDirect,
    &S::BombX,             &S::BombCircle,       &S::BombCross,        &S::BombBigCross,
    &S::BombBigX,          &S::BombDoubleCircle, &S::BombRainbow,      &S::BombDoubleRainbow,
    &S::ComboMatch,        nullptr,              &S::Hint,             &S::GetStarInPlay,
    &S::UseHammer,         &S::UseShuffle,       &S::ClearFirework,    &S::ClearBravo,
    &S::ClearStar,         &S::ClearPopup,       &S::FailPopup,        &S::ShowFiveCount,
    &S::GetFiveCount,      &S::CollectRelic,     &S::CheckMissionClear, &S::Oak,
    &S::Box,               &S::Sand,             &S::Floor,            nullptr,
    &S::ColorCup,          &S::Bubble,           &S::Prison,           &S::Ice,
    &S::Lamp,              &S::Nelumbo,          &S::GiftBox,          &S::Band,
    &S::BigGoldBox,        &S::ChangeChameleon,  &S::ColorBox,         &S::Lava,
    &S::TimeBombNoTime,    &S::TimeBomb,         &S::SuperBomb,        &S::GoldMine,
    &S::Pick,              &S::BigEntrails,      &S::Gear,             &S::RelicDrop,
    &S::RouletteSpin,      &S::RouletteItem,     &S::IntroSFX,         &S::Lemon,
    &S::GiftBoxOpen,       &S::PlayButtonPush,   &S::StageButtonPush,  &S::RouletteClap,
    nullptr,               nullptr,              &S::Bravo,
};
}  // namespace

engine::AudioClipPtr SoundManager::*AnimationListener::ClipOf(int num) {
    // The upper bound is inclusive because the table has kLastSound + 1 entries.
    if (num < 0 || num > kLastSound) return nullptr;
    // The position is the number: 12 gives BlockDrop, 25 gives null. An entry inserted in the
    // middle would shift all the later sounds.
    return kTable[static_cast<std::size_t>(num)];
}

void AnimationListener::Play(int num) {
    Field field = ClipOf(num);
    SoundManager* sound = SoundManager::GetInstance();
    // The manager is tested before the field is read through it; the last test covers a clip that
    // was not assigned.
    if (!field || !sound || !(sound->*field)) return;
    sound->Play(sound->*field);
}

void AnimationListener::OnEvent(const std::string& event, const std::string& arg) {
    // atoi yields 0 for text without a leading number, so such an argument plays sound 0, not
    // silence.
    if (event == "Play") Play(std::atoi(arg.c_str()));
}

}  // namespace game
