#pragma once
// Reads a stage record into the editor's model and writes the model back as a record. The
// reader fills the panels (move count, spawn mix, colours, missions, sections) and the model
// (cells, objects, big objects, edge and link lists); the writer reads them back. Values the
// record's packed fields cannot hold are refused before anything is written, with a message
// naming the field; the written record must then also pass the stage-record check the game
// applies to every record it loads.

#include <optional>
#include <string>

namespace game {

class MapEditor;
class StageMapData;

class MapEditorRecord {
public:
    // Largest count or weight that packs into count * 10000 + kind * 10 + colour.
    static constexpr int kMaxCount = 214748;

    static void Read(MapEditor& editor, bool isBaseData);
    static void Read(MapEditor& editor, const StageMapData& record);
    // The written record replaces the editor's record and becomes the data store's test
    // record; a refusal leaves both as they were.
    static std::optional<std::string> Write(MapEditor& editor);
    static bool Save(MapEditor& editor);

private:
    static std::optional<std::string> Build(const MapEditor& editor, StageMapData& out);
};

}  // namespace game
