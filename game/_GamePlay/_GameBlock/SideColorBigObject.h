#pragma once
// The 2 x 2 big object hit only by matches of its colour. Its hit rules come with the obstacle phase.

#include "_GamePlay/_GameBlock/BigObject.h"

namespace game {

class SideColorBigObject : public BigObject {};

}  // namespace game
