#include "_Module/DataContainer.h"

#include <spdlog/fmt/fmt.h>

#include <string>

#include "07. Settings/StaticGameSettings.h"
#include "_Module/EnumNames.h"
#include "_Module/ObstacleDataList.h"
#include "_Module/ResourceLoader.h"
#include "_Module/ServiceSeams.h"
#include "_Module/StageMapCodec.h"
#include "_Module/TutoDataList.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

namespace {

constexpr const char* kBaseRecord = "MapData/Base_Mapdata";
constexpr const char* kBlockData = "BlockData";
constexpr const char* kTutorialTable = "PracticeTutorialData";
constexpr int kBonusRecords = 5;

// A stage record file: the record, or null when there is no such file (refusal empty) or the
// file was refused (refusal says why, naming the file and the field).
std::shared_ptr<const StageMapData> LoadStageRecord(const std::string& path, std::string& refusal) {
    refusal.clear();
    const auto text = engine::Assets::ReadText(path);
    if (!text) return nullptr;
    auto record = StageMapData::Load(*text, path + ".json");
    if (!record) {
        refusal = std::move(record.error);
        return nullptr;
    }
    return std::make_shared<const StageMapData>(std::move(*record.value));
}

std::shared_ptr<const StageMapData> LoadStageRecord(const std::string& path) {
    std::string refusal;
    return LoadStageRecord(path, refusal);
}

BlockProperty ToProperty(const ObstacleData& row, EDepth depth) {
    BlockProperty p;
    p.depth = depth;
    p.moveProperty.Drop = row.drop;
    p.moveProperty.Swap = row.swap;
    p.moveProperty.AnotherDrop = row.AnotherDrop;
    p.moveProperty.AnotherSwap = row.AnotherSwap;
    p.popProperty.ColorPop = row.colorPop;
    p.popProperty.BombPop = row.bombPop;
    p.popProperty.SidePop = row.sidePop;
    p.popProperty.SideColorPop = row.sideColorPop;
    p.popProperty.SideBombPop = row.sideBombPop;
    p.popProperty.Break = row.isBreak;
    p.popProperty.AntiBomb = row.AntiBomb;
    p.popProperty.AnotherPop = row.AnotherPop;
    return p;
}

}  // namespace

DataContainer::DataContainer()
    : _editMapdata(std::make_shared<const StageMapData>()),
      _baseMapdata(std::make_shared<const StageMapData>()) {}

DataContainer::~DataContainer() {
    if (BoardDataSource::Current() == this) BoardDataSource::SetCurrent(nullptr);
}

void DataContainer::InitData() {
    // Stages without a file stand on the base record: they are looked up again and so get the
    // record read now, as stages not looked up yet do.
    std::erase_if(_mapData, [this](const auto& entry) { return entry.second == _baseMapdata; });
    _baseMapdata = LoadStageRecord(kBaseRecord, _baseRefusal);
    // The test record is a separate object with the same content (a copy reads as a second
    // parse would).
    _editMapdata = _baseMapdata ? std::make_shared<const StageMapData>(*_baseMapdata) : nullptr;
    if (!_baseMapdata)
        engine::Log::Error("Base stage record \"{}\" is missing or refused: stages without a "
                           "file of their own cannot be played",
                           kBaseRecord);
    LoadObstacleData();
    LoadMapData(ServiceSeams::StageNumber);
    LoadTutoData();
    _bonusPending = true;  // read at their first use: few plays are bonus stages
    _missionID.clear();  // built again at its next use
    _initialized = true;
    BoardDataSource::SetCurrent(this);
}

