#pragma once

namespace tallowby {

class App;
class Window;

/// Hands the app all that the mouse and keyboard have done. Closing the window requests its quit.
void feedDesktopEvents(App& app, const Window& window);

}  // namespace tallowby
