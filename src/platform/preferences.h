#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tallowby {

class DataFolder;

/// The key-value store of flags, counters and pending rewards, kept in preferences.json.
/// Every change is written through. A key of the other type reads as the fallback.
class Preferences {
public:
    explicit Preferences(DataFolder& folder);

    bool has(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);
    void removeAll();

private:
    void save();

    DataFolder& folder_;
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace tallowby
