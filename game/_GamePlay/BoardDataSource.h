#pragma once
// Where the board reads its authored data: stage records by number and the block data of each
// kind, and the practice tutorials of the stages. The data container answers these once it is loaded; until then (and in tests) another
// source can be installed. With no source every answer is null.

#include <string>

#include "_GamePlay/_GameBlock/BlockProperty.h"
#include "_Module/EID.h"
#include "_Module/PracticeTutorialDataList.h"
#include "_Module/StageMapData.h"

namespace game {

class BoardDataSource {
public:
    virtual ~BoardDataSource() = default;
    // -1 is the editor's test record.
    virtual const StageMapData* GetMapDataOrNULL(int stageNum) const = 0;
    virtual const StageMapData* GetBonusMapDataOrNull(int number) const = 0;
    virtual const BlockProperty* GetObstacleDataOrNULL(EID id) const = 0;
    // Why the stage has no record although its file exists (the file and the field at fault),
    // or null. A refused record is never replaced by another one.
    virtual const std::string* GetMapRefusalOrNull(int stageNum) const { return nullptr; }
    // The practice tutorial bound to the stage (-1 for none) and its steps (null for none).
    virtual int GetTutorialNumber(int stageNum) const { return -1; }
    virtual const PracticeTutorialDataList* GetTutorialDataListOrNull(int stageNum) const { return nullptr; }

    static const BoardDataSource* Current() { return current_; }
    static void SetCurrent(const BoardDataSource* source) { current_ = source; }

    // Null-safe shortcuts through the current source.
    static const StageMapData* MapData(int stageNum) {
        return current_ ? current_->GetMapDataOrNULL(stageNum) : nullptr;
    }
    static const StageMapData* BonusMapData(int number) {
        return current_ ? current_->GetBonusMapDataOrNull(number) : nullptr;
    }
    static const std::string* MapRefusal(int stageNum) {
        return current_ ? current_->GetMapRefusalOrNull(stageNum) : nullptr;
    }
    static const PracticeTutorialDataList* TutorialData(int stageNum) {
        return current_ ? current_->GetTutorialDataListOrNull(stageNum) : nullptr;
    }
    static const BlockProperty* ObstacleData(EID id) {
        return current_ ? current_->GetObstacleDataOrNULL(id) : nullptr;
    }

private:
    static inline const BoardDataSource* current_ = nullptr;
};

}  // namespace game
