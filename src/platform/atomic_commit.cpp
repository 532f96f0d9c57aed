#include "platform/atomic_commit.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/codecs.h"
#include "platform/files.h"

namespace tallowby {

namespace {

namespace fs = std::filesystem;

constexpr const char* kStaging = ".staging";
constexpr const char* kJournal = ".journal";
constexpr const char* kReplace = ".replace";
constexpr const char* kReplaceKeeping = ".keep";
constexpr const char* kRemove = ".remove";
constexpr std::string_view kPrevious = ".previous";

const char* stagedKind(const std::string& name, bool removed, const KeptFiles& kept) {
    if (removed) return kRemove;
    return kept.contains(name) ? kReplaceKeeping : kReplace;
}

// Each content is synced before it is renamed, so a power cut cannot tear a file. The folder is
// not: that would double the wait in a saving frame, only to keep the last moment before the cut.
void stage(const fs::path& folder, const FileChanges& changes, const KeptFiles& kept,
           const CommitSeam& seam) {
    fs::create_directory(folder / kStaging);
    for (const auto& [name, content] : changes) {
        // Whatever could stop a rename must show now, while the commit can still be dropped.
        if (fs::is_directory(folder / name)) throw std::runtime_error(name + " is a folder");
        if (content) fs::create_directories((folder / name).parent_path());
        writeFile(folder / kStaging / (percentEncode(name) + stagedKind(name, !content, kept)),
                  content.value_or(""));
        seam("staged " + name);
    }
}

void rollForward(const fs::path& folder, const CommitSeam& seam) {
    const std::vector<fs::path> entries(fs::directory_iterator(folder / kJournal), {});
    for (const fs::path& entry : entries) {
        const fs::path target = folder / percentDecode(entry.stem().string());
        const fs::path previous = previousOf(target.string());
        // A kill between the two renames leaves no target, and the next recovery only renames.
        if (entry.extension() == kReplaceKeeping && fs::exists(target)) fs::rename(target, previous);
        if (entry.extension() == kReplace || entry.extension() == kReplaceKeeping) fs::rename(entry, target);
        if (entry.extension() == kRemove) {
            fs::remove(target);
            fs::remove(previous);
        }
        seam("placed " + entry.filename().string());
    }
    fs::remove_all(folder / kJournal);
}

}  // namespace

std::string previousOf(std::string_view name) {
    return std::string(name) + std::string(kPrevious);
}

void commitAtomically(const std::string& folder, const FileChanges& changes, const KeptFiles& kept,
                      const CommitSeam& seam) {
    const fs::path root(folder);
    const CommitSeam step = seam ? seam : [](std::string_view) {};
    recoverCommit(folder);
    stage(root, changes, kept, step);
    fs::rename(root / kStaging, root / kJournal);
    step("decided");
    rollForward(root, step);
}

void recoverCommit(const std::string& folder) {
    const fs::path root(folder);
    if (fs::exists(root / kJournal)) rollForward(root, [](std::string_view) {});
    fs::remove_all(root / kStaging);
}

}  // namespace tallowby
