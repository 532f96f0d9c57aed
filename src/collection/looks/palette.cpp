/*
 * Keeps one table of art names and colours that serves both rarities and bag kinds, since the two
 * share their numbering. The card and bag functions look up that table, and the bag ones add a
 * suffix for the lid or the open half. The particle styles and Rays take their count, speed or
 * colour from the caller.
 */
#include "collection/looks/palette.h"

#include "ui/celebration.h"

namespace tallowby::palette {
namespace {

struct Grade {
    const char* art;
    Color color;
};

/// By rarity, and so by bag kind.
constexpr std::array<Grade, kBagKinds> kGrades{
    {{"common", rgb(0x2fd6a8)}, {"rare", rgb(0xff9a2e)}, {"epic", theme::kPurple}}};

// Kind 1 with "_lid" gives "bags/rare_lid". A number that is no bag kind gives an empty picture
// instead of an index outside the table.
Picture bagArt(int kind, const char* suffix) {
    return isBagKind(kind) ? Picture::art(std::string("bags/") + kGrades[kind].art + suffix) : Picture();
}

}  // namespace

// Unlike bagArt() this has no range check, so the rarity must be one of the values in kGrades.
Picture cardFace(Rarity rarity) {
    return Picture::art(std::string("cards/") + kGrades[static_cast<int>(rarity)].art);
}

Color colorOf(Rarity rarity) {
    return kGrades[static_cast<int>(rarity)].color;
}

Picture bag(int kind) {
    return bagArt(kind, "");
}

Picture bagLid(int kind) {
    return bagArt(kind, "_lid");
}

Picture openBag(int kind) {
    return bagArt(kind, "_open");
}

Color colorOfBag(int kind) {
    return isBagKind(kind) ? kGrades[kind].color : kWhite;
}

ParticleStyle starBurst(int count, float speed) {
    return {.picture = Picture::art("effects/star"),
            .colors = {kWhite, theme::kGold, rgb(0xfff3a6)},
            .burst = count,
            .lifeSeconds = 0.8f,
            .size = 34,
            .speed = speed,
            .gravity = 420,
            .spin = 300};
}

ParticleStyle confetti(int count) {
    return {.picture = Picture::art("effects/confetti"),
            .colors = {theme::kGold, theme::kGreen, theme::kRed, theme::kSky, theme::kPurple},
            .burst = count,
            .lifeSeconds = 1.7f,
            .size = 24,
            .speed = 950,
            .spread = 130,
            .gravity = 1000,
            .spin = 540};
}

Rays::Rays(const Place& place, Color color)
    : Node(place),
      parts_{&add<Image>(wholeParent(), "effects/glow"), &addSunburst(*this, wholeParent(), color)} {
    setColor(color);
}

// The glow takes the plain colour and the sunburst a paler one. The constructor calls this as
// well, because the glow is made without a colour.
void Rays::setColor(Color color) {
    parts_[0]->setTint(color);
    parts_[1]->setTint(blend(color, kWhite, 0.35f));
}

}  // namespace tallowby::palette
