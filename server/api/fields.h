#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/json.h"
#include "server/user_id.h"

namespace tallowby::server {

/// Reads one JSON object of a request. Anything missing, mistyped or out of range is refused.
class Fields {
public:
    static constexpr std::size_t kShortText = 1024;
    static constexpr std::size_t kLongText = 64 * 1024;

    /// The object must outlive this.
    explicit Fields(const Json& object);

    const Json& object() const { return *object_; }
    bool has(const std::string& key) const;

    std::int64_t integer(const std::string& key, std::int64_t lowest, std::int64_t highest) const;
    int integer(const std::string& key) const;
    /// An integer that is not negative.
    int count(const std::string& key) const;
    bool flag(const std::string& key) const;
    std::string text(const std::string& key, std::size_t maxBytes = kShortText) const;
    /// A player's name, no longer than the game lets one be typed.
    std::string playerName(const std::string& key) const;
    UserId userId() const;

    Fields child(const std::string& key) const;
    std::vector<Fields> children(const std::string& key) const;
    std::vector<std::string> texts(const std::string& key) const;

    [[noreturn]] static void refuse(const std::string& key);

private:
    const Json& at(const std::string& key) const;
    const Json& list(const std::string& key) const;

    const Json* object_;
};

}  // namespace tallowby::server
