/*
 * Turns integers into the record's coded text and back. CodedNumber::parse decodes once on entry,
 * so later reads of the text or the value need no decoding and cannot fail.
 */
#include "player/record/coded_number.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/codecs.h"
#include "platform/text.h"

namespace tallowby {
namespace {

// Ample for an int, whose longest decimal text, "-2147483648", takes 11 bytes.
constexpr std::size_t kMaxDecimalBytes = 64;

}  // namespace

std::string Encrypt_DecryptData::setEncryptValue(int value) {
    return encodeBase64(ZipData(std::to_string(value)));
}

int Encrypt_DecryptData::getDecryptValue(std::string_view coded) {
    if (coded.empty()) return 0;
    const auto value = parseInt(unzipText(decodeBase64(coded), kMaxDecimalBytes));
    if (!value) throw std::runtime_error("a coded number holds no integer");
    return *value;
}

std::string Encrypt_DecryptData::ZipData(std::string_view text) {
    return zipText(text);
}

std::string Encrypt_DecryptData::UnzipData(std::string_view bytes) {
    return unzipText(bytes);
}

CodedNumber CodedNumber::parse(std::string text) {
    // The empty text is 0, and is held as 0's own code: the backend reads no empty text.
    if (text.empty()) return CodedNumber(0);
    const int value = Encrypt_DecryptData::getDecryptValue(text);
    return {std::move(text), value};
}

int saturatingAdd(int value, std::int64_t amount) {
    constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
    // The room left on both sides is worked out in 64 bits, so nothing overflows on the way: for
    // 2147483640 plus 100 the clamp leaves 7, and the sum is 2147483647.
    return static_cast<int>(value + std::clamp(amount, kLowest - value, kHighest - value));
}

}  // namespace tallowby
