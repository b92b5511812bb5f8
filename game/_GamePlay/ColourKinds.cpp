/*
 * Answers two questions about a kind from fixed lists, without any state. A kind that is not
 * listed gets false, so a new coloured kind has to be added to each list it belongs in.
 */
#include "_GamePlay/ColourKinds.h"

namespace game {

bool ColourKinds::DrawsStageColourWhenSpawned(EID id) {
    switch (id) {
        case EID::NORMAL:
        case EID::HORIZONTAL:
        case EID::VERTICAL:
        case EID::RHOMBUS:
        case EID::X:
        case EID::GLASS_COLOR:
        case EID::TIMEBOMB_ICE:
        case EID::TIMEBOMB_LAVA:
        case EID::GIFTBOX:
        case EID::CHAMELEON:
            return true;
        default:
            return false;
    }
}

bool ColourKinds::TakesRandomColourWhenPlaced(EID id) {
    switch (id) {
        case EID::NORMAL:
        case EID::HORIZONTAL:
        case EID::VERTICAL:
        case EID::RHOMBUS:
        case EID::X:
        case EID::CHAMELEON:
            return true;
        default:
            return false;
    }
}

}  // namespace game
