/*
 * Shows the batsman as a node whose body is painted in draw, while the bat and the gloves are
 * child images. setPose solves the skeleton, moves the two children at once and keeps the result
 * for draw. setLook recolours the body and the gloves, and setBat changes the bat's picture alone,
 * so pose, look and bat can change independently.
 */
#include "player/look/batsman_puppet.h"

#include <array>

#include "engine/draw/painter.h"
#include "ui/graphics.h"

namespace tallowby {
namespace {

// The colours that the pictures are drawn in, to be replaced.
constexpr Color kPrimaryKey = rgb(0xff00ff);
constexpr Color kSecondaryKey = rgb(0x00ffff);
constexpr Color kSkinKey = rgb(0xffff00);

constexpr std::array skinSprites{rgb(0xdb9d68), rgb(0xffcfa8), rgb(0x9a6240)};

constexpr int kBatCount = 16;
constexpr float kBatScale = 0.42f;
constexpr Vec2 kBatSize{60, 300};
constexpr Vec2 kBatGrip{30, 45};

constexpr Vec2 kGlovesSize{28, 36};

}  // namespace

// The bat's pivot is its grip as a share of its size, 30/60 and 45/300, or (0.5, 0.15). Its
// position is therefore the point on the handle that the pose calls the grip.
BatsmanPuppet::BatsmanPuppet(const Place& place, float unit)
    : Node(place),
      unit_(unit),
      batObject(add<Image>({.name = "batObject",
                            .size = kBatSize * kBatScale * unit,
                            .pivot = {kBatGrip.x / kBatSize.x, kBatGrip.y / kBatSize.y}})),
      gloves_(add<Image>({.size = kGlovesSize * unit})) {}

void BatsmanPuppet::setLook(const BatsmanLook& look) {
    const bool known = look.skinGroup >= 0 && look.skinGroup < std::ssize(skinSprites);
    const Color skin = known ? skinSprites[static_cast<std::size_t>(look.skinGroup)] : skinSprites.back();
    const auto piece = [&](const std::string& name, Vec2 size, Vec2 joint) {
        return Piece{
            Picture::art("batsman/" + name,
                         {{kPrimaryKey, look.primary}, {kSecondaryKey, look.secondary}, {kSkinKey, skin}}),
            {-joint, size}};
    };
    head_ = piece("head", {88, 88}, {37, 79});
    torso_ = piece("torso", {64, 98}, {32, 80});
    // Of the 60 units, 47 hang below the shoulder, while the elbow is 36 below it in an
    // unstretched arm. The surplus lies under the forearm, which is painted afterwards, and keeps
    // the bend covered.
    upperArm_ = piece("upper_arm", {26, 60}, {13, 13});
    forearm_ = piece("forearm", {22, 46}, {11, 8});
    // Just the picture is taken from this piece. The joint stays empty because the child image has
    // its own size and place.
    gloves_.setPicture(piece("gloves", kGlovesSize, {}).picture);
    thigh_ = piece("thigh", {30, 74}, {15, 14});
    shin_ = piece("shin", {38, 72}, {18, 23});
    shoe_ = piece("shoe", {44, 22}, {15, 7});
}

void BatsmanPuppet::setBat(int batId) {
    // Both -1 and 16 show bat 0.
    const int shown = batId >= 0 && batId < kBatCount ? batId : 0;
    batObject.setPicture(Picture::art("bats/" + std::to_string(shown)));
}

void BatsmanPuppet::setPose(const Pose& pose) {
    skeleton_ = solveSkeleton(pose);
    for (Image* held : {&batObject, &gloves_}) {
        // The joint is in rig units and needs the unit; the angle and the stretch are free of
        // units. Bat and gloves get the same three values, so the hands cannot drift off the
        // handle.
        held->setPosition(skeleton_.bat.joint * unit_);
        held->setRotation(skeleton_.bat.degrees);
        held->setScale(Vec2{1, skeleton_.bat.stretch});
    }
}

void BatsmanPuppet::draw(Painter& painter) const {
    const DrawState figure = painter.state();
    // The unit goes into each rectangle and not into the transform, so that a large figure is sharp.
    const auto put = [&](const Piece& piece, Bone bone) {
        bone.joint = bone.joint * unit_;
        DrawState state = figure;
        // Starts from the saved state for each piece. Building on the painter's current state
        // would add the previous bone's transform to this one.
        state.toPixels = figure.toPixels * bone.transform();
        painter.setState(state);
        painter.picture(piece.picture, {piece.rect.origin * unit_, piece.rect.size * unit_}, Fit::Contain);
    };
    const auto putLeg = [&](const Limb& leg, const Bone& foot) {
        // The shoe goes first so that the shin covers the top of it.
        put(shoe_, foot);
        put(thigh_, leg.upper);
        put(shin_, leg.lower);
    };
    const auto putArm = [&](const Limb& arm) {
        put(upperArm_, arm.upper);
        put(forearm_, arm.lower);
    };

    putLeg(skeleton_.backLeg, skeleton_.backFoot);
    putLeg(skeleton_.frontLeg, skeleton_.frontFoot);
    put(torso_, skeleton_.torso);
    putArm(skeleton_.frontArm);
    // Painted between the arms: the front arm passes behind the head and the back arm before it.
    put(head_, skeleton_.head);
    putArm(skeleton_.backArm);
    // Undoes the last piece's transform, so that whatever is painted next starts from the node's
    // own state.
    painter.setState(figure);
}

}  // namespace tallowby
