#pragma once

#include <map>
#include <optional>
#include <string>

namespace tallowby {

/// New contents by file name; no content means that the file goes.
using FileChanges = std::map<std::string, std::optional<std::string>, std::less<>>;

/// Changes several files of a folder so that a kill at any moment leaves all old or all new.
///
/// The changes are first written into ".staging". Renaming that to ".journal" is the one step that
/// decides; each file is then renamed into its place. Throws on any failure.
void commitAtomically(const std::string& folder, const FileChanges& changes);

/// Finishes a commit that was decided and drops one that was not. Throws on any failure.
void recoverCommit(const std::string& folder);

}  // namespace tallowby
