/*
 * Recolours the batsman's pictures for one kit and paints them on a solved skeleton. setKit and
 * setBat each fill their own parts, so changing the bat leaves the kit as it is. draw changes none
 * of them and shows what the last calls left. Depth comes from the order of painting: a later part
 * covers an earlier one.
 */
#include "player/look/batsman_art.h"

#include <array>

#include "engine/draw/painter.h"

namespace tallowby {
namespace {

// The colours that the pictures are drawn in, to be replaced.
constexpr Color kPrimaryKey = rgb(0xff00ff);
constexpr Color kSecondaryKey = rgb(0x00ffff);
constexpr Color kSkinKey = rgb(0xffff00);

// Indexed by skin group. The last tone also serves a group out of range, so appending one changes
// that default.
constexpr std::array skinSprites{rgb(0xdb9d68), rgb(0xffcfa8), rgb(0x9a6240)};

constexpr int kBatCount = 16;
constexpr float kBatScale = 0.42f;
constexpr Vec2 kBatSize{60, 300};
// The point of the unscaled bat picture that lies on the bat's joint. Scaled by 0.42, the
// rectangle starts at (-12.6, -18.9) and measures 25.2 by 126.
constexpr Vec2 kBatGrip{30, 45};

}  // namespace

void BatsmanArt::setKit(Color primary, Color secondary, int skinGroup) {
    const bool known = skinGroup >= 0 && skinGroup < std::ssize(skinSprites);
    const Color skin = known ? skinSprites[static_cast<std::size_t>(skinGroup)] : skinSprites.back();
    const auto part = [&](const std::string& name, Vec2 size, Vec2 joint) {
        // `joint` is measured from the picture's top left corner, and negating it puts that point
        // on the bone. The head's {37, 79} leaves 79 units above the neck and 9 below.
        return Part{Picture::art("batsman/" + name,
                                 {{kPrimaryKey, primary}, {kSecondaryKey, secondary}, {kSkinKey, skin}}),
                    {-joint, size}};
    };
    head_ = part("head", {88, 88}, {37, 79});
    torso_ = part("torso", {64, 98}, {32, 80});
    upperArm_ = part("upper_arm", {26, 60}, {13, 13});
    forearm_ = part("forearm", {22, 46}, {11, 8});
    gloves_ = part("gloves", {28, 36}, {14, 18});
    thigh_ = part("thigh", {30, 74}, {15, 14});
    shin_ = part("shin", {38, 72}, {18, 23});
    shoe_ = part("shoe", {44, 22}, {15, 7});
}

void BatsmanArt::setBat(int batId) {
    const int shown = batId >= 0 && batId < kBatCount ? batId : 0;
    bat_ = {Picture::art("bats/" + std::to_string(shown)), {-kBatGrip * kBatScale, kBatSize * kBatScale}};
}

void BatsmanArt::draw(Painter& painter, const Skeleton& skeleton, float scale) const {
    const DrawState figure = painter.state();
    // The scale goes into each rectangle and not into the transform, so that a large figure is sharp.
    const auto put = [&](const Part& part, Bone bone) {
        // `bone` is a copy, so the caller's skeleton stays in rig units.
        bone.joint = bone.joint * scale;
        DrawState state = figure;
        state.toPixels = figure.toPixels * bone.transform();
        painter.setState(state);
        painter.picture(part.picture, {part.rect.origin * scale, part.rect.size * scale}, Fit::Contain);
    };
    const auto putLeg = [&](const Limb& leg, const Bone& foot) {
        put(shoe_, foot);
        put(thigh_, leg.upper);
        put(shin_, leg.lower);
    };
    const auto putArm = [&](const Limb& arm) {
        put(upperArm_, arm.upper);
        put(forearm_, arm.lower);
    };

    putLeg(skeleton.backLeg, skeleton.backFoot);
    putLeg(skeleton.frontLeg, skeleton.frontFoot);
    put(torso_, skeleton.torso);
    putArm(skeleton.frontArm);
    put(head_, skeleton.head);
    putArm(skeleton.backArm);
    put(bat_, skeleton.bat);
    // Hung on the bat's bone and not on the arms, so that the gloves stay on the handle at any bat
    // angle.
    put(gloves_, skeleton.bat);
    painter.setState(figure);
}

}  // namespace tallowby
