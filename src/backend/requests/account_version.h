#pragma once

#include <optional>

#include "contracts/http_state.h"

/// Which state of the account this device holds, by the account's version.
///
/// The device numbers its own changes: each change to the account goes out under a number one past
/// the one before, kept in the same commit as the change, and the backend's version moves to the
/// highest number that it has taken. So the backend is ahead of the device only where the device has
/// lost something that it had sent (it went back to an older copy of its files), or another device
/// has written. The device also keeps the highest version that the backend has acknowledged: a
/// backend below that has lost what it took.
namespace tallowby {

class JsonReader;

/// The changes that the backend numbers: whatever this device writes into its own account.
bool isAccountChange(HTTP_STATE state);

/// The number under which the change now being sent goes out.
int numberNextChange();
/// The version of the state that this device holds.
int heldVersion();
/// The highest version that the backend has told this device it holds.
int acknowledgedVersion();

/// An accepted change's reply, or a welcome's: the backend holds at least this.
void acknowledgeVersion(int version);
/// This device now holds the backend's own copy, at the backend's version.
void holdBackendsVersion(int version);
/// The backend has been sent everything again: it is from its version on that a loss shows.
void forgetAcknowledged(int version);

/// The "AccountVersion" of a reply, where it says one.
std::optional<int> versionIn(const JsonReader& root);

}  // namespace tallowby
