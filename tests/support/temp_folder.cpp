#include "support/temp_folder.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/codecs.h"
#include "platform/files.h"

namespace tallowby {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    const fs::path memory = "/dev/shm";
    const fs::path parent = ::access(memory.c_str(), W_OK) == 0 ? memory : fs::temp_directory_path();
    path_ = parent / ("tallowby-test-" + secureRandomHex(8));
    fs::create_directory(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempFolder::write(std::string_view name, std::string_view content) const {
    fs::create_directories(fs::path(pathOf(name)).parent_path());
    writeFile(pathOf(name), content);
}

std::string TempFolder::read(std::string_view name) const {
    return readFile(pathOf(name)).value_or("");
}

std::vector<std::string> TempFolder::list() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(path_)) {
        names.push_back(entry.path().lexically_relative(path_));
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace tallowby
