/*
 * Keeps one run-wide list of nodes and destroys them all when the game restarts from the menu.
 */
#include "frame/persistent_objects.h"

#include "contracts/scenes.h"

namespace tallowby {

void DontDestroyOnLoadManager::DontDestroyOnLoad(Node& object) {
    runWide<DontDestroyOnLoadManager>()._ddolObjects.emplace_back(object);
}

void DontDestroyOnLoadManager::DestroyAll() {
    // The list is emptied before the first destroy, so a second call finds nothing to destroy
    // again.
    for (const Ref<Node>& object : std::exchange(runWide<DontDestroyOnLoadManager>()._ddolObjects, {})) {
        if (object) object->destroy();
    }
}

void fullRestart() {
    DontDestroyOnLoadManager::DestroyAll();
    app().scenes().load(scene::kMainMenu);
}

}  // namespace tallowby
