#pragma once
// Starts the editor scene: every stage record and table loaded, the stage state test play
// uses, the object pool, then the editor's model on the current stage.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class MapEditor;

class EditorEngine : public engine::Component {
public:
    engine::Handle<MapEditor> editor;
    void Start() override;
};

}  // namespace game