void DataContainer::LoadMapData(int stageNum) const {
    // -1 is the editor's test record; no stage file may shadow it (nor any other negative).
    if (stageNum < 0) return;
    if (_mapData.contains(stageNum) || _refusedMapData.contains(stageNum)) return;
    std::string refusal;
    auto record = LoadStageRecord(fmt::format("MapData/{:04d}", stageNum), refusal);
    // A refused file is not a missing one: its stage gets no record at all rather than the
    // base board, so nobody plays the base board and takes its result for this stage's.
    if (!refusal.empty())
        _refusedMapData.emplace(stageNum, std::move(refusal));
    else
        _mapData.emplace(stageNum, record ? std::move(record) : _baseMapdata);
}

void DataContainer::LoadOnLookup(int stageNum) const {
    if (_initialized && stageNum >= 1 && stageNum <= StaticGameSettings::TotalStage)
        LoadMapData(stageNum);
}

void DataContainer::LoadObstacleData() {
    const auto text = engine::Assets::ReadText(kBlockData);
    if (!text) {
        engine::Log::Error("Block data table \"{}\" is missing: no kind has block data", kBlockData);
        return;
    }
    const auto table = ObstacleDataList::Load(*text, kBlockData);
    if (!table) return;  // refusal already logged

    const auto& rows = table.value->obstacleDatas;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const auto id = EnumNames::FromName<EID>(row.id);
        const auto depth = EnumNames::FromName<EDepth>(row.depth);
        if (!id || !depth) {
            engine::Log::Warn("{}: row {} skipped: {} \"{}\" names no {} member", kBlockData, i,
                              !id ? "id" : "depth", !id ? row.id : row.depth,
                              !id ? "EID" : "EDepth");
            continue;
        }
        _obstacleData.try_emplace(*id, ToProperty(row, *depth));  // the first row of a kind wins
    }
}

void DataContainer::LoadTutoData() {
    const auto text = engine::Assets::ReadText(kTutorialTable);
    if (!text) {
        engine::Log::Error("Tutorial table \"{}\" is missing: no stage has a practice tutorial",
                           kTutorialTable);
        return;
    }
    const auto table = TutoDataList::Load(*text, kTutorialTable);
    if (!table) return;  // refusal already logged
    for (const auto& entry : table.value->tutoDatas) _tutoData.try_emplace(entry.stage, entry);

    for (const auto& [stage, entry] : _tutoData) {
        if (_pracTutoData.contains(entry.id)) continue;
        auto steps =
            ResourceLoader::LoadResource<PracticeTutorialDataList>(
                fmt::format("PTutoData/TUTO{:04d}", entry.id));
        if (steps) _pracTutoData.emplace(entry.id, std::move(*steps));
    }
}

void DataContainer::LoadBonusMapsOnUse() const {
    if (!_bonusPending) return;
    _bonusPending = false;
    for (int k = 1; k <= kBonusRecords; ++k) LoadBonusMapData(k);
    if (!_bonusMapData.empty() &&
        _bonusMapData.rbegin()->first != static_cast<int>(_bonusMapData.size()))
        engine::Log::Warn("Bonus records are not numbered 1 to {} without gaps: the random bonus "
                          "draw can pick a number that has no record",
                          _bonusMapData.size());
}

void DataContainer::LoadBonusMapData(int number) const {
    if (_bonusMapData.contains(number)) return;
    if (auto record = LoadStageRecord(fmt::format("BonusMapData/B{}", number)))
        _bonusMapData.emplace(number, std::move(record));
}

void DataContainer::SaveMissionID() const {
    const int total = StaticGameSettings::TotalStage;
    _missionID.assign(static_cast<std::size_t>(total) + 1, 0);
    for (int n = 1; n <= total; ++n) _missionID[static_cast<std::size_t>(n) - 1] = FirstMissionKind(n);
}

