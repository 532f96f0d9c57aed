#pragma once

namespace tallowby {

struct Reply;

/// Applies an accepted welcome: sets a new player up, or takes the server's profile when it is at a
/// higher level, and then the configuration. An account that is gone or has moved wipes this device.
/// False when the profile in it is refused, which leaves the game without a welcome.
bool syncWithWelcome(const Reply& reply);

/// A welcome that failed to arrive or was refused leaves the loading panel with nothing to wait for:
/// the player is shown at once that the server cannot be used, and the ways on.
void reportFailedWelcome();
/// The same for a welcome whose reading broke off, unless it had already come as far as the ads.
void reportUnreadableWelcome();

}  // namespace tallowby
