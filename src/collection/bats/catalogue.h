#pragma once

#include <string>
#include <vector>

#include "collection/bats/bat.h"
#include "engine/actor.h"
#include "engine/registry.h"

namespace tallowby {

/// The catalogue of the sixteen bats, kept for the whole run.
class BatNGlovesUpgradeManager : public Behaviour, public Singleton<BatNGlovesUpgradeManager> {
public:
    explicit BatNGlovesUpgradeManager(Node& node);

    /// Rebuilds the list from the player record.
    void LoadLocal_to_Class();
    /// Writes the list into the player record. Whoever changes a bat calls it.
    void SaveClass_into_Local();
    /// The reduced catalogue for the cloud copy. Changes nothing.
    std::string GetJsonString_And_SaveServer() const;
    /// Saves the list here and in the cloud.
    void saveAndStore();

    /// Null when no bat has that id. Good until the next load.
    Bat* findBat(int batId);
    /// The profile's choice; null when no bat has its id.
    Bat* selectedBat();

    std::vector<Bat> batsData;
    /// The list has been saved.
    Event<> changed;
};

}  // namespace tallowby
