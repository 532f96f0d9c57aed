/*
 * Starts a game on files that were mutated from ones it wrote itself, then takes it through the
 * tour, which throws at a dropped step or a negative balance. Both tests follow one order: let the
 * game write real data, stop it, change its folder, and start it again so that the new run meets
 * the changed files.
 */
#include <nlohmann/json.hpp>

#include "contracts/pref_keys.h"
#include "frame/storage/binary_record.h"
#include "player/record/game.h"
#include "player/record/save_format.h"
#include "stress/hostile_input/hostile_test.h"
#include "support/mutator.h"

namespace tallowby {
namespace {

constexpr std::string_view kPreferencesFile = "preferences.json";

/// What a match leaves for the next menu to settle.
constexpr std::string_view kPendingKeys[] = {
    pref::kChallengeRewardPending, pref::kMatchCoinsPending,    pref::kMatchCoins,
    pref::kMatchBagPending,        pref::kMatchBagKind,         pref::kMatchBagLobby,
    pref::kOtherCoinsPending,      pref::kRematchChargePending, pref::kRematchEnergy,
    pref::kRematchCoins,
};

template <class Field>
auto storedForm(const Field& field) {
    if constexpr (StoredAsText<Field>) {
        return field.text();
    } else {
        return field;
    }
}

/// A save file with mutated fields, and a checksum that vouches for them.
std::string forgedSave(const GameFields& fields, Mutator& mutator) {
    Json values;
    // The first pass gathers the fields into one JSON object, which is what the mutator works on.
    // The second writes them in the same order with the types the save expects.
    forEachGameField(fields, [&](const char* name, const auto& field) { values[name] = storedForm(field); });
    mutator.mutateJson(values);

    RecordWriter writer("Game");
    forEachGameField(fields, [&](const char* name, const auto& field) {
        using Stored = decltype(storedForm(field));
        // After mutation the document may no longer be an object, and a field may be missing or of
        // another type. Such a field keeps its real value: a 5 turned into text is written as 5,
        // while a 5 turned into -1 is written as -1.
        const Json value = values.is_object() ? values[name] : Json();
        const bool fits = std::is_integral_v<Stored> ? value.is_number_integer() : value.is_string();
        writer(name, fits ? value.get<Stored>() : storedForm(field));
    });
    return writer.finish();
}

TEST_F(HostileInput, TheSaveFile) {
    playRounds(3, 100, [this] {
        HeadlessGame& game = victim();
        // Read while the game still runs, since the fields live in its own state.
        const GameFields fields = game.run([] { return SaveLoad::savedGames().fields(); });
        game.quit();
        Mutator mutator(anySeed());
        folderOf(game).write(SaveLoad::kFileName, oneIn(8) ? mutator.mutateBytes(encodeSave(fields))
                                                           : forgedSave(fields, mutator));
        // A welcome would repair some of it.
        game.options().offline = oneIn(3);
        game.start();
        tour(game);
    });
}

TEST_F(HostileInput, ThePreferencesAndTheSmallFiles) {
    playRounds(3, 100, [this] {
        HeadlessGame& game = victim();
        visitSomeScreen(game);
        if (game.isRunning()) game.kill();

        const TempFolder& folder = folderOf(game);
        Json preferences = parseJson(folder.read(kPreferencesFile));
        // Marks everything as pending before the mutation, so the next start has all of it to
        // settle at once.
        for (const std::string_view key : kPendingKeys) preferences[key] = 1;
        // Without it the file is read unchecked, as an earlier version wrote it.
        preferences.erase("~checksum");
        Mutator mutator(anySeed());
        folder.write(kPreferencesFile, mutator.mutate(jsonText(preferences)));
        for (const char* name : {"device-id", "notifications.json"}) {
            if (oneIn(4)) folder.write(name, mutator.mutate(folder.read(name)));
        }
        game.options().offline = oneIn(3);
        game.start();
        tour(game);
    });
}

}  // namespace
}  // namespace tallowby
