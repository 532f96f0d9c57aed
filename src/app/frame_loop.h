#pragma once

namespace tallowby {

class App;
class StopSignals;
class Window;

/// Runs the app in real time until it, its window or a signal asks for the end, and quits it.
void runFrames(App& app, Window& window, const StopSignals& stopSignals);

}  // namespace tallowby
