/*
 * Runs one play of a stage from its record to its result: it decodes the missions and spawn table,
 * keeps moves, score and stars, and shows them on the screen. Init must come before GameStart,
 * which resets neither the refusal nor the once-per-play result flags. Mission progress is held
 * twice: the counts in preMissions decide whether the stage is clear, while uiMissionCounts follow
 * as collected pieces land. After a win, leftover moves become bonus bombs, or a skip turns them
 * into score, and the clear result is given once.
 */
#include "_GamePlay/StageManager.h"

#include "_GamePlay/MissionItemRooting.h"
#include "_Module/DynamicObjectPool.h"

#include <algorithm>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/StageSeams.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/EnumNames.h"
#include "_Module/ServiceSeams.h"
#include "_Module/SoundManager.h"
#include "_Module/StageMapData.h"
#include "_Module/StageMapValidator.h"
#include "_Small Function/PlayerData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace game {

namespace {

// Takes a pointer to the member rather than the clip, so the clip is read only once a SoundManager
// is known to exist.
void PlaySound(engine::AudioClipPtr SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->*clip);
}

bool InSlots(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

}  // namespace

void StageManager::Awake() {
    // The probe looks the manager up at each call and captures nothing, so it answers false when
    // there is no manager instead of reaching into one that has gone.
    ServiceSeams::SetStageSkipProbe([] {
        const StageManager* stage = StageManager::GetInstance();
        return stage && stage->IsSkipOn;
    });
}

// ---------------------------------------------------------------- set-up

void StageManager::Init() {
    StageSeams::Current().SetRewardButtonReady();
    CollectAnimCount = 0;
    // An empty info until GameStart fills one: GetBlockInfo then gives a default piece and the
    // colour count is 0.
    stageInfo = std::make_shared<StageInfo>();
    // The kinds whose pieces fly to the mission display. CollectMission lowers the display count
    // of other kinds at once.
    collectIDs = {EID::NORMAL,       EID::GOLD,          EID::ACTINIARIA,  EID::BIG_SIDE,
                  EID::BIG_SIDE_COLOR, EID::CLAM,        EID::DROP_RELIC1, EID::DROP_RELIC2,
                  EID::DROP_RELIC3,  EID::GIFTBOX,       EID::GLASS_COLOR, EID::RELIC_IN_INVISIBLE_BOX,
                  EID::TABLET,       EID::TIMEBOMB_ICE,  EID::TIMEBOMB_LAVA, EID::TURN_BOX,
                  EID::DOUBLE};
    IsShowFiveCount = false;
    VictoryLogicShow = false;
    BonusBombSettingEnd = false;
    VictoryPopupShow = false;
    GameClear = false;
    if (TutorialController* tutorial = tutorialController.get()) tutorial->Init();
    isAnimOn = false;
    // A play starts with no stars and no continues, also when the editor replays in one scene.
    scoreLevel = 0;
    stageFailNumber = 0;
    refused_ = false;
    refusal_.clear();
    clearResultShown_ = false;
    autoTryRecorded_ = false;
    picturesMissed_.clear();
}

