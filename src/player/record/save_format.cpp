#include "player/record/save_format.h"

#include <algorithm>
#include <functional>

#include "frame/storage/binary_record.h"

namespace tallowby {
namespace {

constexpr std::string_view kTypeName = "Game";

/// A file that is sound but for a debt is worth keeping, without the debt.
void forgiveDebts(GameFields& fields) {
    for (CodedNumber* balance : {&fields.coins, &fields.diamonds, &fields.energy, &fields.maxEnergy}) {
        if (balance->value() < 0) *balance = CodedNumber(0);
    }
    fields.xps = std::max(0, fields.xps);
}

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
    forgiveDebts(fields);
    return fields;
}

}  // namespace tallowby
