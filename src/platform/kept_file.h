#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tallowby {

class DataFolder;

/// What a start does with one file that the data folder keeps a previous copy of.
struct KeptFileReader {
    /// How the log names it: "The preferences", "The save file".
    std::string_view what;
    /// Takes the file's text, and says whether it held everything intact.
    std::function<bool(std::string_view text)> take;
    /// Takes what it can of the previous copy (nothing when there is none or it cannot be read), and
    /// says whether that copy took the file's place whole. Asked after `take` found the file damaged,
    /// or before it, when another kept file has gone back to its copy.
    std::function<bool(const std::optional<std::string>& previous)> takePrevious;
};

enum class KeptFileState {
    Missing,
    Intact,
    /// The previous copy took its place; it needs writing again.
    WentBack,
    /// Damaged, and what the copy could give was taken; it needs writing again.
    Mended,
};

/// Reads the file at start. A damaged one is set aside for a look, and its previous copy is offered
/// in its place. When one kept file goes back to its copy, the others kept then follow it, so that
/// a pending key that came back never pays again what a later save already holds.
KeptFileState loadKeptFile(DataFolder& folder, std::string_view name, const KeptFileReader& reader);

}  // namespace tallowby