void StageManager::GameStart() {
    // A bonus stage has its own maps, clock and move handling, so nothing of the normal start
    // below applies to it.
    if (IsFeverOn) {
        BonusStart();
        return;
    }

    StageSeams& seams = StageSeams::Current();
    seams.LogEvent("Stage_" + std::to_string(StageNumber) + "_Start");
    IsSkipOn = false;
    IsSkipAble = true;
    CollectAnimCount = 0;
    ComboCount = 0;

    // The editor's board is kept under record number -1, whatever StageNumber says.
    const int recordNumber = isEditorMode ? -1 : StageNumber;
    const StageMapData* record = BoardDataSource::MapData(recordNumber);
    // Decoded into a separate object that replaces stageInfo only when no fault was found, so a
    // half-read record never reaches the board.
    auto decoded = std::make_shared<StageInfo>();
    std::string fault;
    if (!record) {
        const std::string* why = BoardDataSource::MapRefusal(recordNumber);
        fault = why ? *why : "no stage record";
    } else if (record->moveCount < 1 || record->moveCount > StageMapValidator::kMaxMoveCount) {
        fault = "move budget " + std::to_string(record->moveCount) + " is outside 1-" +
                std::to_string(StageMapValidator::kMaxMoveCount);
    } else {
        decoded->moveCount = record->moveCount;
        // Unusable entries are skipped one by one; the record is refused only if no spawn entry or
        // no mission is left.
        for (const auto v : record->basicBlocks) decoded->AddSpawnEntry(v);
        for (const auto v : record->missions) decoded->AddMissionEntry(v);
        if (decoded->basicBlocks.empty())
            fault = "no usable spawn entry";
        else if (decoded->missions.empty())
            fault = "no usable mission";
    }

    if (fault.empty()) {
        // Must come before StartCounters, which draws the score bar and needs the star thresholds
        // of this stage.
        SetStarScores(decoded->moveCount);
        stageInfo = decoded;
    } else {
        // Nothing of a broken record is used; the tables stay as they were.
        refused_ = true;
        refusal_ = fault;
        engine::Log::Error("Stage {} refused: {}", recordNumber, fault);
        if (!stageInfo) stageInfo = std::make_shared<StageInfo>();
    }
    // A refused stage gets its counters too, from the info left in place, so the screen and the
    // mission lists still agree with each other.
    StartCounters();
}

// A budget of 20 moves gives stars at 4000, 8000 and 12000 points and a full bar at 16000. The
// budget must be at least 1, or the reciprocal is not finite: GameStart refuses less and
// BonusStart raises it to 1.
void StageManager::SetStarScores(int moves) {
    star1Score = 200 * moves;
    star2Score = 400 * moves;
    star3Score = 600 * moves;
    maxScore = 800 * moves;
    maxScoreCache = 1.0f / static_cast<float>(maxScore);
}

void StageManager::StartCounters() {
    PreScore = 0;
    PreMoveCount = stageInfo->moveCount;
    // Copies the pointers, not the missions: lowering a count here lowers it in stageInfo as well.
    // The display counts below are separate numbers, free to lag behind.
    preMissions = stageInfo->missions;
    uiMissionCounts.clear();
    for (const auto& mission : preMissions) uiMissionCounts.push_back(mission->count);
    SetUI();
}

// ---------------------------------------------------------------- the bonus stage

int StageManager::BonusMapCount() {
    // Counts upward from map 1 until one is missing, so a gap in the numbering hides the maps
    // after it.
    int n = 0;
    while (BoardDataSource::BonusMapData(n + 1)) ++n;
    return n;
}

void StageManager::BonusStart() {
    bonusGold = 0;
    isBonusStageStop = true;  // held until the mission guide closes
    bonusPreTime = bonusMaxTime;
    isBonusStageStart = true;
    SetBonusUI();
    IsSkipAble = true;
    CollectAnimCount = 0;

    const int maps = BonusMapCount();
    // The upper bound is exclusive: with 5 maps the draw is from 1 to 5. Without maps the number
    // is 1, and the lookup below reports the failure.
    BonusStageNumber = maps > 0 ? engine::Random::Range(1, maps + 1) : 1;
    const StageMapData* record = BoardDataSource::BonusMapData(BonusStageNumber);
    if (!record) {
        engine::Log::Error("Bonus stage: no bonus map {} to play", BonusStageNumber);
        return;
    }
    auto decoded = std::make_shared<StageInfo>();
    decoded->moveCount = std::max(record->moveCount, 0);
    for (const auto v : record->basicBlocks) decoded->AddSpawnEntry(v);
    for (const auto v : record->missions) decoded->AddMissionEntry(v);
    // At least one move is assumed here, as a bonus map may carry no budget and the bar's scale
    // divides by the maximum score.
    SetStarScores(std::max(decoded->moveCount, 1));
    stageInfo = decoded;
    StartCounters();
}

void StageManager::SetBonusUI() {
    BonusGameUI* ui = bonusGameUI.get();
    if (!ui) return;
    ui->SetTimeCount(static_cast<int>(bonusPreTime));
    ui->SetGoldCount(bonusGold);
    ui->SetTimeBarFillAmount(bonusMaxTime > 0 ? bonusPreTime / bonusMaxTime : 0);
}

void StageManager::ShowBonusLevelEndPopup() {
    if (BonusGameUI* ui = bonusGameUI.get()) ui->ShowBonusEndPopup(bonusGold);
}

