/*
 * Maps asset names to paths under one root folder and reads them whole.
 */
#include "platform/assets.h"

#include <filesystem>
#include <stdexcept>

#include "platform/files.h"

namespace tallowby {

Assets Assets::packaged() {
    // Linux links /proc/self/exe to the running executable, so the working directory does not
    // matter.
    return Assets(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
}

std::string Assets::pathOf(std::string_view name) const {
    return root_ + '/' + std::string(name);
}

bool Assets::exists(std::string_view name) const {
    // With an error code the check does not throw: a path that cannot be examined counts as
    // absent.
    std::error_code unreadable;
    return std::filesystem::is_regular_file(pathOf(name), unreadable);
}

std::string Assets::read(std::string_view name) const {
    auto content = readFile(pathOf(name));
    if (!content) throw std::runtime_error("missing asset " + pathOf(name));
    return std::move(*content);
}

}  // namespace tallowby
