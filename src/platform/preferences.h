#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace tallowby {

class DataFolder;

/// The key-value store of flags, counters and pending rewards, kept in preferences.json.
///
/// Every change is written through, and the file's content before it is kept beside it. A damaged
/// file gives way to that copy; a value that is neither an integer nor a text is dropped alone, and a
/// key of the other type reads as the fallback. Either is logged once.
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

    /// Whether the key held a value that could not be read, since it was last set.
    bool wasDamaged(std::string_view key) const;

private:
    using Value = std::variant<int, std::string>;

    bool load(std::string_view text);
    template <class T>
    const T* find(std::string_view key) const;
    void save();

    DataFolder& folder_;
    std::map<std::string, Value, std::less<>> values_;
    mutable std::set<std::string, std::less<>> damaged_;
};

}  // namespace tallowby