void StageManager::FixedUpdate() {
    // The clock runs only while a bonus screen exists and the stage is not held; each step redraws
    // the time, the gold and the bar.
    if (bonusPreTime > 0 && bonusGameUI && !isBonusStageStop) {
        bonusPreTime -= engine::Time::deltaTime();
        SetBonusUI();
    }
    // Tested apart from the countdown, so the end is still signalled on a step where the clock
    // does not run.
    if (isBonusStageStart && bonusPreTime <= 0) {
        isBonusStageStart = false;  // the end is signalled once
        ShowBonusLevelEndPopup();
    }
}

void StageManager::SetUI() {
    GameUI* ui = gameUI.get();
    if (!ui) return;
    const BlockManager* blocks = BlockManager::GetInstance();
    ui->SetStageNumber(StageNumber);
    ui->SetScore(PreScore);
    ui->SetMoveCount(PreMoveCount);
    for (std::size_t i = 0; i < preMissions.size(); ++i) {
        const MissionKind& mission = *preMissions[i];
        engine::SpritePtr sprite;
        // NORMAL missions differ by colour and take the picture of the piece itself; other kinds
        // have one mission picture each.
        if (blocks)
            sprite = mission.ID == EID::NORMAL ? blocks->GetBlockSprite(EID::NORMAL, mission.color, 1)
                                               : blocks->GetMissionSprite(mission.ID);
        ui->SetMissionImage(static_cast<int>(i), sprite);
    }
    // Shows the display counts, not the missions' own, so a number drops when its piece lands
    // rather than when it pops.
    for (std::size_t i = 0; i < uiMissionCounts.size(); ++i) ui->SetMissionCount(static_cast<int>(i), uiMissionCounts[i]);
    if (const PlayerData* player = PlayerData::GetInstance())
        ui->SetItemCount(player->ItemHammer(), player->ItemCross(), player->ItemBomb(), player->ItemColor());
    SetScoreUI();
}

void StageManager::Clear() {
    CollectAnimCount = 0;
    // Ends both the bonus bombing and the animation wait. Their ids are zeroed next, or later code
    // would take the ended routines for running ones.
    StopAllCoroutines();
    remainMoveCO_ = 0;
    waitForAnimEndCO = 0;
    stageInfo.reset();
    preMissions.clear();
    uiMissionCounts.clear();
    VictoryPopupShow = false;
    GameClear = false;
    if (GameUI* ui = gameUI.get()) ui->SetActiceFalse();
}

BlockInfo StageManager::GetBlockInfo() const {
    if (stageInfo)
        if (auto block = stageInfo->GetRandomBlock()) return *block;
    return BlockInfo();
}

int StageManager::GetBlockColorCount() const { return stageInfo ? stageInfo->GetColorCount() : 0; }

void StageManager::AnimOn(float t) {
    if (waitForAnimEndCO != 0) StopCoroutine(waitForAnimEndCO);
    waitForAnimEndCO = 0;
    const engine::RoutineId id = StartCoroutine(WaitForAnimEnd(t));
    // A lock shorter than this frame has already ended.
    if (IsRoutineRunning(id)) waitForAnimEndCO = id;
}

