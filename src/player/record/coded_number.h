#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tallowby {

/// Balances and career totals are held as coded numbers in the record and on the wire: the Base64
/// of a zlib stream of the decimal text.
struct Encrypt_DecryptData {
    static std::string setEncryptValue(int value);
    /// The empty text is 0. Throws std::runtime_error on any other text that is no coded number.
    static int getDecryptValue(std::string_view coded);

    static std::string ZipData(std::string_view text);
    static std::string UnzipData(std::string_view bytes);
};

/// A coded text that is known to decode, together with its value.
class CodedNumber {
public:
    explicit CodedNumber(int value) : CodedNumber(Encrypt_DecryptData::setEncryptValue(value), value) {}
    /// Throws as getDecryptValue does. The empty text becomes the code of 0.
    static CodedNumber parse(std::string text);

    const std::string& text() const { return text_; }
    int value() const { return value_; }

private:
    CodedNumber(std::string text, int value) : text_(std::move(text)), value_(value) {}

    std::string text_;
    int value_;
};

/// The sum, held at the limits of an int.
int saturatingAdd(int value, std::int64_t amount);

}  // namespace tallowby
