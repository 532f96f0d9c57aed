/*
 * Loads one file of the data folder and chooses between its current text and the earlier copy. The
 * reader's take and takePrevious judge each text by returning whether they accept it. A damaged
 * file whose copy is accepted calls fallBack on the folder, and first loadings ask takeFallBack
 * before they try their current text.
 */
#include "platform/kept_file.h"

#include "platform/data_folder.h"
#include "platform/log.h"

namespace tallowby {

namespace {

/// An unreadable file counts as damaged; a missing one as none.
std::optional<std::string> readOrEmpty(DataFolder& folder, std::string_view name, std::string_view what) {
    try {
        return folder.read(name);
    } catch (const std::exception& error) {
        logError("{} cannot be read: {}", what, error.what());
        return "";
    }
}

std::optional<std::string> previousOrNothing(DataFolder& folder, std::string_view name,
                                             std::string_view what) {
    try {
        return folder.readPrevious(name);
    } catch (const std::exception& error) {
        logError("{}: its copy cannot be read: {}", what, error.what());
        // The reader's takePrevious is still called, so it must accept being given nothing.
        return std::nullopt;
    }
}

}  // namespace

KeptFileState loadKeptFile(DataFolder& folder, std::string_view name, const KeptFileReader& reader) {
    // Only a start's first reading follows the others back: a later one reads what this run wrote.
    const bool atStart = folder.keepPrevious(name);
    const std::optional<std::string> text = readOrEmpty(folder, name, reader.what);
    if (!text) return KeptFileState::Missing;

    // atStart is tested first, so later loadings never call takeFallBack. If the reader refuses
    // the copy, the current text is tried after all.
    if (atStart && folder.takeFallBack()) {
        if (reader.takePrevious(previousOrNothing(folder, name, reader.what))) {
            logWarning("{}: goes back with the others to the copy before their last change", reader.what);
            return KeptFileState::WentBack;
        }
    }
    if (reader.take(*text)) return KeptFileState::Intact;

    folder.setAside(name);
    if (reader.takePrevious(previousOrNothing(folder, name, reader.what))) {
        logWarning("{}: damaged; the copy before the last change takes its place", reader.what);
        // Reached only once the reader has accepted the copy; a file that is merely mended does
        // not send the others back.
        folder.fallBack();
        return KeptFileState::WentBack;
    }
    logWarning("{}: damaged; what cannot be read comes from its copy, or else will start afresh",
               reader.what);
    return KeptFileState::Mended;
}

}  // namespace tallowby
