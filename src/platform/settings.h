#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tallowby {

class Assets;

/// What a build is told from outside: assets/settings.json with the player's file laid over it.
/// A value is named by its dotted path, such as "addresses.backend". An unknown path throws.
/// In a text, {server} stands for the setting "server" (HOST:PORT) and {host} for its host.
class Settings {
public:
    static Settings packaged(const Assets& assets);

    /// Throws, with a line fit to show the player, on malformed JSON, an unknown key or a wrong type.
    void overlay(std::string_view jsonText);
    /// The same for a file's content. An empty path changes nothing.
    void overlayFile(const std::string& path);
    /// Points every outside address at one local server, given as HOST:PORT.
    void pointAt(std::string_view server);

    std::string text(std::string_view path) const;
    std::vector<std::string> texts(std::string_view path) const;
    int integer(std::string_view path) const;
    double number(std::string_view path) const;
    bool flag(std::string_view path) const;

private:
    struct Document;
    std::shared_ptr<const Document> document_;
};

}  // namespace tallowby
