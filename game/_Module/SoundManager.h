#pragma once
// Plays the game's music and sound effects with the player's sound settings. Callers pick
// effects through the named clip fields below (the game's vocabulary of sounds) and skip
// the sound when there is no manager.

#include <vector>

#include "_Module/Singleton.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr float kVolume = 0.8f;

    // Silences the music on every frame while set (a scene setting).
    bool IsAdsTime = false;
    engine::Handle<engine::AudioSource> BGMSource;
    // Music by id: 0 world map and lobby, 1 a stage, 2 a stage in fever mode.
    std::vector<engine::AudioClipPtr> sceneBGM;
    std::vector<engine::Handle<engine::AudioSource>> SFXSource;
    std::vector<engine::AudioClipPtr> soundClip;

    engine::AudioClipPtr IntroSFX;
    engine::AudioClipPtr DailyBonus;
    engine::AudioClipPtr GetCoin;
    engine::AudioClipPtr StarBoxComing;
    engine::AudioClipPtr StarBoxClose;
    engine::AudioClipPtr StarBoxGetItem;
    engine::AudioClipPtr Popup;
    engine::AudioClipPtr PopupShop;
    engine::AudioClipPtr ButtonPush;
    engine::AudioClipPtr PlayButtonPush;
    engine::AudioClipPtr StageButtonPush;
    engine::AudioClipPtr MissionPopupOpen;
    engine::AudioClipPtr MissionPopupClose;
    engine::AudioClipPtr BlockTouch;
    engine::AudioClipPtr BlockSwap;
    engine::AudioClipPtr BlockDrop;
    engine::AudioClipPtr BlockDestroy;
    engine::AudioClipPtr BlockCreateItem;
    engine::AudioClipPtr BombDirect;
    engine::AudioClipPtr BombX;
    engine::AudioClipPtr BombCircle;
    engine::AudioClipPtr BombCross;
    engine::AudioClipPtr BombBigCross;
    engine::AudioClipPtr BombBigX;
    engine::AudioClipPtr BombDoubleCircle;
    engine::AudioClipPtr BombRainbow;
    engine::AudioClipPtr BombDoubleRainbow;
    engine::AudioClipPtr ComboMatch;
    engine::AudioClipPtr Combo_Nice;
    engine::AudioClipPtr Combo_Perfect;
    engine::AudioClipPtr Combo_Fantastic;
    engine::AudioClipPtr Hint;
    engine::AudioClipPtr GetStarInPlay;
    engine::AudioClipPtr UseHammer;
    engine::AudioClipPtr UseShuffle;
    engine::AudioClipPtr ClearFirework;
    engine::AudioClipPtr RemainMoveFireworkShoot;
    engine::AudioClipPtr ClearBravo;
    engine::AudioClipPtr ClearStar;
    engine::AudioClipPtr ClearPopup;
    engine::AudioClipPtr FailPopup;
    engine::AudioClipPtr ShowFiveCount;
    engine::AudioClipPtr GetFiveCount;
    engine::AudioClipPtr CollectRelic;
    engine::AudioClipPtr CheckMissionClear;
    engine::AudioClipPtr Oak;
    engine::AudioClipPtr Box;
    engine::AudioClipPtr Sand;
    engine::AudioClipPtr Floor;
    engine::AudioClipPtr ColorCup;
    engine::AudioClipPtr Bubble;
    engine::AudioClipPtr Prison;
    engine::AudioClipPtr Ice;
    engine::AudioClipPtr Lamp;
    engine::AudioClipPtr Nelumbo;
    engine::AudioClipPtr GiftBox;
    engine::AudioClipPtr Band;
    engine::AudioClipPtr BigGoldBox;
    engine::AudioClipPtr ChangeChameleon;
    engine::AudioClipPtr ColorBox;
    engine::AudioClipPtr Lava;
    engine::AudioClipPtr TimeBombNoTime;
    engine::AudioClipPtr TimeBomb;
    engine::AudioClipPtr SuperBomb;
    engine::AudioClipPtr GoldMine;
    engine::AudioClipPtr Pick;
    engine::AudioClipPtr BigEntrails;
    engine::AudioClipPtr Gear;
    engine::AudioClipPtr WaterWave;
    engine::AudioClipPtr RelicDrop;
    engine::AudioClipPtr RouletteSpin;
    engine::AudioClipPtr RouletteItem;
    engine::AudioClipPtr RouletteClap;
    engine::AudioClipPtr Lemon;
    engine::AudioClipPtr clamOpen;
    engine::AudioClipPtr clamBroken;
    engine::AudioClipPtr poolHit;
    engine::AudioClipPtr MetalDestroy;
    engine::AudioClipPtr TurnSwitch;
    engine::AudioClipPtr TurnDestroy;
    engine::AudioClipPtr GearActive;
    engine::AudioClipPtr GearPush;
    engine::AudioClipPtr GiftBoxOpen;
    engine::AudioClipPtr CashBlockSelect;
    engine::AudioClipPtr RailActive;
    engine::AudioClipPtr CameraFalsh;
    engine::AudioClipPtr DuckPond;
    engine::AudioClipPtr Jam;
    engine::AudioClipPtr LavaCreate;
    engine::AudioClipPtr BandageCreate;
    engine::AudioClipPtr Bravo;
    engine::AudioClipPtr ShowStar;
    engine::AudioClipPtr RouletteBravo;
    engine::AudioClipPtr savingCoin;
    engine::AudioClipPtr SeasonPass_UnlockOpen;
    engine::AudioClipPtr SeasonPass_GetItem;
    engine::AudioClipPtr SeasonPass_NewItemOpen;

    // Once on an effect channel: the first idle channel, else layered on the first one.
    void Play(const engine::AudioClipPtr& audioClip);
    void Play(int id);
    void PlayBGM(int id);
    void PauseBGM();
    void ResumeRGM();

    void Update() override;

    struct NamedClip {
        const char* name;
        engine::AudioClipPtr SoundManager::*field;
    };
    // Every named clip field, in declaration order.
    static const std::vector<NamedClip>& NamedClips();

    // The scene's sound object: a music channel, `effectChannels` effect channels, every named
    // clip synthesised under its own name and the three music pieces.
    static SoundManager* BuildDefault(engine::GameObject& host, int effectChannels = 4);
};

}  // namespace game
