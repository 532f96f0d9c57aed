/*
 * Turns the bats into JSON and back. Lists are written as objects keyed by position, and a bat's
 * position also picks its picture, so the order of the list has to be kept. The full text carries
 * what readBat() asks for and can be loaded again. The progress text leaves out names, costs and
 * upgrade levels, so it cannot be read as a catalogue.
 */
#include "collection/bats/catalogue_text.h"

#include <stdexcept>

#include "platform/json_object.h"
#include "platform/json_reader.h"

namespace tallowby {
namespace {

// Positions 0 to 15 have a picture; a seventeenth bat makes the reading fail.
constexpr std::size_t kBatPictures = 16;

Picture batImages(std::size_t position) {
    if (position >= kBatPictures) throw std::runtime_error("there are more bats than pictures");
    return Picture::art("bats/" + std::to_string(position));
}

UpgradeBatLevels readLevel(const JsonReader& json) {
    return {.upgradeSixValue = json["upgradeSixValue"].integer(),
            .upgradeReduceStumpHitsValue = json["upgradeReduceStumpHitsValue"].integer(),
            .upgradeReduceCatchesValue = json["upgradeReduceCatchesValue"].integer(),
            .noofRequiredCard = json["noofRequiredCard"].integer(),
            .upgradeCoinValue = json["upgradeCoinValue"].integer()};
}

// Builds the whole bat before it is returned, so a damaged member never leaves half a bat in the
// list.
Bat readBat(const JsonReader& json, std::size_t position) {
    Bat bat;
    bat.batId = json["batId"].integer();
    bat.batName = json["batName"].text();
    bat.batType = json["batType"].text();
    // The picture is not part of the text. It follows from the position and not from batId, so
    // moving a bat within the list changes its picture.
    bat.batImage = batImages(position);
    bat.isLock = json["isLock"].flag();
    bat.unlockText = json["unlockText"].text();
    bat.initialSixValue = json["initialSixValue"].integer();
    bat.initialReduceStumpHitsValue = json["initialReduceStumpHitsValue"].integer();
    bat.initialReduceCatchesValue = json["initialReduceCatchesValue"].integer();
    // Taken as it stands, without a check of its range; the methods of Bat deal with levels that
    // have no upgrade.
    bat.currentBatUpgradeLevel = json["currentBatUpgradeLevel"].integer();
    bat.currentCards = json["currentCards"].integer();
    bat.requiredCardToUnlock = json["requiredCardToUnlock"].integer();
    for (const JsonReader& level : json["LevelUp"].items()) bat.upgradeBatLevels.push_back(readLevel(level));
    return bat;
}

/// An object whose members are keyed "0", "1" and so on.
template <class Item, class Write>
JsonValue byPosition(const std::vector<Item>& items, Write write) {
    // A bat without upgrade levels, or an empty catalogue, gives an empty object.
    if (items.empty()) return JsonValue::emptyObject();
    JsonObject list;
    // Three items get the keys "0", "1" and "2", in the order of the vector.
    for (std::size_t i = 0; i < items.size(); ++i) list.add(std::to_string(i), write(items[i]));
    return list;
}

// The names must match those in readLevel(), or stored levels cannot be read back.
JsonObject writeLevel(const UpgradeBatLevels& level) {
    return JsonObject()
        .add("upgradeSixValue", level.upgradeSixValue)
        .add("upgradeReduceStumpHitsValue", level.upgradeReduceStumpHitsValue)
        .add("upgradeReduceCatchesValue", level.upgradeReduceCatchesValue)
        .add("noofRequiredCard", level.noofRequiredCard)
        .add("upgradeCoinValue", level.upgradeCoinValue);
}

// Both writers use this, so a progress field added here reaches the player record and the cloud
// copy alike. readBat() needs the same field to bring it back. The result is the object passed in,
// so that a caller can go on adding to it.
JsonObject& addProgress(JsonObject& json, const Bat& bat) {
    return json.add("initialSixValue", bat.initialSixValue)
        .add("initialReduceStumpHitsValue", bat.initialReduceStumpHitsValue)
        .add("initialReduceCatchesValue", bat.initialReduceCatchesValue)
        .add("currentBatUpgradeLevel", bat.currentBatUpgradeLevel)
        .add("currentCards", bat.currentCards);
}

// Each name here has its counterpart in readBat(), and the two have to change together.
JsonObject writeBat(const Bat& bat) {
    JsonObject json;
    json.add("batId", bat.batId).add("batName", bat.batName).add("batType", bat.batType);
    json.add("isLock", bat.isLock).add("unlockText", bat.unlockText);
    return addProgress(json, bat)
        .add("requiredCardToUnlock", bat.requiredCardToUnlock)
        .add("LevelUp", byPosition(bat.upgradeBatLevels, writeLevel));
}

JsonObject writeProgress(const Bat& bat) {
    // A named object is needed because addProgress() takes a reference that it can change.
    JsonObject json;
    return addProgress(json.add("batId", bat.batId).add("isLock", bat.isLock), bat);
}

}  // namespace

void readCatalogue(std::string_view text, std::vector<Bat>& bats) {
    // The size before the append is the new bat's position. Added to a list of three, the next bat
    // gets picture 3.
    for (const JsonReader& member : JsonReader::parse(text).items())
        bats.push_back(readBat(member, bats.size()));
}

std::string catalogueText(const std::vector<Bat>& bats) {
    return byPosition(bats, writeBat).text();
}

std::string progressText(const std::vector<Bat>& bats) {
    return byPosition(bats, writeProgress).text();
}

}  // namespace tallowby
