#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallowby {

/// A fresh folder that is deleted with this object. It is in memory where the machine allows.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string pathOf(std::string_view name) const { return path_ + '/' + std::string(name); }

    /// Creates the folders on the way.
    void write(std::string_view name, std::string_view content) const;
    /// Empty when the file is missing.
    std::string read(std::string_view name) const;
    /// Every file and folder inside, sorted.
    std::vector<std::string> list() const;

private:
    std::string path_;
};

}  // namespace tallowby
