#include "app/scenes.h"

#include "engine/app.h"
#include "ui/graphics.h"

namespace tallowby {

void startGame(App& app) {
    const App::Scope scope(app);
    app.scenes().define("MainMenu", [](Node& root) { addBackdrop(root); });
    app.scenes().load("MainMenu");
}

}  // namespace tallowby
