#pragma once

namespace tallowby {

struct Reply;

/// Applies an accepted welcome: sets a new player up, or takes the server's profile when it is at a
/// higher level, and then the configuration. An account that is gone or has moved wipes this device.
void syncWithWelcome(const Reply& reply);

}  // namespace tallowby
