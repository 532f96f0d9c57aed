#pragma once

#include <optional>
#include <stdexcept>

#include "engine/event.h"
#include "engine/registry.h"
#include "frame/storage/binary_record.h"

namespace tallowby {

/// What the encrypted store writes in place of a file that is missing.
struct SaveData {
    static constexpr std::string_view kTypeName = "SaveData";

    static SaveData& current() { return runWide<SaveData>(); }
    static void forEachField(auto& record, auto& visit) { visit("version", record.version); }

    int version = 0;
};

/// Encrypted records, a file each, in the folder SavedData of the data folder. A name that would
/// lead outside that folder has no path, and nothing is read or written for it.
class PlayerPrefsPlus {
public:
    static std::string GetPath(std::string_view name);
    static bool IsFileExist(std::string_view name);
    static void DeleteKey(std::string_view name);

    /// The callback comes only once the file is written.
    template <class Record>
    static void SetFile(std::string_view name, const Record& record, const Callback& callback = {}) {
        if (writeEncrypted(name, encodeRecord(record)) && callback) callback();
    }

    /// Nothing for a missing file or another kind of record. Throws when the file does not decrypt.
    template <class Record>
    static std::optional<Record> GetFile(std::string_view name) {
        const std::optional<std::string> bytes = readDecrypted(name);
        try {
            if (bytes) return decodeRecord<Record>(*bytes);
        } catch (const std::runtime_error&) {
        }
        return std::nullopt;
    }

private:
    static bool writeEncrypted(std::string_view name, const std::string& bytes);
    static std::optional<std::string> readDecrypted(std::string_view name);
};

}  // namespace tallowby
