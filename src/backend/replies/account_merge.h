#pragma once

/// A social login whose id already belongs to another profile: the one at the higher level survives,
/// and an account lives on one device at a time. Each step is started by the reply of the last.
namespace tallowby {

class JsonReader;
struct Reply;

/// The reply to a change of name, avatar or social id. Its refusal starts the merge.
void finishProfileUpdate(const Reply& reply);
/// Deletes the found profile when it is at a lower level than this device's, and else adopts it.
void mergeWithFoundProfile(const Reply& reply);
/// The found profile has been deleted, so its social id can go to this device's.
void claimFreedSocialId();
/// The backend has registered this device as the one that holds the adopted account.
void finishTakeover();
/// Another device has adopted this account: this one starts over as a new guest. Once only: the
/// wiped device holds no account.
void yieldToOtherDevice();

/// The stored energy plus the whole refills since it was stored, up to the capacity.
int caughtUpEnergy(int stored, int capacity, double secondsAway, int refillMinutes);

}  // namespace tallowby
