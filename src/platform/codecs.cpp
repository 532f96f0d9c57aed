/*
 * Converts byte strings to and from Base64, zlib, AES, hex and percent-encoding, and makes
 * checksums, digests and random bytes. Strings serve as raw byte buffers, which readable() and
 * writable() cast for the C libraries. Where the output's size is not known beforehand, a buffer
 * of the largest possible size is made and then cut to what the library wrote. Failures of the
 * libraries and malformed input go through require(), which throws.
 */
#include "platform/codecs.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <zlib.h>

#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace tallowby {

namespace {

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kAesKeyBytes = 32;

const unsigned char* readable(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int lengthOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

std::string runAes(std::string_view input, std::string_view key, bool encrypt) {
    require(key.size() == kAesKeyBytes, "the AES key is not 32 bytes long");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding can add up to a whole block: 16 bytes encrypt to 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The calls must run in this order, and && stops at the first that fails. ECB takes no
    // initialisation vector, hence the nullptr. When decrypting, the final call checks the
    // padding, so damaged data or a wrong key usually throws here.
    require(context && EVP_CipherInit(context.get(), EVP_aes_256_ecb(), readable(key), nullptr, encrypt) &&
                EVP_CipherUpdate(context.get(), writable(output), &body, readable(input), lengthOf(input)) &&
                EVP_CipherFinal(context.get(), writable(output) + body, &tail),
            encrypt ? "the data does not encrypt" : "the data does not decrypt");
    output.resize(body + tail);
    return output;
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    // The extra byte is for the zero that EVP_EncodeBlock writes after the text. Four bytes need 8
    // characters, so 9 are reserved and the resize drops the last.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(writable(text), readable(bytes), lengthOf(bytes)));
    return text;
}

std::string decodeBase64(std::string_view text) {
    // OpenSSL lets blanks and stray padding through, and decodes padding as zero bytes.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    // For a text of padding alone, npos + 1 wraps to 0 and digits is empty, so "====" counts four
    // padding characters and is refused. An empty text passes and decodes to nothing.
    const std::size_t padding = text.size() - digits.size();
    require(text.size() % 4 == 0 && padding <= 2 && digits.find_first_not_of(kBase64Alphabet) == digits.npos,
            "the text is not Base64");
    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(writable(bytes), readable(text), lengthOf(text));
    // "TQ==" decodes to 3 bytes, 2 of them from padding, which leaves "M".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string zipText(std::string_view text) {
    // On entry to compress2 size is the room available, on return the length written.
    // compressBound covers the worst case, so the room suffices.
    uLongf size = compressBound(text.size());
    std::string stream(size, '\0');
    require(compress2(writable(stream), &size, readable(text), text.size(), Z_BEST_COMPRESSION) == Z_OK,
            "the text does not compress");
    stream.resize(size);
    return stream;
}

// The limit is checked after each chunk, so the text outgrows maxBytes by at most 4096 bytes
// before this throws. Bytes after the end of the stream are ignored.
std::string unzipText(std::string_view stream, std::size_t maxBytes) {
    z_stream inflater{};
    require(inflateInit(&inflater) == Z_OK, "zlib does not start");
    // Frees zlib's state also when a require() below throws.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&inflater, inflateEnd);
    inflater.next_in = const_cast<unsigned char*>(readable(stream));
    inflater.avail_in = static_cast<uInt>(stream.size());

    std::string text;
    std::array<unsigned char, 4096> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        inflater.next_out = chunk.data();
        inflater.avail_out = chunk.size();
        status = inflate(&inflater, Z_NO_FLUSH);
        // A stream that is cut short ends here too: with no input left inflate reports
        // Z_BUF_ERROR, so the loop cannot spin.
        require(status == Z_OK || status == Z_STREAM_END, "the data is not a zlib stream");
        // inflate has moved next_out just past the last byte it wrote.
        text.append(chunk.data(), inflater.next_out);
        require(text.size() <= maxBytes, "the zlib stream inflates to too much");
    }
    return text;
}

std::uint32_t crc32Of(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, readable(bytes), bytes.size()));
}

std::string hexText(std::string_view bytes) {
    std::string text;
    // The byte must be unsigned, or values from 0x80 up could turn negative where char is signed.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string sha1Hex(std::string_view bytes) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    require(SHA1(readable(bytes), bytes.size(), writable(digest)), "SHA-1 is not available");
    return hexText(digest);
}

std::string encryptAes(std::string_view plain, std::string_view key) {
    return runAes(plain, key, true);
}

std::string decryptAes(std::string_view cipher, std::string_view key) {
    return runAes(cipher, key, false);
}

// A slash becomes %2F, which lets the atomic commit stage a path as a single file name.
std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        encoded +=
            isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    // text is the part not yet read; each round takes it up to and including one escape.
    for (std::size_t at; (at = text.find('%')) != text.npos; text.remove_prefix(at + 3)) {
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
        // Both digits must have been read, so "%4" at the end and "%4G" are refused.
        require(end - digits.data() == 2, "the text is not percent-encoded");
        decoded.append(text.substr(0, at)).push_back(static_cast<char>(byte));
    }
    return decoded.append(text);
}

// The text is twice as long as byteCount, two digits a byte.
std::string secureRandomHex(std::size_t byteCount) {
    std::string bytes(byteCount, '\0');
    require(RAND_bytes(writable(bytes), lengthOf(bytes)) == 1, "no random bytes are available");
    return hexText(bytes);
}

}  // namespace tallowby
