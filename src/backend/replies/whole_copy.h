#pragma once

/// Where the backend and this device hold different states of the account, one takes the other's
/// whole copy (wallet, career, bag slots, free-coins clock, coin-video allowance and the bats), never
/// a part of it. Each throws at a value that is missing or malformed, before it changes anything.
namespace tallowby {

class JsonReader;

/// The backend's version is ahead of this device's: it holds changes that this device has lost. Its
/// bats come with the catalogue's fetch, so the profile waits for that and both are taken in the
/// one frame. `profile` is the welcome's, and `storageVersion` its catalogue's.
void takeBackendsCopy(const JsonReader& profile, int accountVersion, int storageVersion);
/// A fetched catalogue, with the profile that waited for it, if any.
void applyFetchedCopy(const JsonReader& items);
/// The fetch that a profile waited for was refused: the next welcome asks again.
void forgetWaitingCopy();

/// The backend lost the account, or has just been taken over from a device that may have written
/// meanwhile: everything that this device holds of it goes out again, in the order that bags keep.
void sendWholeCopy();

}  // namespace tallowby
