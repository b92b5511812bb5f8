#pragma once
// The stage being played: its number, spawn and mission table, moves, score and stars, the
// flags through which the turn loop walks from victory to the result, and the hub the board
// reports to (new pieces, collected pieces, score). The display (GameUI) only shows what this
// pushes into it; popups are reached through the display.
//
// Parts of the game that are not wired in yet are reached through StageSeams. Mission pieces
// that fly to the display are counted in CollectAnimCount until their flight (MissionItemRooting)
// lands them.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "_GamePlay/BlockInfo.h"
#include "_GamePlay/BonusGameUI.h"
#include "_GamePlay/GameUI.h"
#include "_GamePlay/MissionCollectContainer.h"
#include "_GamePlay/MissionKind.h"
#include "_GamePlay/StageInfo.h"
#include "_GamePlay/_Tutorial/TutorialController.h"
#include "_Module/EDirection.h"
#include "_Module/ETutorialCondition.h"
#include "_Module/EUseItem.h"
#include "_Module/ServiceSeams.h"
#include "_Module/Singleton.h"
#include "_Module/Vector2Int.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class StageManager : public Singleton<StageManager> {
public:
    static constexpr int kMissileScore = 1500;      // a remaining move turned into a line bomb
    static constexpr int kSkipScorePerMove = 2000;  // a remaining move when the bombing is skipped
    static constexpr float kBonusBombInterval = 0.1f;
    static constexpr int kCoinBoxGold = 10;

    // --- process-wide: carried across scenes (ProcessWide::Reset returns them to their start)
    // The chosen stage; the value itself is kept beside the services, which read it too.
    static inline int& StageNumber = ServiceSeams::StageNumber;
    static inline int CollectAnimCount = 0;  // mission pieces still flying to the display
    static inline bool IsFeverOn = false;    // the scene plays the timed bonus stage
    static inline bool isAnimOn = false;     // a timed input lock is running

    // --- per scene
    int PreScore = 0;
    int PreMoveCount = 0;
    EUseItem SelectItem = EUseItem::NONE;
    int ComboCount = 0;
    bool VictoryLogicShow = false;
    bool BonusBombSettingEnd = false;
    bool VictoryPopupShow = false;
    bool GameClear = false;
    bool IsShowFiveCount = false;
    bool IsSkipOn = false;
    bool IsSkipAble = false;
    int BonusStageNumber = 1;
    bool IsTestMode = false;  // boosters may be armed without stock
    engine::Handle<GameUI> gameUI;
    engine::Handle<MissionCollectContainer> missionCollectContainer;
    std::vector<std::shared_ptr<MissionKind>> preMissions;  // the same objects as stageInfo's
    std::vector<EID> collectIDs;                            // kinds that fly to the display
    std::vector<int> uiMissionCounts;                       // what the display shows per slot
    std::shared_ptr<StageInfo> stageInfo;
    bool isEditorMode = false;
    int maxScore = 0;
    float maxScoreCache = 0;
    int star1Score = 0;
    int star2Score = 0;
    int star3Score = 0;
    int stageFailNumber = 0;  // continues taken in this play
    int scoreLevel = 0;       // stars reached, 0-3
    int ClearMoveCount = 0;
    bool isBonusStageStart = false;
    float bonusMaxTime = 60;
    float bonusPreTime = 0;
    int bonusGold = 0;
    bool isBonusStageStop = false;  // the clock is held (mission guide or pause popup open)
    engine::Handle<BonusGameUI> bonusGameUI;
    engine::Handle<TutorialController> tutorialController;  // the practice tutorial, when the scene has one
    engine::RoutineId waitForAnimEndCO = 0;
    bool isTurnDuring = false;  // a swap or booster is being carried out

    void Awake() override;
    void FixedUpdate() override;  // the bonus clock

    // --- set-up
    void Init();       // per-play reset
    void GameStart();  // reads the stage record and starts the play
    void SetUI();
    // --- the timed bonus stage (IsFeverOn)
    void BonusStart();
    void SetBonusUI();
    void ShowBonusLevelEndPopup();
    // The bonus maps served, counted from B1 up to the first one missing.
    static int BonusMapCount();
    void Clear();      // before a new editor test play
    // A stage without a playable record is refused: it never counts as cleared, and nothing
    // else is played in its place. The reason names the file and the field at fault.
    bool IsStageRefused() const { return refused_; }
    const std::string& RefusalReason() const { return refusal_; }
    // A new piece from the spawn table; a plain NORMAL piece when no table is loaded.
    BlockInfo GetBlockInfo() const;
    int GetBlockColorCount() const;
    std::vector<std::shared_ptr<MissionKind>>& GetMissions() { return preMissions; }
    // Counts t seconds down by frame time, then clears isAnimOn.
    void AnimOn(float t);

    // --- moves, score and stars
    void Move();
    void AddPreMoveCount();
    void AddStartMoveCount();
    void AddScore(int score);
    void ShowScoreText(int score, Vector2Int cell, EColor color, float time);
    void SetScoreUI();
    void ComboEnd();
    void ShowFiveCountPopup();

    // --- missions
    void CollectMission(EID id, EColor color, engine::GameObject* startTransform, int value);
    void CollectMovingMissionItem(int index);
    void ShowCollectBlockAnim(EID id, EColor color, int value, int index, engine::GameObject* startTransform);
    bool IsStageClear() const;
    bool IsMissionBeing(EID id) const;
    bool IsMissionClear(EID id) const;
    bool IsMissionClearInPreMap() const;

    // How a collected piece flies: kind 0 ordinary, 1 relics and tablets, 2 sea anemones.
    struct MissionFlight {
        int kind = 0;
        float time = 0;
    };
    static MissionFlight FlightOf(EID id);
    // The picture of a flying piece: by colour, or by `value` for colourless pieces. A piece
    // without one still flies (unseen); each such kind and value is logged once.
    engine::SpritePtr MissionPicture(EID id, EColor color, int value) const;

    // --- stage end
    void ShowVictoryPopup();
    void SetStageClearPopupSetting(engine::GameObject* banner);
    void SetSkipText(bool value);
    void ShowBonusBomb();
    void SkipClearBomb();
    void ShowClearPopup();  // once per play
    void ShowFailPopup();
    void GameOver();
    // The automatic run counts this play's try once: a clear with the moves left, or a fail.
    void RecordAutoTry(bool cleared);
    void ContinueStage();
    void rewardContinue();
    void GiveUpStage();

    // --- boosters
    void ClickItemButton(int item);
    void CancelItem();
    void CloseItemPopup();
    void ShowReward_PlayAdButton();
    void BoosterCheck() {}

    // --- what the turn loop and the board ask besides
    void SetShufflePopup();
    // --- the practice tutorial (each does nothing without a linked controller)
    // Starts this stage's tutorial when it has one; never in the automatic run, whose player
    // must not wait for a guided swap.
    void TutorialStart();
    // The stage has a tutorial (also when no data container exists).
    bool TutorialCheck() const;
    void TutorialConditionClear(ETutorialCondition condition);
    void HideHand();
    bool IsTutorialActive() const;
    void TutorialEnd();
    void SetHandStatusExternal(bool value);
    bool IsSwapAbleInTuto(Vector2Int cell, EDirection direction) const;

private:
    engine::Routine WaitForAnimEnd(float t);
    engine::Routine RemainMoveRoutine();
    void StopRemainMoveRoutine();
    void Continue();
    int ItemStock(int item) const;
    // The star thresholds and the score bar's top for a budget of `moves`.
    void SetStarScores(int moves);
    // The play starts from the stage's tables: no score, its moves and missions, shown.
    void StartCounters();

    engine::RoutineId remainMoveCO_ = 0;
    bool refused_ = false;
    std::string refusal_;
    bool clearResultShown_ = false;
    bool autoTryRecorded_ = false;  // this play's try is counted by the automatic run
    mutable std::vector<std::pair<EID, int>> picturesMissed_;  // logged already
};

}  // namespace game
