#include "player/record/save_format.h"

#include <functional>

#include "frame/storage/binary_record.h"

namespace tallowby {
namespace {

constexpr std::string_view kTypeName = "Game";

}  // namespace

std::string encodeSave(const GameFields& fields) {
    RecordWriter writer(kTypeName);
    forEachGameField(fields, std::ref(writer));
    return writer.finish();
}

GameFields decodeSave(std::string_view bytes) {
    RecordReader reader(kTypeName, bytes);
    GameFields fields;
    forEachGameField(fields, std::ref(reader));
    reader.finish();
    return fields;
}

}  // namespace tallowby
