/*
 * Encodes a record's fields into a string of bytes, and checks names, types and lengths as it
 * reads them back in the same order. The writer appends; the reader takes from the front and
 * throws at the first mismatch. Call finish last on both sides: the checksum is tested only there,
 * so values read earlier are not yet confirmed.
 */
#include "frame/storage/binary_record.h"

#include <stdexcept>

#include "platform/codecs.h"

namespace tallowby {
namespace {

constexpr std::size_t kWord = 4;
// These letters are part of the stored bytes, so changing one makes existing records unreadable.
constexpr char kInt = 'i';
constexpr char kLong = 'l';
constexpr char kText = 's';

void require(bool condition, std::string_view what) {
    if (!condition) throw std::runtime_error(std::string(what) + " is wrong");
}

}  // namespace

void RecordWriter::operator()(std::string_view name, int value) {
    putHead(name, kInt);
    // A negative value is sign-extended and then cut to its low four bytes: -1 is stored as FF FF
    // FF FF, which the reader casts back to -1.
    putInteger(value, kWord);
}

void RecordWriter::operator()(std::string_view name, std::int64_t value) {
    putHead(name, kLong);
    putInteger(value, 2 * kWord);
}

void RecordWriter::operator()(std::string_view name, const std::string& value) {
    putHead(name, kText);
    putText(value);
}

std::string RecordWriter::finish() {
    // The checksum is computed before its own bytes are appended, so it covers all that precedes
    // it.
    putInteger(crc32Of(bytes_), kWord);
    return std::move(bytes_);
}

void RecordWriter::putHead(std::string_view name, char type) {
    putText(name);
    bytes_ += type;
}

void RecordWriter::putText(std::string_view text) {
    putInteger(text.size(), kWord);
    bytes_ += text;
}

void RecordWriter::putInteger(std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) bytes_ += static_cast<char>(value >> (8 * i));
}

// Both views point into the caller's bytes, which must outlive the reader.
RecordReader::RecordReader(std::string_view typeName, std::string_view bytes) : whole_(bytes), rest_(bytes) {
    require(takeText() == typeName, "the record's type");
}

void RecordReader::operator()(std::string_view name, int& value) {
    takeHead(name, kInt);
    value = static_cast<int>(takeInteger(kWord));
}

void RecordReader::operator()(std::string_view name, std::int64_t& value) {
    takeHead(name, kLong);
    value = static_cast<std::int64_t>(takeInteger(2 * kWord));
}

void RecordReader::operator()(std::string_view name, std::string& value) {
    takeHead(name, kText);
    value = takeText();
}

void RecordReader::finish() {
    require(rest_.size() == kWord, "the length");
    // The length test comes first: with four bytes left, the whole has at least four, so the
    // subtraction cannot wrap.
    require(takeInteger(kWord) == crc32Of(whole_.substr(0, whole_.size() - kWord)), "the checksum");
}

void RecordReader::takeHead(std::string_view name, char type) {
    require(takeText() == name && take(1).front() == type, name);
}

std::string_view RecordReader::takeText() {
    return take(takeInteger(kWord));
}

std::uint64_t RecordReader::takeInteger(std::size_t width) {
    const std::string_view bytes = take(width);
    std::uint64_t value = 0;
    // Goes from the last byte to the first: 02 01 00 00 gives 258. The unsigned cast keeps a byte
    // of 0x80 or more from sign-extending over the others.
    for (std::size_t i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

std::string_view RecordReader::take(std::size_t count) {
    // A damaged length, however large, stops here before anything is copied.
    if (count > rest_.size()) throw std::runtime_error("it ends early");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

}  // namespace tallowby
