#include "player/record/save_format.h"

#include <stdexcept>

#include "platform/codecs.h"

namespace tallowby {
namespace {

constexpr std::string_view kTypeName = "Game";
constexpr std::size_t kWord = 4;

constexpr std::string_view typeOf(int) {
    return "i";
}
constexpr std::string_view typeOf(std::int64_t) {
    return "l";
}
constexpr std::string_view typeOf(const std::string&) {
    return "s";
}
constexpr std::string_view typeOf(const CodedNumber&) {
    return "s";
}

struct Writer {
    std::string bytes;

    void putInteger(std::uint64_t value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
    }
    void put(int value) { putInteger(value, kWord); }
    void put(std::int64_t value) { putInteger(value, 2 * kWord); }
    void put(const CodedNumber& number) { put(number.text()); }
    void put(std::string_view text) {
        putInteger(text.size(), kWord);
        bytes += text;
    }
};

struct Reader {
    std::string_view rest;

    std::string_view take(std::size_t count) {
        if (count > rest.size()) throw std::runtime_error("it ends early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }
    std::uint64_t takeInteger(std::size_t width) {
        const std::string_view bytes = take(width);
        std::uint64_t value = 0;
        for (std::size_t i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return value;
    }
    std::string_view takeText() { return take(takeInteger(kWord)); }

    void get(int& value) { value = static_cast<int>(takeInteger(kWord)); }
    void get(std::int64_t& value) { value = static_cast<std::int64_t>(takeInteger(2 * kWord)); }
    void get(std::string& text) { text = takeText(); }
    void get(CodedNumber& number) { number = CodedNumber::parse(std::string(takeText())); }
};

void require(bool condition, std::string_view what) {
    if (!condition) throw std::runtime_error(std::string(what) + " is wrong");
}

}  // namespace

std::string encodeSave(const GameFields& fields) {
    Writer writer;
    writer.put(kTypeName);
    forEachGameField(fields, [&](std::string_view name, const auto& field) {
        writer.put(name);
        writer.bytes += typeOf(field);
        writer.put(field);
    });
    writer.putInteger(crc32Of(writer.bytes), kWord);
    return writer.bytes;
}

GameFields decodeSave(std::string_view bytes) {
    Reader reader{bytes};
    require(reader.takeText() == kTypeName, "the record's type");
    GameFields fields;
    forEachGameField(fields, [&](std::string_view name, auto& field) {
        require(reader.takeText() == name && reader.take(1) == typeOf(field), name);
        reader.get(field);
    });
    require(reader.rest.size() == kWord, "the length");
    require(reader.takeInteger(kWord) == crc32Of(bytes.substr(0, bytes.size() - kWord)), "the checksum");
    return fields;
}

}  // namespace tallowby
