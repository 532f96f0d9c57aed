#pragma once

#include "soundgen/dsp/signal.h"

namespace tallowby::soundgen {

// Each effect comes at any level: the catalogue sets how loud it is.

// On the field (field.cpp).
Signal ballHit();
Signal stumps();
Signal caught();
Signal miss();
Signal cheer();
Signal win();
Signal lose();

// In the menus (menus.cpp).
Signal click1();
Signal click2();
Signal popupOpen();
Signal searching();
Signal searchComplete();
Signal rematch();
Signal energyFill();

// Coins, bags and cards (rewards.cpp).
Signal coinDrop();
Signal powerUp();
Signal batUpgrade();
Signal bagUnlock();
Signal bagOpen();
Signal cardShoot();
Signal cardRotate();
Signal cardsAppear();

}  // namespace tallowby::soundgen
