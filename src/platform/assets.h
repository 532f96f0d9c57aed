#pragma once

#include <string>
#include <string_view>

namespace tallowby {

/// The packaged files, named by their path under assets/.
class Assets {
public:
    /// The assets that lie beside the running program.
    static Assets packaged();

    explicit Assets(std::string root) : root_(std::move(root)) {}

    std::string pathOf(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// Throws when the asset is missing.
    std::string read(std::string_view name) const;

private:
    std::string root_;
};

}  // namespace tallowby
