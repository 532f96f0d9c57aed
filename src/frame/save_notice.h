#pragma once

#include <optional>

#include "engine/registry.h"
#include "platform/data_folder.h"
#include "ui/graphics.h"

namespace tallowby {

namespace save_notice {
inline constexpr std::string_view kDiskFull = "Your progress cannot be saved: your disk is full";
inline constexpr std::string_view kUnwritable = "Your progress cannot be saved: its folder takes no changes";
inline constexpr std::string_view kMakeRoom = "Free some space, and it will be saved";
inline constexpr std::string_view kWaitForIt = "It will be saved as soon as it can be";
}  // namespace save_notice

/// One place for the notice, clear of what a screen shows there.
struct SaveNoticeCard {
    SaveNoticeCard(Node& root, const Place& place);

    Panel& box;
    Text& message;
    Text& hint;
};

struct SaveNoticeView {
    explicit SaveNoticeView(Node& root);

    /// Above the bags' row, beside the batsman, on the menu.
    SaveNoticeCard besideTheBatsman;
    /// Under the scoreboard, in the sky, on every other screen.
    SaveNoticeCard underTheBoard;
};

/// Tells the player, for as long as it lasts, that what he does is not reaching the disk. It is
/// kept, and the requests that report it wait, until a save succeeds.
class SaveNotice : public Behaviour, public Singleton<SaveNotice> {
public:
    explicit SaveNotice(Node& root) : Behaviour(root), view_(root) {}

private:
    void onFrame() override;

    SaveNoticeView view_;
    std::optional<SaveTrouble> shown_;
};

}  // namespace tallowby
