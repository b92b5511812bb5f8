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
    _baseMapdata = LoadStageRecord(kBaseRecord, _baseRefusal);
    _editMapdata = LoadStageRecord(kBaseRecord);
    if (!_baseMapdata)
        engine::Log::Error("Base stage record \"{}\" is missing or refused: stages without a "
                           "file of their own cannot be played",
                           kBaseRecord);
    LoadObstacleData();
    LoadMapData(ServiceSeams::StageNumber);
    LoadTutoData();
    for (int k = 1; k <= kBonusRecords; ++k) LoadBonusMapData(k);
    if (!_bonusMapData.empty() &&
        _bonusMapData.rbegin()->first != static_cast<int>(_bonusMapData.size()))
        engine::Log::Warn("Bonus records are not numbered 1 to {} without gaps: the random bonus "
                          "draw can pick a number that has no record",
                          _bonusMapData.size());
    SaveMissionID();
    BoardDataSource::SetCurrent(this);
}

void DataContainer::LoadMapData(int stageNum) {
    // -1 is the editor's test record; no stage file may shadow it (nor any other negative).
    if (stageNum < 0) return;
    if (_mapData.contains(stageNum) || _refusedMapData.contains(stageNum)) return;
    _unparsed.erase(stageNum);
    StoreParsed(stageNum);
}

void DataContainer::StoreParsed(int stageNum) const {
    std::string refusal;
    auto record = LoadStageRecord(fmt::format("MapData/{:04d}", stageNum), refusal);
    // A refused file is not a missing one: its stage gets no record at all rather than the
    // base board, so nobody plays the base board and takes its result for this stage's.
    if (!refusal.empty())
        _refusedMapData.emplace(stageNum, std::move(refusal));
    else
        _mapData.emplace(stageNum, record ? std::move(record) : _baseMapdata);
}

void DataContainer::ParsePending(int stageNum) const {
    if (_unparsed.erase(stageNum)) StoreParsed(stageNum);
}

std::optional<int> DataContainer::NoteMapData(int stageNum) {
    if (_mapData.contains(stageNum) || _refusedMapData.contains(stageNum)) return std::nullopt;
    if (const auto it = _unparsed.find(stageNum); it != _unparsed.end()) return it->second;
    const auto text = engine::Assets::ReadText(fmt::format("MapData/{:04d}", stageNum));
    if (!text) {
        _mapData.emplace(stageNum, _baseMapdata);
        return std::nullopt;
    }
    const auto first = StageMapData::PeekFirstMission(*text);
    if (!first) return std::nullopt;  // not plain: parsed at once by the caller
    const int kind = *first == StageMapCodec::kEndMarker
                         ? -1
                         : static_cast<int>(StageMapCodec::DecodeKindEntry(*first).kind);
    _unparsed.emplace(stageNum, kind);
    return kind;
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

void DataContainer::LoadBonusMapData(int number) {
    if (_bonusMapData.contains(number)) return;
    if (auto record = LoadStageRecord(fmt::format("BonusMapData/B{}", number)))
        _bonusMapData.emplace(number, std::move(record));
}

void DataContainer::SaveMissionID() {
    const int total = StaticGameSettings::TotalStage;
    missionID.assign(static_cast<std::size_t>(total) + 1, 0);
    for (int n = 1; n <= total; ++n) {
        if (const auto kind = NoteMapData(n)) {
            missionID[static_cast<std::size_t>(n) - 1] = *kind;
            continue;
        }
        LoadMapData(n);
        const auto it = _mapData.find(n);
        const StageMapData* record = it == _mapData.end() ? nullptr : it->second.get();
        int kind = -1;
        if (record && !record->missions.empty() &&
            record->missions.front() != StageMapCodec::kEndMarker)
            kind = static_cast<int>(StageMapCodec::DecodeKindEntry(record->missions.front()).kind);
        missionID[static_cast<std::size_t>(n) - 1] = kind;
    }
}

const StageMapData* DataContainer::GetMapDataOrNULL(int stageNum) const {
    if (const auto it = _mapData.find(stageNum); it != _mapData.end()) return it->second.get();
    ParsePending(stageNum);
    if (const auto it = _mapData.find(stageNum); it != _mapData.end()) return it->second.get();
    if (_refusedMapData.contains(stageNum)) return nullptr;
    return stageNum == -1 ? _editMapdata.get() : _baseMapdata.get();
}

const std::string* DataContainer::GetMapRefusalOrNull(int stageNum) const {
    ParsePending(stageNum);
    if (const auto it = _refusedMapData.find(stageNum); it != _refusedMapData.end())
        return &it->second;
    if (stageNum == -1 || _baseRefusal.empty()) return nullptr;
    if (const auto it = _mapData.find(stageNum); it != _mapData.end() && it->second) return nullptr;
    return &_baseRefusal;  // a stage without a file of its own stands on the base record
}

const StageMapData* DataContainer::GetBonusMapDataOrNull(int number) const {
    const auto it = _bonusMapData.find(number);
    return it == _bonusMapData.end() ? nullptr : it->second.get();
}

int DataContainer::GetRandomBounsMapNumber() const {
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
