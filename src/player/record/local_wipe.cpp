#include "player/record/local_wipe.h"

#include "engine/app.h"
#include "frame/persistent_objects.h"
#include "player/record/game.h"

namespace tallowby {
namespace {

constexpr double kRestartDelay = 0.2;

void LoadMainMenuScence() {
    // The old managers, and their replies in flight, have had the delay to write the old player back.
    wipeLocalData();
    fullRestart();
}

}  // namespace

void wipeLocalData() {
    prefs().removeAll();
    SaveLoad::Delete();
}

void wipeLocalDataAndRestart() {
    wipeLocalData();
    app().scenes().persistent().afterReal(kRestartDelay, LoadMainMenuScence);
}

}  // namespace tallowby
