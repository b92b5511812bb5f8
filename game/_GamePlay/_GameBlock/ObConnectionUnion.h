#pragma once
// A rope: the pieces of one rope number, linked by their cells and put in rope order (from
// the head of an open chain; a closed circle keeps every piece).

#include <vector>

#include "engine/Handle.h"

namespace game {

class ObConnection;

class ObConnectionUnion {
public:
    std::vector<engine::Handle<ObConnection>> connections;
    int Order = 0;
    bool isCircle = true;

    void AddConnection(ObConnection* piece);
    void ConnectConnections();
};

}  // namespace game
