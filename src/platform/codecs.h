#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Bytes travel in std::string. Whatever decodes throws std::runtime_error on bad input.
namespace tallowby {

std::string encodeBase64(std::string_view bytes);
/// The standard alphabet with its padding, and nothing else.
std::string decodeBase64(std::string_view text);

inline constexpr std::size_t kMaxUnzippedBytes = 4 << 20;

/// A zlib stream at level 9.
std::string zipText(std::string_view text);
std::string unzipText(std::string_view stream, std::size_t maxBytes = kMaxUnzippedBytes);

std::uint32_t crc32Of(std::string_view bytes);
/// Two lower-case digits a byte.
std::string hexText(std::string_view bytes);
std::string sha1Hex(std::string_view bytes);

/// AES-256 in ECB mode with PKCS#7 padding. The key is 32 bytes.
std::string encryptAes(std::string_view plain, std::string_view key);
std::string decryptAes(std::string_view cipher, std::string_view key);

/// Escapes all but the characters that mean nothing anywhere in an address.
std::string percentEncode(std::string_view text);
std::string percentDecode(std::string_view text);

/// That many unguessable bytes, as twice as many digits.
std::string secureRandomHex(std::size_t byteCount);

}  // namespace tallowby
