#include "platform/json.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace tallowby {

namespace {

constexpr std::size_t kMaxBytes = 4 << 20;
/// Copying and writing a document recurse, so depth is stack.
constexpr std::size_t kMaxDepth = 64;
/// An ordered object finds a key by scanning, so parsing one takes time quadratic in its members.
constexpr int kMaxMembers = 10'000;

void checkBounds(std::string_view text) {
    if (text.size() > kMaxBytes) throw std::runtime_error("JSON text is too long");
    std::vector<int> membersByDepth;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++i;
        } else if (c == '{' || c == '[') {
            membersByDepth.push_back(0);
            if (membersByDepth.size() > kMaxDepth) throw std::runtime_error("JSON is nested too deeply");
        } else if (membersByDepth.empty()) {
            continue;
        } else if (c == '}' || c == ']') {
            membersByDepth.pop_back();
        } else if (c == ':' && ++membersByDepth.back() > kMaxMembers) {
            throw std::runtime_error("JSON object has too many members");
        }
    }
}

}  // namespace

Json parseJson(std::string_view text) {
    checkBounds(text);
    // The library's messages quote the text, which may hold a secret.
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error("malformed JSON at byte " + std::to_string(error.byte));
    } catch (const Json::out_of_range&) {
        throw std::runtime_error("malformed JSON: a number is too large");
    }
}

std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tallowby
