/*
 * Runs the start-up calls in a fixed order, shared data first and the editor last. A null instance
 * or handle is skipped and the later calls still run.
 */
#include "_Editor/EditorEngine.h"

#include "_GamePlay/StageManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_Module/DataContainer.h"
#include "_Module/DynamicObjectPool.h"

namespace game {

void EditorEngine::Start() {
    if (auto* data = DataContainer::GetInstance()) data->InitData();
    if (auto* stage = StageManager::GetInstance()) stage->Init();
    if (auto* pool = DynamicObjectPool::GetInstance()) pool->Init();
    if (MapEditor* e = editor.get()) e->Init();
}

}  // namespace game
