#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tallowby {

/// New contents by file name; no content means that the file goes.
using FileChanges = std::map<std::string, std::optional<std::string>, std::less<>>;
/// Files whose content before each change is kept beside them, under the name previousOf(name).
using KeptFiles = std::set<std::string, std::less<>>;

/// Called between the steps of a commit, with the step just done. A test stops the commit there, as a
/// kill or a full disk would, by throwing.
using CommitSeam = std::function<void(std::string_view step)>;

std::string previousOf(std::string_view name);

/// Changes several files of a folder so that a kill at any moment leaves all old or all new.
///
/// The changes are first written into ".staging". Renaming that to ".journal" is the one step that
/// decides; each file is then renamed into its place. Throws on any failure.
/// A kept file that is removed takes its previous copy with it.
void commitAtomically(const std::string& folder, const FileChanges& changes, const KeptFiles& kept = {},
                      const CommitSeam& seam = {});

/// Finishes a commit that was decided and drops one that was not. Throws on any failure.
void recoverCommit(const std::string& folder);

}  // namespace tallowby
