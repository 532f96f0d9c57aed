#pragma once

#include "engine/draw/picture.h"
#include "engine/node.h"
#include "player/look/batsman_look.h"
#include "player/look/skeleton.h"

namespace tallowby {

class Image;

/// The batsman's pictures, hung on his skeleton.
class BatsmanPuppet : public Node {
public:
    /// `unit` is the size of a rig unit in canvas units.
    BatsmanPuppet(const Place& place, float unit);

    /// A skin group or a bat that does not exist gives a default one.
    void setLook(const BatsmanLook& look);
    void setBat(int batId);
    void setPose(const Pose& pose);

    void draw(Painter& painter) const override;

private:
    struct Piece {
        Picture picture;
        /// In rig units, around the piece's joint.
        Rect rect;
    };

    float unit_;
    Skeleton skeleton_;
    Piece head_, torso_, upperArm_, forearm_, thigh_, shin_, shoe_;
    /// Children, and so in front of all the pieces.
    Image& batObject;
    Image& gloves_;
};

}  // namespace tallowby
