#include "app/managers.h"

#include "frame/aspect_ratio.h"
#include "frame/audio_manager.h"
#include "frame/persistent_objects.h"

namespace tallowby {

void createManagers() {
    ensurePersistent<CheckAspectRatio>().ChangeAspectRatio();
    ensurePersistent<AudioManager>();
}

}  // namespace tallowby
