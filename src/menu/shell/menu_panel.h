#pragma once

namespace tallowby {

/// The full-screen panels, of which exactly one is shown.
enum class MenuPanel {
    Main,
    PracticeSetup,
    Matchmaking,
    /// Holds the test screens of a developer's build.
    Spare,
    Leaderboard,
    Profile,
    Lobbies,
    Bats,
    Settings,
    Loading,
    SoftUpdate,
    ForcedUpdate,
};

inline constexpr int kMenuPanelCount = static_cast<int>(MenuPanel::ForcedUpdate) + 1;

constexpr bool showsEnergyBar(MenuPanel panel) {
    using enum MenuPanel;
    return panel != PracticeSetup && panel != Spare && panel != Leaderboard && panel != Profile &&
           panel != Bats && panel != Settings;
}

/// The coin bar, the diamond bar and the energy-plus button.
constexpr bool showsWallet(MenuPanel panel) {
    using enum MenuPanel;
    return panel != Matchmaking && panel != Leaderboard && panel != Profile && panel != Settings;
}

}  // namespace tallowby
