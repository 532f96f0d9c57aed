/*
 * Converts the record to save bytes and back, coping with damage field by field. readSave opens
 * the bytes, walks the fields through TolerantReader, checks the end and then lifts negative
 * balances. Its SaveReading names the unreadable fields, which stay at their defaults, and says
 * whether the layout held. decodeSave is the strict variant, which throws unless the reading is
 * whole, while takeField lets a caller fill a gap from another save.
 */
#include "player/record/save_format.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "frame/storage/binary_record.h"
#include "platform/json_reader.h"

namespace tallowby {
namespace {

constexpr std::string_view kTypeName = "Game";
// Has to match the packaged catalogue, since it decides which selected bat a save may name.
constexpr int kBats = 16;

/// A file that is sound but for a debt is worth keeping, without the debt.
void forgiveDebts(GameFields& fields) {
    for (CodedNumber* balance : {&fields.coins, &fields.diamonds, &fields.energy, &fields.maxEnergy}) {
        // A balance of -20 becomes 0 without being listed as unreadable, so no older balance is
        // fetched in its place.
        if (balance->value() < 0) *balance = CodedNumber(0);
    }
    fields.xps = std::max(0, fields.xps);
}

bool between(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

bool makesSense(std::string_view name, int value) {
    // A country or city that the game does not know reads as none where it is shown.
    if (name == "globalVersion" || name == "user_Id" || name == "playerImageValue" ||
        name == "playerSelectedCountry" || name == "playerSelectedCity")
        return value >= -1;
    if (name == "maxEnergyLimit") return value >= 1;
    if (name == "selectedBatIdValue") return between(value, 0, kBats - 1);
    if (name == "freeCoinsValue") return value >= 0;
    // Names without a rule pass, xps among them: a negative one is raised to 0 by forgiveDebts
    // instead.
    return true;
}

namespace {

bool fieldMakesSense(std::string_view name, int value) {
    return makesSense(name, value);
}

// Serves localVersion, the one 64-bit field, which has no limits.
bool fieldMakesSense(std::string_view, std::int64_t) {
    return true;
}

bool fieldMakesSense(std::string_view name, const std::string& value) {
    if (name == "loginType") return value == kGuestLogin || value == kSocialLogin;
    if (name == "batUpgradeSystem") {
        try {
            // Malformed JSON throws and an empty catalogue has size 0; both end as false, so the
            // caller sees a single kind of refusal.
            return JsonReader::parse(value).size() > 0;
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

/// Reads each field on its own: one that does not decode or make sense is left out alone, while a
/// layout that breaks leaves out every field from there on.
class TolerantReader {
public:
    TolerantReader(RecordReader& reader, SaveReading& reading) : reader_(reader), reading_(reading) {}

    template <class Field>
    void operator()(std::string_view name, Field& field) {
        // Once the layout is lost, the later fields cannot be located in the bytes, only listed by
        // name.
        if (broken_) return leaveOut(name);
        try {
            read(name, field);
        } catch (const std::runtime_error&) {
            leaveOut(name);
        }
    }

    bool broken() const { return broken_; }

private:
    template <class Field>
    void read(std::string_view name, Field& field) {
        if constexpr (std::is_same_v<Field, CodedNumber>) {
            std::string text;
            readLayout(name, text);
            // The text has been read in full by now, so a failure to decode costs this field alone
            // and the next one is still read from the right place.
            field = CodedNumber::parse(std::move(text));
        } else {
            // Read into a local first, so that the field keeps its default when the value is
            // refused.
            Field value{};
            readLayout(name, value);
            if (!fieldMakesSense(name, value)) throw std::runtime_error("makes no sense");
            field = std::move(value);
        }
    }

    template <class Raw>
    void readLayout(std::string_view name, Raw& value) {
        try {
            reader_(name, value);
        } catch (const std::runtime_error&) {
            // This flag tells a broken layout from a refused value, since both reach the outer
            // catch as std::runtime_error.
            broken_ = true;
            throw;
        }
    }

    void leaveOut(std::string_view name) { reading_.unreadable.emplace_back(name); }

    RecordReader& reader_;
    SaveReading& reading_;
    bool broken_ = false;
};

}  // namespace

std::string encodeSave(const GameFields& fields) {
    RecordWriter writer(kTypeName);
    // forEachGameField takes its visitor by value; std::ref makes the fields land in the very
    // writer that finish is called on.
    forEachGameField(fields, std::ref(writer));
    return writer.finish();
}

GameFields decodeSave(std::string_view bytes) {
    SaveReading reading = readSave(bytes);
    if (!reading.whole()) throw std::runtime_error("the save file is damaged");
    return std::move(reading.fields);
}

SaveReading readSave(std::string_view bytes) {
    SaveReading reading;
    std::optional<RecordReader> reader;
    try {
        reader.emplace(kTypeName, bytes);
    } catch (const std::runtime_error&) {
        forEachGameField(reading.fields,
                         [&](std::string_view name, auto&) { reading.unreadable.emplace_back(name); });
        return reading;
    }
    TolerantReader tolerant(*reader, reading);
    forEachGameField(reading.fields, std::ref(tolerant));
    try {
        reader->finish();
        // A field refused for its content alone leaves intact true, and mended relies on that to
        // replace single fields instead of the whole save.
        reading.intact = !tolerant.broken();
    } catch (const std::runtime_error&) {
        // Every field may have been read by now, yet a bad end still marks the layout as broken.
        reading.intact = false;
    }
    forgiveDebts(reading.fields);
    return reading;
}

void takeField(GameFields& to, const GameFields& from, std::string_view name) {
    forEachGameField(to, [&](std::string_view toName, auto& field) {
        if (toName != name) return;
        forEachGameField(from, [&](std::string_view fromName, const auto& value) {
            // The inner visitor is compiled for every pair of field types, so the assignment has
            // to vanish where they differ. A name that no field has changes nothing.
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::decay_t<decltype(value)>>) {
                if (fromName == name) field = value;
            }
        });
    });
}

}  // namespace tallowby
