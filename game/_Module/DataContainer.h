#pragma once
// Everything the game reads from its authored data, loaded in one call at boot (and again when
// the editor starts) and served by stage number for the rest of the run: every stage record,
// the bonus records, the base record, the block data of each kind, the practice-tutorial
// tables and each stage's first mission kind.
//
// The container owns all records; callers get pointers that stay valid while it lives and
// must not change what they point at (the editor replaces its test record through
// SetEditMapData instead). Once loaded it is the board's data source (BoardDataSource).

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/_GameBlock/BlockProperty.h"
#include "_Module/EID.h"
#include "_Module/PracticeTutorialDataList.h"
#include "_Module/RecordResult.h"
#include "_Module/Singleton.h"
#include "_Module/StageMapData.h"
#include "_Module/TutoData.h"

namespace game {

class DataContainer : public Singleton<DataContainer>, public BoardDataSource {
public:
    DataContainer();
    ~DataContainer() override;  // stops being the board's data source

    // Loads, in this order: the base record (and a copy of it as the editor test record), the block
    // data table, the record of ServiceSeams::StageNumber (StageManager::StageNumber), the
    // tutorial tables and bonus records 1 to 5 (those at their first use). The stages 1 to
    // the total stage count are not read here either: each record is read at its first lookup and the first-mission table at
    // its first use, with the same answers as if all had been read now (a start reads only
    // the stage it plays). A second call parses the base and test records anew, keeps the
    // stage records read from their files (those without one stand on the new base record)
    // and builds missionID() again at its next use. Missing or refused data is logged and
    // skipped. Afterwards the container is the board's data source.
    void InitData();

    // The stage's record. A stage without a file answers the base record object itself; a
    // number that was never loaded answers the editor's test record for -1 and the base
    // record otherwise. Null when the stage's own file was refused (see GetMapRefusalOrNull),
    // or when the base record itself could not be loaded.
    // After InitData a stage 1 to the total stage count is read and parsed at its first
    // lookup (a refused file is logged then) and answered from memory afterwards.
    const StageMapData* GetMapDataOrNULL(int stageNum) const override;
    // Why a stage has no record: its own file was refused, or it has no file and the base
    // record was refused. Null when the stage has a record (or no file and no base file).
    const std::string* GetMapRefusalOrNull(int stageNum) const override;
    const StageMapData* GetBonusMapDataOrNull(int number) const override;
    // A bonus number drawn uniformly from 1 to the number of bonus records loaded (1 when none
    // is loaded; GetBonusMapDataOrNull then answers null).
    int GetRandomBounsMapNumber() const;
    const BlockProperty* GetObstacleDataOrNULL(EID id) const override;
    // The practice tutorial assigned to the stage, or -1.
    int GetTutorialNumber(int stageNum) const override;
    const PracticeTutorialDataList* GetTutorialDataListOrNull(int stageNum) const override;

    // The editor's save: the record as JSON into its stage file (ResourceLoader::SaveMapInfo).
    RecordResult<std::filesystem::path> SaveMapData(const StageMapData& mapData) const;
    // The editor keeps a copy of the record it opened, renumbered to the chosen stage number.
    void SetFirstMapData(const StageMapData& data);
    // The editor's current record, served for stage number -1 in editor test play.
    void SetEditMapData(StageMapData data);

    // First-mission kind per stage: entry [n - 1] belongs to stage n; -1 for a stage without
    // missions. Total stage count + 1 entries after InitData (the last one 0), empty before.
    // Built at the first call after InitData, from the records already read and a look at
    // the first mission of each other stage file (a refused file's too).
    const std::vector<int>& missionID() const;

private:
    using Record = std::shared_ptr<const StageMapData>;

    // Reads and parses a stage file into its record or its refusal, once.
    void LoadMapData(int stageNum) const;
    // A stage read at its first lookup: 1 to the total stage count, once InitData ran.
    void LoadOnLookup(int stageNum) const;
    void LoadObstacleData();
    void LoadTutoData();
    void LoadBonusMapData(int number) const;
    // The bonus records, read at the first use of any after InitData.
    void LoadBonusMapsOnUse() const;
    void SaveMissionID() const;
    // The first-mission kind of stage n for missionID(): -1 without a mission.
    int FirstMissionKind(int stageNum) const;

    // Filled as stage files are read, at their first lookup (hence mutable).
    mutable std::map<int, Record> _mapData;  // a stage without a file shares the base record
    mutable std::map<int, std::string> _refusedMapData;  // stages whose file was refused: why (no record)
    mutable std::vector<int> _missionID;  // empty until missionID() builds it
    bool _initialized = false;            // InitData ran: stage records are read on lookup
    std::string _baseRefusal;              // why the base record was refused, if it was
    std::map<EID, BlockProperty> _obstacleData;
    std::map<int, TutoData> _tutoData;                      // by stage
    std::map<int, PracticeTutorialDataList> _pracTutoData;  // by tutorial number
    mutable std::map<int, Record> _bonusMapData;            // by bonus number 1 to 5
    mutable bool _bonusPending = false;                     // InitData ran, bonus records not read yet
    Record _editMapdata;
    Record _baseMapdata;
    StageMapData _firstMapdata;
};

}  // namespace game
