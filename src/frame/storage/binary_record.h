#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallowby {

/// A value that is stored as its text.
template <class T>
concept StoredAsText = requires(const T& value) {
    { T::parse(std::string(value.text())) } -> std::same_as<T>;
};

/// Writes a self-describing record: the type's name, each field's name, type letter and value, and
/// a CRC-32 of all that. Integers are little-endian; a text is its 32-bit length and its bytes.
class RecordWriter {
public:
    explicit RecordWriter(std::string_view typeName) { putText(typeName); }

    void operator()(std::string_view name, int value);
    void operator()(std::string_view name, std::int64_t value);
    void operator()(std::string_view name, const std::string& value);
    void operator()(std::string_view name, const StoredAsText auto& value) { (*this)(name, value.text()); }

    std::string finish();

private:
    void putHead(std::string_view name, char type);
    void putText(std::string_view text);
    void putInteger(std::uint64_t value, std::size_t width);

    std::string bytes_;
};

/// Reads the same fields back in the same order. Throws std::runtime_error on anything that a
/// RecordWriter cannot have written.
class RecordReader {
public:
    RecordReader(std::string_view typeName, std::string_view bytes);

    void operator()(std::string_view name, int& value);
    void operator()(std::string_view name, std::int64_t& value);
    void operator()(std::string_view name, std::string& value);

    template <StoredAsText T>
    void operator()(std::string_view name, T& value) {
        std::string text;
        (*this)(name, text);
        value = T::parse(std::move(text));
    }

    void finish();

private:
    void takeHead(std::string_view name, char type);
    std::string_view takeText();
    std::uint64_t takeInteger(std::size_t width);
    std::string_view take(std::size_t count);

    std::string_view whole_;
    std::string_view rest_;
};

/// For a record with a `kTypeName` and a static `forEachField(record, visit)`.
template <class Record>
std::string encodeRecord(const Record& record) {
    RecordWriter writer(Record::kTypeName);
    Record::forEachField(record, writer);
    return writer.finish();
}

template <class Record>
Record decodeRecord(std::string_view bytes) {
    RecordReader reader(Record::kTypeName, bytes);
    Record record;
    Record::forEachField(record, reader);
    reader.finish();
    return record;
}

}  // namespace tallowby
