#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actor.h"
#include "engine/draw/picture.h"
#include "engine/registry.h"

namespace tallowby {
inline namespace Corvyn {

/// The game's one door to the system's sharing and mail. An empty target app lets the player choose.
class ShareHandler : public Behaviour, public Singleton<ShareHandler> {
public:
    using Behaviour::Behaviour;

    /// The loaded scene's handler, made on first use.
    static ShareHandler& ofScene();

    void SendEmail(std::string subject, std::string message, std::string recipient, std::string targetApp);
    void ShareText(std::string message, std::string targetApp);
    void ShareTextureWithText(const Picture& picture, std::string text, std::string targetApp);
    void ShareTexture(const Picture& picture, std::string targetApp);
    void ShareScreenshot(std::string subject, std::string message, std::string targetApp);
    void ShareScreenshot(std::string subject, std::string message, Callback done, std::string targetApp);
    void ShareScreenshotEmail(std::string subject, std::string message, std::vector<std::string> recipients,
                              std::string targetApp);
    /// Calls `done` with the file's path, unless it could not be written.
    Task SaveScreenshotToSDCard(std::function<void(const std::string&)> done);

    /// The last screenshot; empty when that could not be written.
    std::string img_path;
};

}  // namespace Corvyn
}  // namespace tallowby
