#include "support/mutator.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/codecs.h"

namespace tallowby {
namespace {

using namespace std::string_view_literals;

constexpr int kMostEdits = 40;
constexpr std::size_t kHugeCount = 3000;
constexpr std::size_t kHugeBytes = 200'000;

constexpr std::int64_t kIntegers[] = {
    0,   0,    -1,      -1,       1,       2,       3,       4,           5,           16,      -7,
    100, 1000, 100'000, -100'000, INT_MAX, INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX - 1, 1 << 30,
};
constexpr std::int64_t kWideIntegers[] = {INT64_MAX, INT64_MIN, 1LL << 31, 1LL << 53, 253'402'300'799'999};
constexpr double kFractions[] = {0, -0.5, 1e-40, 7.5, -7.5, 1e9, -1e9, 3e38, -3e38, 1e300};
constexpr std::string_view kTexts[] = {
    "",         " ", "*", "nan", "1e39", "true", "%s{}{0}", "../../x", "a\0b"sv, "\n\n\n", "Zoë 板球 🏏",
    "1,,-1,99",
};
constexpr std::string_view kDates[] = {"01-01-0001 00:00:00", "31-12-9999 23:59:59", "01-01-1970 00:00:00",
                                       "01-01-2100 00:00:00", "31-02-2024 25:61:61"};
constexpr std::string_view kSplices[] = {
    "null", "-1", "99999999999999999999", "1e9", "[", "{}", "\"", "\\u0000", "\xff", "%", "\r\n"};

/// Nothing unless the text is a compressed stream in Base64.
std::optional<std::string> unpacked(const std::string& text) try {
    return unzipText(decodeBase64(text));
} catch (const std::runtime_error&) {
    return std::nullopt;
}

std::optional<Json> parsed(const std::string& text) try {
    return parseJson(text);
} catch (const std::runtime_error&) {
    return std::nullopt;
}

void collectLeaves(Json& value, std::vector<Json*>& leaves) {
    if (!value.is_structured() || value.empty()) return leaves.push_back(&value);
    for (Json& member : value) collectLeaves(member, leaves);
}

}  // namespace

std::string Mutator::mutate(std::string text) {
    std::optional<Json> document = parsed(text);
    if (!document || oneIn(8)) return mutateBytes(std::move(text));
    mutateJson(*document);
    return jsonText(*document);
}

std::string Mutator::mutateBytes(std::string bytes) {
    for (int edits = random_.range(1, 4); edits > 0 && !bytes.empty(); --edits) {
        const std::size_t at = below(bytes.size());
        switch (random_.range(0, 7) / 2) {
            case 0: bytes[at] = static_cast<char>(below(256)); break;
            case 1: bytes.erase(at, below(8)); break;
            case 2: bytes.replace(at, below(4), random_.pick(kSplices)); break;
            default: bytes.resize(at);
        }
    }
    return bytes;
}

void Mutator::mutateJson(Json& document) {
    std::vector<Json*> leaves;
    collectLeaves(document, leaves);
    const int edits = 1 + static_cast<int>(below(std::min<std::size_t>(leaves.size() / 2, kMostEdits)));
    for (int edit = 0; edit < edits; ++edit) {
        Json& value = anyValueIn(document);
        if (!value.is_object() || value.contains("0")) stretch(value);
    }
    // Seldom, since a reader stops at a missing key or a wrong type and never sees the other edits.
    if (!oneIn(3)) return;
    Json& value = anyValueIn(document);
    if (value.is_structured() && oneIn(2)) return resize(value);
    value = anythingElse();
}

/// By a walk from the root, so that one long list does not draw all the edits.
Json& Mutator::anyValueIn(Json& document) {
    Json* value = &document;
    while (value->is_structured() && !value->empty() && !oneIn(16)) {
        // Of two members the larger, so that an envelope does not draw them either.
        Json* one = &*std::next(value->begin(), below(value->size()));
        Json* other = &*std::next(value->begin(), below(value->size()));
        value = other->is_structured() ? other : one;
    }
    return *value;
}

void Mutator::stretch(Json& value) {
    if (value.is_structured()) return resize(value);
    if (value.is_string()) {
        value = stretchText(value);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number_float()) {
        value = random_.pick(kFractions);
    } else {
        const bool isWide = value.is_number() && std::abs(value.get<double>()) > INT_MAX;
        value = isWide && oneIn(2) ? random_.pick(kWideIntegers) : random_.pick(kIntegers);
    }
}

std::string Mutator::stretchText(const std::string& text) {
    if (const auto inner = unpacked(text)) return encodeBase64(zipText(mutate(*inner)));
    if (DateTime::parse(text)) return std::string(random_.pick(kDates));
    if (parsed(text)) return mutate(text);
    if (oneIn(10)) return std::string(oneIn(2) ? kHugeCount : kHugeBytes, 'W');
    return oneIn(3) ? mutateBytes(text) : std::string(random_.pick(kTexts));
}

void Mutator::resize(Json& list) {
    if (list.empty() || oneIn(4)) return list.clear();
    const auto member = std::next(list.begin(), below(list.size()));
    if (oneIn(2)) return void(list.erase(member));

    const Json repeated = *member;
    const std::size_t most = std::min(kHugeCount, kHugeBytes / jsonText(repeated).size());
    for (std::size_t copies = oneIn(3) ? most : 1; copies > 0; --copies) {
        if (list.is_array()) {
            list.push_back(repeated);
        } else {
            list[std::to_string(list.size())] = repeated;
        }
    }
}

Json Mutator::anythingElse() {
    switch (random_.range(0, 9)) {
        case 0: return nullptr;
        case 1: return true;
        case 2: return random_.pick(kIntegers);
        case 3: return random_.pick(kFractions);
        case 4: return random_.pick(kTexts);
        case 5: return Json::array();
        case 6: return Json::object();
        case 7: return random_.pick(kWideIntegers);
        default: break;
    }
    // On either side of the depth that the parser allows.
    const std::size_t depth = oneIn(2) ? 50 : 500;
    return Json::parse(std::string(depth, '[') + std::string(depth, ']'));
}

}  // namespace tallowby
