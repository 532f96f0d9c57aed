#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <system_error>

#include "platform/atomic_commit.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"

namespace tallowby {

namespace {

namespace fs = std::filesystem;

/// On a full disk, try about once a second instead of in every frame.
constexpr int kCommitsBetweenRetries = 60;

void requireInsideFolder(std::string_view name) {
    const auto leaves = [](const std::string& step) { return step.empty() || step == "." || step == ".."; };
    if (name.find('\0') != name.npos || std::ranges::any_of(split(name, '/'), leaves)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a name inside the data folder", name));
    }
}

SaveTrouble troubleOf(const std::exception& error) {
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    const bool full = system && (system->code() == std::errc::no_space_on_device ||
                                 system->code() == std::error_code(EDQUOT, std::generic_category()));
    return full ? SaveTrouble::DiskFull : SaveTrouble::Unwritable;
}

std::runtime_error unwritable(const std::string& path, const std::error_code& reason) {
    return std::runtime_error(fmt::format("cannot write to the data folder {}: {}", path, reason.message()));
}

/// The lock is on the folder itself, so it leaves no file behind and ends with the process.
FileDescriptor lockFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) throw unwritable(path, error);

    FileDescriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder || ::access(path.c_str(), W_OK | X_OK) != 0) {
        throw unwritable(path, {errno, std::generic_category()});
    }
    if (::flock(folder.number(), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error(fmt::format("the data folder {} is in use by another game", path));
    }
    return folder;
}

}  // namespace

struct DataFolder::State {
    std::string path;
    FileDescriptor lock;
    FileChanges unsaved{};
    KeptFiles kept{};
    /// Kept files whose previous copy is known to hold what they hold.
    std::set<std::string, std::less<>> previousIsPresent{};
    /// Damaged files that would not move out of the way, and so must not be replaced.
    std::set<std::string, std::less<>> stuck{};
    std::function<void()> saved{};
    CommitSeam seam{};
    int openTransactions = 0;
    int commitsUntilRetry = 0;
    std::optional<SaveTrouble> failing{};
    bool frozen = false;
    bool fellBack = false;

    void change(std::string_view name, std::optional<std::string> content) {
        requireInsideFolder(name);
        if (stuck.contains(name)) return logError("Not replacing the damaged file {}", name);
        unsaved.insert_or_assign(std::string(name), std::move(content));
        commitsUntilRetry = 0;
        if (openTransactions == 0) save();
    }

    /// When one kept file changes, the previous copies of the others are brought up to their present
    /// content, so that together the previous copies show the folder at one moment.
    void alignPreviousCopies() {
        const auto changes = [&](const std::string& name) { return unsaved.contains(name); };
        if (std::ranges::none_of(kept, changes)) return;
        for (const std::string& name : kept) {
            if (changes(name) || previousIsPresent.contains(name)) continue;
            if (const auto content = readFile(fmt::format("{}/{}", path, name)))
                unsaved.insert_or_assign(previousOf(name), *content);
        }
    }

    void save() {
        if (unsaved.empty() || frozen) return;
        try {
            alignPreviousCopies();
            commitAtomically(path, unsaved, kept, seam);
        } catch (const std::exception& error) {
            // A kill inside the commit: what it left is for the next start to find.
            if (frozen) return;
            if (!std::exchange(failing, troubleOf(error)))
                logError("Could not save, and will try again: {}", error.what());
            commitsUntilRetry = kCommitsBetweenRetries;
            return;
        }
        for (const std::string& name : kept) {
            if (unsaved.contains(previousOf(name))) previousIsPresent.insert(name);
            if (unsaved.contains(name)) previousIsPresent.erase(name);
        }
        unsaved.clear();
        if (std::exchange(failing, std::nullopt)) logDebug("Saved again, with all that waited");
        if (saved) saved();
    }
};

DataFolder::DataFolder(std::string path) : state_(new State{path, lockFolder(path)}) {
    try {
        // An empty commit finishes what a killed game left, and proves that the folder takes writes.
        commitAtomically(path, {});
    } catch (const std::system_error& error) {
        throw unwritable(path, error.code());
    }
}

DataFolder::~DataFolder() {
    if (state_->openTransactions == 0) state_->save();
}

std::string DataFolder::pathOf(std::string_view name) const {
    requireInsideFolder(name);
    return fmt::format("{}/{}", state_->path, name);
}

bool DataFolder::exists(std::string_view name) const {
    const auto change = state_->unsaved.find(name);
    return change != state_->unsaved.end() ? change->second.has_value() : fs::exists(pathOf(name));
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
    const auto change = state_->unsaved.find(name);
    return change != state_->unsaved.end() ? change->second : readFile(pathOf(name));
}

bool DataFolder::keepPrevious(std::string_view name) {
    requireInsideFolder(name);
    return state_->kept.emplace(name).second;
}

std::optional<std::string> DataFolder::readPrevious(std::string_view name) const {
    return readFile(previousOf(pathOf(name)));
}

void DataFolder::fallBack() {
    state_->fellBack = true;
}

bool DataFolder::takeFallBack() {
    return std::exchange(state_->fellBack, false);
}

void DataFolder::write(std::string_view name, std::string content) {
    state_->change(name, std::move(content));
}

void DataFolder::remove(std::string_view name) {
    state_->change(name, std::nullopt);
}

void DataFolder::setAside(std::string_view name) {
    if (state_->frozen) return;
    const std::string path = pathOf(name);
    std::string aside = path + ".damaged";
    std::error_code error;
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);

    fs::rename(path, aside, error);
    if (!error) return logError("{} cannot be read; it is kept as {}", name, aside);
    if (error == std::errc::no_such_file_or_directory) return;
    logError("{} can be neither read nor set aside: {}", name, error.message());
    state_->stuck.emplace(name);
}

void DataFolder::appendLine(std::string_view name, std::string_view line) {
    if (state_->frozen) return;
    try {
        appendToFile(pathOf(name), std::string(line) + '\n');
    } catch (const std::system_error& error) {
        logError("{}", error.what());
    }
}

void DataFolder::begin() {
    ++state_->openTransactions;
}

void DataFolder::commit() {
    if (--state_->openTransactions > 0) return;
    if (state_->commitsUntilRetry > 0 && --state_->commitsUntilRetry > 0) return;
    state_->save();
}

bool DataFolder::holdsUnsaved() const {
    return !state_->unsaved.empty();
}

std::optional<SaveTrouble> DataFolder::trouble() const {
    return state_->failing;
}

void DataFolder::whenSaved(std::function<void()> listener) {
    state_->saved = std::move(listener);
}

void DataFolder::freeze() {
    state_->frozen = true;
}

void DataFolder::setCommitSeam(CommitSeam seam) {
    state_->seam = std::move(seam);
}

}  // namespace tallowby