// Takes off the current frame before the first wait, so a time no longer than one frame ends
// inside StartCoroutine and the caller must not keep its id.
engine::Routine StageManager::WaitForAnimEnd(float t) {
    while (true) {
        t -= engine::Time::deltaTime();
        if (t <= 0) {
            isAnimOn = false;
            waitForAnimEndCO = 0;
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// ---------------------------------------------------------------- moves, score and stars

void StageManager::Move() {
    // The board refuses a swap with no moves left; the count never goes below 0.
    PreMoveCount = std::max(PreMoveCount - 1, 0);
    if (TileManager* board = TileManager::GetInstance()) board->SetDropRelicCount(board->GetDropRelicCount() + 1);
    SetUI();
}

void StageManager::AddPreMoveCount() {
    // Adds a move without touching the stage's own budget, so the star thresholds stay where they
    // were.
    ++PreMoveCount;
    if (GameUI* ui = gameUI.get()) ui->MoveStarOn();
    SetUI();
}

void StageManager::AddStartMoveCount() {
    if (GameUI* ui = gameUI.get()) ui->ShowAddMoveCountPopup(1);
}

void StageManager::AddScore(int score) {
    PreScore += score;
    SetScoreUI();
}

void StageManager::ShowScoreText(int score, Vector2Int cell, EColor color, float time) {
    StageSeams::Current().ShowScoreText(score, cell, color, time);
}

void StageManager::SetScoreUI() {
    GameUI* ui = gameUI.get();
    if (!ui) return;
    if (maxScore <= 0) {  // no move budget: no star can be earned
        ui->SetScoreBar(0);
        return;
    }
    // The score as a share of the maximum. The bar is not linear in it: each star range has its
    // own slope, and the clamps hold the bar between the marks at 0.4, 0.65 and 0.9.
    const float r = static_cast<float>(PreScore) * maxScoreCache;
    const auto clamp = [](float x, float lo, float hi) { return std::max(std::min(x, hi), lo); };
    float fill = 0;
    // Moves up one level at most per call, so a score that leaps over two thresholds needs a
    // second call for the second star. With 20 moves, 2000 points give r = 0.125 and a fill of
    // 0.3; 4000 points give r = 0.25, the first star and a fill of 0.4.
    switch (scoreLevel) {
        case 0:
            if (PreScore < star1Score) {
                fill = std::min(2.4f * r, 0.4f);
            } else {
                ui->StarOn(0);
                scoreLevel = 1;
                fill = clamp(1.6f * r, 0.4f, 0.65f);
            }
            break;
        case 1:
            if (PreScore < star2Score) {
                fill = clamp(1.6f * r, 0.4f, 0.65f);
            } else {
                ui->StarOn(1);
                scoreLevel = 2;
                fill = clamp(1.4f * r, 0.65f, 0.9f);
            }
            break;
        case 2:
            // The second star at 8000 of 16000 sets the bar to 1.4 * 0.5 = 0.7; from there it
            // climbs to 0.9 and waits for the third.
            if (PreScore < star3Score) {
                fill = clamp(1.4f * r, 0.65f, 0.9f);
            } else {
                ui->StarOn(2);
                scoreLevel = 3;
                fill = std::max(r, 0.9f);
            }
            break;
        default:
            fill = std::max(r, 0.9f);
            break;
    }
    ui->SetScoreBar(fill);
}

void StageManager::ComboEnd() {
    // The popup must get the count before it is reset for the next turn.
    if (GameUI* ui = gameUI.get()) ui->ShowComboPopup(ComboCount);
    ComboCount = 0;
}

void StageManager::ShowFiveCountPopup() {
    GameUI* ui = gameUI.get();
    if (ui) ui->ShowFiveCountAnim();
    // The animation above plays at every call, but the sound and the popup come once per play,
    // until Init lowers the flag, and not in the editor.
    if (IsShowFiveCount || isEditorMode) return;
    PlaySound(&SoundManager::ShowFiveCount);
    if (ui) ui->ShowFiveCountPopup();
    IsShowFiveCount = true;
}

// ---------------------------------------------------------------- missions

void StageManager::CollectMission(EID id, EColor color, engine::GameObject* startTransform, int value) {
    // Coin boxes pay gold and belong to no mission; the new total appears at the next redraw of
    // the bonus screen.
    if (id == EID::COIN_BOX) {
        bonusGold += kCoinBoxGold;
        return;
    }
    int slot = -1;
    // The first matching mission takes the piece. Colour is compared for NORMAL pieces only: any
    // colour of another kind counts toward its mission.
    for (std::size_t i = 0; i < preMissions.size(); ++i) {
        const MissionKind& m = *preMissions[i];
        if (m.ID == id && (id != EID::NORMAL || m.color == color)) {
            slot = static_cast<int>(i);
            break;
        }
    }
    if (slot >= 0) {
        MissionKind& mission = *preMissions[static_cast<std::size_t>(slot)];
        // A finished mission takes nothing more, so no piece flies for it and the display cannot
        // fall below 0.
        if (mission.count == 0) return;
        // The count that decides the clear drops now, ahead of the display. With 10 asked and 3
        // pieces in the air, this count is 7 while the screen shows 10.
        mission.count = std::max(mission.count - 1, 0);
    }
    if (isEditorMode) {
        // The editor has no flights, so the display follows at once.
        if (slot >= 0 && InSlots(slot, uiMissionCounts.size())) --uiMissionCounts[static_cast<std::size_t>(slot)];
        SetUI();
        return;
    }
    if (slot < 0) return;
    if (std::find(collectIDs.begin(), collectIDs.end(), id) != collectIDs.end()) {
        ShowCollectBlockAnim(id, color, value, slot, startTransform);
        return;
    }
    if (InSlots(slot, uiMissionCounts.size())) --uiMissionCounts[static_cast<std::size_t>(slot)];
    if (GameUI* ui = gameUI.get()) ui->ShowParticle_Mission(slot);
    SetUI();
}

StageManager::MissionFlight StageManager::FlightOf(EID id) {
    switch (id) {
        case EID::ACTINIARIA:
            return {2, 0.8f};
        case EID::DROP_RELIC1:
        case EID::DROP_RELIC2:
        case EID::DROP_RELIC3:
        case EID::RELIC_IN_INVISIBLE_BOX:
        case EID::TABLET:
            return {1, 0.8f};
        default:
            return {0, 1.5f};
    }
}

// Sends a pooled picture from the popped piece to its mission slot. The display count stays as it
// is while the picture flies and is lowered by CollectMovingMissionItem, which the fallback here
// calls directly.
void StageManager::ShowCollectBlockAnim(EID id, EColor color, int value, int index, engine::GameObject* startTransform) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* obj = pool ? pool->GetObjectForType("MissionItemRootingOb", true) : nullptr;
    MissionItemRooting* flight = obj ? obj->GetComponent<MissionItemRooting>() : nullptr;
    if (!flight) {
        // Nothing can fly: the piece lands at once, so the display still counts it.
        if (obj) pool->PoolObject(obj, false);
        CollectMovingMissionItem(index);
        SetUI();
        return;
    }
    const GameUI* ui = gameUI.get();
    const engine::GameObject* target = ui ? ui->GetMissionTransform(index) : nullptr;
    // Without a source object the flight begins where the pooled object stands; without a slot on
    // the screen it ends where it began.
    const engine::Vec2 start = startTransform ? startTransform->position().xy() : obj->position().xy();
    const engine::Vec2 end = target ? target->position().xy() : start;
    // Raised only past the fallback above, so a piece that cannot fly is not counted as being in
    // the air.
    ++CollectAnimCount;
    const MissionFlight kind = FlightOf(id);
    flight->StartAnim(MissionPicture(id, color, value), start, end, index, kind.kind, true, kind.time);
}

engine::SpritePtr StageManager::MissionPicture(EID id, EColor color, int value) const {
    // Pieces with a colour pick their picture by it; those without one use the value passed by the
    // caller.
    const int pick = color == EColor::NONE ? value : static_cast<int>(color);
    const MissionCollectContainer* pictures = missionCollectContainer.get();
    engine::SpritePtr sprite = pictures ? pictures->GetSpriteOrNull(id, pick) : nullptr;
    // Each kind and picture pair is warned about once per play, however many pieces are collected;
    // Init empties the list.
    if (!sprite && std::find(picturesMissed_.begin(), picturesMissed_.end(), std::pair{id, pick}) == picturesMissed_.end()) {
        picturesMissed_.emplace_back(id, pick);
        engine::Log::Warn("Stage {}: a collected {} (picture {}) flies unseen: {}", StageNumber,
                          EnumNames::NameOf(id).value_or("piece"), pick,
                          pictures ? "the flight pictures have none for it" : "the scene has no flight pictures");
    }
    return sprite;
}

void StageManager::CollectMovingMissionItem(int index) {
    // An index without a slot is ignored, which covers a landing after Clear has emptied the
    // counts.
    if (!InSlots(index, uiMissionCounts.size())) return;
    --uiMissionCounts[static_cast<std::size_t>(index)];
    if (GameUI* ui = gameUI.get()) ui->ShowParticle_Mission(index);
}

bool StageManager::IsStageClear() const {
    // A refused stage may have no missions, and all_of is true for an empty list, so without this
    // test it would count as won at once.
    if (refused_) return false;
    return std::all_of(preMissions.begin(), preMissions.end(), [](const auto& m) { return m->count == 0; });
}

bool StageManager::IsMissionBeing(EID id) const {
    return std::any_of(preMissions.begin(), preMissions.end(), [id](const auto& m) { return m->ID == id; });
}

// One finished mission of the kind is enough: with a red and a blue NORMAL mission, finishing red
// alone gives true.
bool StageManager::IsMissionClear(EID id) const {
    return std::any_of(preMissions.begin(), preMissions.end(),
                       [id](const auto& m) { return m->ID == id && m->count == 0; });
}

bool StageManager::IsMissionClearInPreMap() const {
    if (preMissions.empty()) return true;
    const BlockManager* blocks = BlockManager::GetInstance();
    TileManager* board = TileManager::GetInstance();
    const auto inView = [blocks](EID id) { return blocks ? blocks->GetCountToUseIDandPreview(id) : 0; };
    const auto cells = [board](ETileKind kind) { return board ? board->GetPreViewTile(static_cast<int>(kind)) : 0; };
    // Only the first mission decides whether the section in view is done. Kinds that are not
    // handled below do not hold the board back.
    const EID k = preMissions.front()->ID;
    switch (k) {
        case EID::GOLD:
        case EID::RELIC_IN_INVISIBLE_BOX:
        case EID::GLASS_COLOR:
        case EID::CLAM:
        case EID::TURN_BOX:
        case EID::DOUBLE:
            return inView(k) == 0;
        case EID::JAM:
            // Jam has to be spread, not removed: the section is done when the jam pieces in view
            // equal its start, end and normal cells together, for example 40 jams on 1 + 1 + 38
            // cells.
            return inView(EID::JAM) == cells(ETileKind::END) + cells(ETileKind::START) + cells(ETileKind::NORMAL);
        case EID::TABLET:
            return !board || !board->IsTabletInPreViewTile();
        case EID::DROP_RELIC1:
        case EID::DROP_RELIC2:
        case EID::DROP_RELIC3:
            // The check may slide the window toward the next section.
            return board && board->CheckRelicMultimap(k);
        case EID::BIG_SIDE:
            return !board || !board->IsBigObjInPreViewTile(EID::BIG_SIDE);
        default:
            return true;
    }
}

// ---------------------------------------------------------------- stage end

void StageManager::ShowVictoryPopup() {
    // Saved before the bonus bombs or a skip use up the remaining moves; ShowClearPopup passes
    // this number on later.
    ClearMoveCount = PreMoveCount;
    // A cascade may clear the stage before the tutorial's last chapter: the tutorial ends with
    // the play instead of lingering over the result (where it would take the back key).
    if (IsTutorialActive()) TutorialEnd();
    if (isEditorMode) {
        StageSeams::Current().EditorShowVictoryPopup();
        return;
    }
    if (GameUI* ui = gameUI.get()) {
        ui->GameClear();
        ui->ShowVictoryPopup();
    }
}

void StageManager::SetStageClearPopupSetting(engine::GameObject* banner) {
    GameUI* ui = gameUI.get();
    if (banner && ui) ui->SetStageClearPopupSetting(banner);
}

void StageManager::SetSkipText(bool value) {
    if (GameUI* ui = gameUI.get()) ui->SetSkipText(value);
}

void StageManager::ShowBonusBomb() {
    StopRemainMoveRoutine();  // one routine at a time, also when the loop re-enters the bombing
    const engine::RoutineId id = StartCoroutine(RemainMoveRoutine());
    // With no moves left the routine finishes inside StartCoroutine and has already zeroed the id;
    // storing it then would leave the id of an ended routine.
    if (IsRoutineRunning(id)) remainMoveCO_ = id;
}

void StageManager::StopRemainMoveRoutine() {
    if (remainMoveCO_ != 0) StopCoroutine(remainMoveCO_);
    remainMoveCO_ = 0;
}

// Spends one move per interval and sends a missile for each. With 3 moves left, missiles start at
// 0, 1 and 2 intervals, and the end is flagged at the third, after the last has had its interval.
engine::Routine StageManager::RemainMoveRoutine() {
    while (true) {
        // After a skip the remaining moves have been paid for already.
        if (PreMoveCount <= 0 || IsSkipOn) {
            BonusBombSettingEnd = true;
            remainMoveCO_ = 0;
            co_return;
        }
        --PreMoveCount;
        SetUI();
        GameUI* ui = gameUI.get();
        StageSeams::Current().CreateChangeBlockMissile(ui ? ui->GetMoveCountTransform() : nullptr);
        co_await engine::WaitForSeconds(kBonusBombInterval);
    }
}

void StageManager::SkipClearBomb() {
    if (!IsSkipAble) return;
    IsSkipAble = false;  // one skip per play
    // The bombing has to stop before the moves are scored, or a move could be both bombed and paid
    // for.
    StopRemainMoveRoutine();
    BonusBombSettingEnd = true;
    PreScore += PreMoveCount * kSkipScorePerMove;
    PreMoveCount = 0;  // every remaining move is now scored; none is left to bomb
    for (int i = 0; i < 4; ++i) SetScoreUI();  // one star per call
    // Seen by the bombing routine, which then ends at once, and by the probe installed in Awake.
    IsSkipOn = true;
    ShowClearPopup();
}

void StageManager::ShowClearPopup() {
    if (refused_) {
        engine::Log::Error("Stage {}: no clear result for a refused stage", StageNumber);
        return;
    }
    if (clearResultShown_) return;  // the result pays once per play
    clearResultShown_ = true;
    GameClear = true;

    StageSeams& seams = StageSeams::Current();
    if (PlayerData* player = PlayerData::GetInstance()) {
        // Only a stage beyond the player's level moves the level up; replaying an earlier one
        // leaves the record alone.
        if (player->PresentLevel() < StageNumber) {
            seams.TrackArrival(StageNumber);
            player->SetPresentLevel(StageNumber);
            seams.UpdateRecord();
        }
    }
    if (GameUI* ui = gameUI.get()) ui->ShowClearPopup(scoreLevel);
    seams.AutoTestClear(StageNumber, ClearMoveCount);
}

void StageManager::ShowFailPopup() {
    if (clearResultShown_) return;  // a cleared stage cannot fail
    if (isEditorMode) {
        StageSeams::Current().EditorShowFailPopup();
        return;
    }
    GameUI* ui = gameUI.get();
    if (!ui) return;
    if (refused_)
        ui->ShowMissionFail();  // nothing to continue: straight to the way out
    else
        ui->ShowFailPopup(stageFailNumber);
}

void StageManager::RecordAutoTry(bool cleared) {
    if (autoTryRecorded_) return;
    // The flag takes the answer of RecordTry, so a try that was not counted may be offered again,
    // while a counted one is not repeated. A failed try reports 0 moves left.
    autoTryRecorded_ = EditorAutoModeControll::RecordTry(StageNumber, cleared, cleared ? PreMoveCount : 0);
    // The editor's full run takes its next step after each counted try.
    if (autoTryRecorded_ && isEditorMode) StageSeams::Current().EditorTryRecorded();
}

void StageManager::GameOver() {
    if (clearResultShown_) return;
    // No arrangement of the board has a move: the automatic run counts the try as failed.
    RecordAutoTry(false);
    if (isEditorMode) {
        StageSeams::Current().EditorShowFailPopup();
        return;
    }
    if (GameUI* ui = gameUI.get()) ui->ShowMissionFail();
}

void StageManager::Continue() {
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->IsSwapAble = true;
    if (GameUI* ui = gameUI.get()) ui->ShowAddMoveCountPopup(0);
    PlaySound(&SoundManager::GetFiveCount);
    // Raised after the continue, so the next fail popup sees one more than this one did.
    ++stageFailNumber;
}

void StageManager::ContinueStage() {
    // This way needs the player's data; rewardContinue goes on without it.
    if (!PlayerData::GetInstance()) return;
    Continue();
}

void StageManager::rewardContinue() { Continue(); }

void StageManager::GiveUpStage() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PauseBGM();
}

// ---------------------------------------------------------------- boosters

int StageManager::ItemStock(int item) const {
    const PlayerData* player = PlayerData::GetInstance();
    if (!player) return 0;
    switch (static_cast<EUseItem>(item)) {
        case EUseItem::HAMMER:
            return player->ItemHammer();
        case EUseItem::CROSS:
            return player->ItemCross();
        case EUseItem::BOMB:
            return player->ItemBomb();
        case EUseItem::COLOR:
            return player->ItemColor();
        default:
            return 0;
    }
}

void StageManager::ClickItemButton(int item) {
    if (item < static_cast<int>(EUseItem::HAMMER) || item > static_cast<int>(EUseItem::COLOR)) {
        engine::Log::Warn("Booster button {} does not exist", item);
        return;
    }
    // No booster can be picked or dropped while a turn runs or an effect is playing, as the board
    // is still changing.
    if (isTurnDuring || AnimationManager::AnimCount > 0) return;
    GameUI* ui = gameUI.get();
    const auto pressed = static_cast<EUseItem>(item);
    // Pressing the chosen booster again puts it back.
    if (pressed == SelectItem) {
        CancelItem();
        if (ui) ui->CancelItem();
        SetUI();
        return;
    }
    if (SelectItem != EUseItem::NONE && ui) ui->CancelItem();
    // An empty stock opens the purchase instead of selecting. Test mode skips this, and so does a
    // scene without player data. The screen numbers the boosters one lower than EUseItem, hence
    // item - 1.
    if (PlayerData::GetInstance() && ItemStock(item) < 1 && !IsTestMode) {
        if (ui) ui->ClickBuyItem(item - 1);
        SetUI();
        return;
    }
    SelectItem = pressed;
    if (ui) {
        ui->ShowItemPopup(item - 1);
        ui->OnItemOutline(item - 1);
    }
    SetUI();
}

void StageManager::CancelItem() {
    SelectItem = EUseItem::NONE;
    if (GameUI* ui = gameUI.get()) ui->OffItemOutline();
}

// Closes the screen's side only: unlike CancelItem, it leaves SelectItem as it is.
void StageManager::CloseItemPopup() {
    if (GameUI* ui = gameUI.get()) ui->CancelItem();
}

void StageManager::ShowReward_PlayAdButton() {
    if (GameUI* ui = gameUI.get()) ui->ShowReward_PlayAdButton();
}

// ---------------------------------------------------------------- turn loop and board

void StageManager::SetShufflePopup() {
    // When a bonus screen exists it takes the message, and the normal screen is not asked.
    if (BonusGameUI* bonus = bonusGameUI.get()) {
        bonus->ShowShufflePopup();
        return;
    }
    if (GameUI* ui = gameUI.get()) ui->ShowShufflePopup();
}

void StageManager::TutorialStart() {
    TutorialController* tutorial = tutorialController.get();
    // Automatic play gets no tutorial, as it would wait for a player's hand.
    if (!tutorial || EditorAutoModeControll::_isAutoMode || !TutorialCheck()) return;
    tutorial->TutorialStart();
}

bool StageManager::TutorialCheck() const {
    const BoardDataSource* data = BoardDataSource::Current();
    // A tutorial number of -1 means the stage has none. Without a data source the answer is yes,
    // and the controller decides.
    return !data || data->GetTutorialNumber(StageNumber) != -1;
}

void StageManager::TutorialConditionClear(ETutorialCondition condition) {
    if (TutorialController* tutorial = tutorialController.get()) tutorial->ConditionClear(condition);
}

void StageManager::HideHand() {
    if (TutorialController* tutorial = tutorialController.get()) {
        tutorial->HideHand();
        tutorial->CloseHighlight();
    }
}

bool StageManager::IsTutorialActive() const {
    const TutorialController* tutorial = tutorialController.get();
    return tutorial && tutorial->IsActive();
}

void StageManager::TutorialEnd() {
    if (TutorialController* tutorial = tutorialController.get()) {
        tutorial->Exit();
        tutorial->EndTutorial();
    }
}

void StageManager::SetHandStatusExternal(bool value) {
    // An active tutorial implies a live controller, so the handle needs no second check.
    if (IsTutorialActive()) tutorialController.get()->SetHandStatusExternal(value);
}

bool StageManager::IsSwapAbleInTuto(Vector2Int cell, EDirection direction) const {
    const TutorialController* tutorial = tutorialController.get();
    // Without a controller every swap is allowed; with one, it alone decides.
    return !tutorial || tutorial->IsSwapAbleInTuto(cell, direction);
}

}  // namespace game