int DataContainer::FirstMissionKind(int stageNum) const {
    const auto kindOf = [](std::int32_t entry) {
        return entry == StageMapCodec::kEndMarker ? -1
                                                  : static_cast<int>(StageMapCodec::DecodeKindEntry(entry).kind);
    };
    if (const auto it = _mapData.find(stageNum); it != _mapData.end()) {
        const StageMapData* record = it->second.get();
        return record && !record->missions.empty() ? kindOf(record->missions.front()) : -1;
    }
    // Not read yet, or refused: a look at the file's first mission, without parsing it all.
    const auto text = engine::Assets::ReadText(fmt::format("MapData/{:04d}", stageNum));
    if (_refusedMapData.contains(stageNum)) {
        const auto first = text ? StageMapData::PeekFirstMission(*text) : std::nullopt;
        return first ? kindOf(*first) : -1;
    }
    if (!text) {
        _mapData.emplace(stageNum, _baseMapdata);  // no file: the base record, as a lookup gives
        return FirstMissionKind(stageNum);
    }
    if (const auto first = StageMapData::PeekFirstMission(*text)) return kindOf(*first);
    LoadMapData(stageNum);  // not plain enough to peek: parsed now
    return FirstMissionKind(stageNum);
}

const std::vector<int>& DataContainer::missionID() const {
    if (_initialized && _missionID.empty()) SaveMissionID();
    return _missionID;
}

const StageMapData* DataContainer::GetMapDataOrNULL(int stageNum) const {
    if (const auto it = _mapData.find(stageNum); it != _mapData.end()) return it->second.get();
    LoadOnLookup(stageNum);
    if (const auto it = _mapData.find(stageNum); it != _mapData.end()) return it->second.get();
    if (_refusedMapData.contains(stageNum)) return nullptr;
    return stageNum == -1 ? _editMapdata.get() : _baseMapdata.get();
}

const std::string* DataContainer::GetMapRefusalOrNull(int stageNum) const {
    LoadOnLookup(stageNum);
    if (const auto it = _refusedMapData.find(stageNum); it != _refusedMapData.end())
        return &it->second;
    if (stageNum == -1 || _baseRefusal.empty()) return nullptr;
    if (const auto it = _mapData.find(stageNum); it != _mapData.end() && it->second) return nullptr;
    return &_baseRefusal;  // a stage without a file of its own stands on the base record
}

const StageMapData* DataContainer::GetBonusMapDataOrNull(int number) const {
    LoadBonusMapsOnUse();
    const auto it = _bonusMapData.find(number);
    return it == _bonusMapData.end() ? nullptr : it->second.get();
}

int DataContainer::GetRandomBounsMapNumber() const {
    LoadBonusMapsOnUse();
    return engine::Random::Range(1, static_cast<int>(_bonusMapData.size()) + 1);
}

const BlockProperty* DataContainer::GetObstacleDataOrNULL(EID id) const {
    const auto it = _obstacleData.find(id);
    return it == _obstacleData.end() ? nullptr : &it->second;
}

int DataContainer::GetTutorialNumber(int stageNum) const {
    const auto it = _tutoData.find(stageNum);
    return it == _tutoData.end() ? -1 : it->second.id;
}

const PracticeTutorialDataList* DataContainer::GetTutorialDataListOrNull(int stageNum) const {
    const auto assigned = _tutoData.find(stageNum);
    if (assigned == _tutoData.end()) return nullptr;
    const auto steps = _pracTutoData.find(assigned->second.id);
    if (steps == _pracTutoData.end()) return nullptr;
    engine::Log::Debug("[DEBUG] {} 스테이지 튜토리얼 ID = {}", stageNum, assigned->second.id);
    return &steps->second;
}

RecordResult<std::filesystem::path> DataContainer::SaveMapData(const StageMapData& mapData) const {
    return ResourceLoader::SaveMapInfo(mapData.ToJsonText(), mapData.stageNum);
}

void DataContainer::SetFirstMapData(const StageMapData& data) {
    _firstMapdata = data;
    _firstMapdata.stageNum = ServiceSeams::StageNumber;
}

void DataContainer::SetEditMapData(StageMapData data) {
    _editMapdata = std::make_shared<const StageMapData>(std::move(data));
}

}  // namespace game
