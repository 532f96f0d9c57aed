#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json_object.h"
#include "platform/json_reader.h"

namespace tallowby {

/// A record that maps itself from and to JSON text.
template <class Record>
concept JsonRecord = requires(Record record, std::string_view text) {
    record.overlay(text);
    { record.json() } -> std::convertible_to<std::string>;
};

struct JsonHandler {
    /// Overwrites the fields that the text carries.
    static void GetDataFromJson(std::string_view text, JsonRecord auto& record) { record.overlay(text); }

    template <JsonRecord Record>
    static Record& GetDataObjFromJson(std::string_view text, Record& record) {
        record.overlay(text);
        return record;
    }
};

/// Arrays of records, wrapped in an object under "Items".
struct JsonHelper {
    template <JsonRecord Record>
    static std::vector<Record> FromJson(std::string_view text) {
        std::vector<Record> Items;
        for (const JsonReader& item : JsonReader::parse(text)["Items"].items())
            Items.emplace_back().overlay(item.json());
        return Items;
    }

    template <JsonRecord Record>
    static std::string ToJson(const std::vector<Record>& array) {
        JsonArray Items;
        for (const Record& record : array) Items.add(JsonReader::parse(record.json()));
        return JsonObject().add("Items", Items).text();
    }
};

}  // namespace tallowby
