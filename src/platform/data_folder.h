#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/atomic_commit.h"

namespace tallowby {

/// Why the changes have not reached the disk.
enum class SaveTrouble { DiskFull, Unwritable };

/// One player's folder, locked against a second game for as long as this lives.
///
/// Writes and removals between begin() and commit() reach the disk together or not at all. The
/// frame loop wraps each frame in one such transaction, so a kill can never separate a reward from
/// the key that guards it. Outside a transaction each write is atomic on its own.
class DataFolder {
public:
    /// Throws, with a line fit to show the player, when the folder is unwritable or in use.
    explicit DataFolder(std::string path);
    ~DataFolder();

    std::string pathOf(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// Nothing when the file is missing; throws when it is there but cannot be read.
    std::optional<std::string> read(std::string_view name) const;

    /// From now on the folder keeps a previous copy of the file beside it, to fall back to when the
    /// file is found damaged: what it held before the last change of any kept file. Says whether it
    /// was not kept yet.
    bool keepPrevious(std::string_view name);
    /// What the file held before the last change of any kept file; nothing when there is no such copy.
    /// The previous copies of all kept files show the folder at one moment.
    std::optional<std::string> readPrevious(std::string_view name) const;
    /// One kept file was found damaged and its previous copy taken: the others must follow it, once.
    void fallBack();
    bool takeFallBack();

    /// Replaces the file. A failure is logged and leaves the old content.
    void write(std::string_view name, std::string content);
    void remove(std::string_view name);
    /// Moves a damaged file out of the way, under a name not yet taken.
    void setAside(std::string_view name);
    /// Adds a line to a log-like file, outside any transaction.
    void appendLine(std::string_view name, std::string_view line);

    /// Transactions nest; the outermost commit writes. It costs nothing when nothing changed. After
    /// a failure, reads still give the new content and a later commit tries again.
    void begin();
    void commit();

    /// Some change has not reached the disk: one of this transaction, or one that failed to save.
    bool holdsUnsaved() const;
    /// Why the last commit failed, while its changes wait for the next; nothing once one succeeds.
    std::optional<SaveTrouble> trouble() const;
    /// Called whenever a commit has brought every change to the disk.
    void whenSaved(std::function<void()> listener);

    /// From now on nothing reaches the disk, as if the process had been killed.
    void freeze();
    /// Runs between the steps of every commit from now on. Freezing the folder and throwing there is a
    /// kill inside the commit; throwing alone is a disk that takes no more.
    void setCommitSeam(CommitSeam seam);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tallowby
