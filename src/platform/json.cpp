#include "platform/json.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace tallowby {

namespace {

constexpr std::size_t kMaxBytes = 4 << 20;
/// Copying and writing a document recurse, so depth is stack.
constexpr std::size_t kMaxDepth = 64;
/// An ordered object finds a key by scanning its members. Past this many, the builder keeps an index
/// of its own, so that an object of any width is built in time linear in its text.
constexpr std::size_t kMembersScanned = 16;

/// Builds the document as the library's reader reports it. The library's own builder inserts each
/// member by way of a scan, which makes a wide object cost the square of its members.
class Builder {
public:
    explicit Builder(JsonCost& cost) : cost_(cost) {}

    Json take() { return std::move(root_); }

    bool null() { return add(Json()); }
    bool boolean(bool value) { return add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return add(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return add(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string&) { return add(Json(value)); }
    bool string(std::string& value) { return add(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& name) {
        key_ = std::move(name);
        return true;
    }

    // The library's messages quote the text, which may hold a secret.
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& error) {
        if (error.id >= 400 && error.id < 500)
            throw std::runtime_error("malformed JSON: a number is too large");
        throw std::runtime_error("malformed JSON at byte " + std::to_string(byte));
    }

private:
    struct Open {
        Json* value;
        /// Where each key stands among the members, once there are too many to scan.
        std::unordered_map<std::string, std::size_t> positions{};
    };

    bool open(Json empty) {
        if (open_.size() == kMaxDepth) throw std::runtime_error("JSON is nested too deeply");
        open_.push_back({place(std::move(empty))});
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    bool add(Json value) {
        place(std::move(value));
        return true;
    }

    /// Where the value now lives. A repeated key keeps its first place and takes the last value.
    Json* place(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Open& parent = open_.back();
        if (parent.value->is_array()) {
            parent.value->push_back(std::move(value));
            return &parent.value->back();
        }
        auto& members = parent.value->get_ref<Json::object_t&>();
        if (const auto position = positionOf(parent, members)) {
            members.data()[*position].second = std::move(value);
            return &members.data()[*position].second;
        }
        if (!parent.positions.empty() || members.size() == kMembersScanned) index(parent, members);
        if (!parent.positions.empty()) parent.positions.emplace(key_, members.size());
        members.emplace_back(std::move(key_), std::move(value));
        return &members.back().second;
    }

    std::optional<std::size_t> positionOf(const Open& parent, const Json::object_t& members) const {
        if (!parent.positions.empty()) {
            ++cost_.keysCompared;
            const auto found = parent.positions.find(key_);
            if (found == parent.positions.end()) return std::nullopt;
            return found->second;
        }
        for (std::size_t position = 0; position < members.size(); ++position) {
            ++cost_.keysCompared;
            if (members.data()[position].first == key_) return position;
        }
        return std::nullopt;
    }

    static void index(Open& parent, const Json::object_t& members) {
        if (!parent.positions.empty()) return;
        for (std::size_t position = 0; position < members.size(); ++position)
            parent.positions.emplace(members.data()[position].first, position);
    }

    JsonCost& cost_;
    Json root_;
    std::vector<Open> open_;
    std::string key_;
};

}  // namespace

Json parseJson(std::string_view text) {
    JsonCost ignored;
    return parseJson(text, ignored);
}

Json parseJson(std::string_view text, JsonCost& cost) {
    if (text.size() > kMaxBytes) throw std::runtime_error("JSON text is too long");
    // The library's reader takes a NUL for the end of the text, and would ignore whatever follows it. No
    // JSON text holds one outside a string, nor inside one unescaped.
    if (const std::size_t nul = text.find('\0'); nul != text.npos)
        throw std::runtime_error("malformed JSON at byte " + std::to_string(nul));
    Builder builder(cost);
    Json::sax_parse(text, &builder);
    return builder.take();
}

std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tallowby
