/*
 * Turns a record's name into a path under SavedData and moves AES-encrypted bytes to and from that
 * file. The header's templates encode and decode the records, so this code handles plain byte
 * strings. Reads, writes, checks and deletions get their path from GetPath, and a refused name
 * comes back as an empty path, which ends a read or write early. A read that finds no file leaves
 * a SaveData record in its place.
 */
#include "frame/storage/player_prefs_plus.h"

#include <filesystem>

#include "engine/app.h"
#include "platform/codecs.h"
#include "platform/files.h"

namespace tallowby {
namespace {

namespace fs = std::filesystem;

// The length is spelled out because a view made from the literal alone would end before the NUL.
constexpr std::string_view kSeparators{"/\\\0", 3};

std::string key() {
    return settings().text("encryptedStore.key");
}

}  // namespace

std::string PlayerPrefsPlus::GetPath(std::string_view name) {
    if (name.find_first_of(kSeparators) != std::string_view::npos) {
        logError("A stored file's name cannot hold a path");
        return {};
    }
    const std::string folder = platform().dataFolder().pathOf("SavedData");
    logDebug("dir : {}", folder);
    std::error_code error;
    // A folder that already exists sets no error here.
    fs::create_directory(folder, error);
    if (error) logError("Directory could not be created, Access Denied!");
    return fmt::format("{}/{}.qzd", folder, name.empty() ? "default" : name);
}

bool PlayerPrefsPlus::IsFileExist(std::string_view name) {
    std::error_code error;
    const bool exists = fs::exists(GetPath(name), error);
    if (error) logError("File doesnt exist with error:{}", error.message());
    return exists;
}

void PlayerPrefsPlus::DeleteKey(std::string_view name) {
    if (IsFileExist(name)) fs::remove(GetPath(name));
}

bool PlayerPrefsPlus::writeEncrypted(std::string_view name, const std::string& bytes) {
    const std::string path = GetPath(name);
    if (path.empty()) return false;
    // The bytes go to a draft that is then renamed over the real file, so a failed write leaves
    // the previous save whole.
    const std::string draft = path + ".new";
    try {
        writeFile(draft, encryptAes(bytes, key()));
        fs::rename(draft, path);
        return true;
    } catch (const std::runtime_error& error) {
        logError("{}", error.what());
        return false;
    }
}

std::optional<std::string> PlayerPrefsPlus::readDecrypted(std::string_view name) {
    const std::string path = GetPath(name);
    if (path.empty()) return std::nullopt;
    const std::optional<std::string> cipher = readFile(path);
    if (!cipher) {
        logDebug("Saved file not found at {0}", path);
        // The caller still gets nothing this time; the new file is there for the next read.
        SetFile(name, SaveData::current(), [&] { logDebug(" {0} File Saved", path); });
        return std::nullopt;
    }
    try {
        return decryptAes(*cipher, key());
    } catch (const std::runtime_error&) {
        logError("File is corrupt.");
        // GetFile calls this outside its try block, so the exception reaches the caller instead of
        // passing for a missing record.
        throw;
    }
}

}  // namespace tallowby
