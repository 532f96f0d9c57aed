#pragma once

#include <vector>

#include "engine/app.h"

namespace tallowby {

/// The objects kept across scene loads that a full restart destroys.
class DontDestroyOnLoadManager {
public:
    static void DontDestroyOnLoad(Node& object);
    static void DestroyAll();

private:
    std::vector<Ref<Node>> _ddolObjects;
};

/// Draw order among the persistent objects, all of which lie above the scene.
namespace persistent_layer {
inline constexpr int kManagers = 0;
inline constexpr int kCoins = 10;
inline constexpr int kOutsideServices = 20;
}  // namespace persistent_layer

/// The run's one T, made now if there is none, on a node of its own that covers the canvas. It
/// outlives full restarts too.
template <class T, class... Args>
T& ensureForProcess(Args&&... args) {
    if (T* published = T::find()) return *published;
    return app().scenes().persistent().add(wholeParent()).attach<T>(std::forward<Args>(args)...);
}

/// The same for a manager that a full restart destroys.
template <class T, class... Args>
T& ensurePersistent(Args&&... args) {
    if (T* published = T::find()) return *published;
    T& made = ensureForProcess<T>(std::forward<Args>(args)...);
    DontDestroyOnLoadManager::DontDestroyOnLoad(made.node());
    return made;
}

/// Destroys the registered objects and loads the menu, which makes them afresh.
void fullRestart();

}  // namespace tallowby
