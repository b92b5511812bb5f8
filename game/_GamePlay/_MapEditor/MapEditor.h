#pragma once
// The stage editor's scene manager. Board code only asks whether it is present (cells keep
// their hidden border lines in the editor); the editor itself fills this class in.

#include "_Module/Singleton.h"

namespace game {

class MapEditor : public Singleton<MapEditor> {};

}  // namespace game
