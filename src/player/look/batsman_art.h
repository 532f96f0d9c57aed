#pragma once

#include "engine/draw/picture.h"
#include "player/look/skeleton.h"

namespace tallowby {

class Painter;

/// The batsman's pictures in one kit and with one bat, and how they hang on his skeleton.
class BatsmanArt {
public:
    /// A skin group or a bat that does not exist gives a default one.
    void setKit(Color primary, Color secondary, int skinGroup);
    void setBat(int batId);

    /// `scale` is canvas units to a rig unit.
    void draw(Painter& painter, const Skeleton& skeleton, float scale) const;

private:
    struct Part {
        Picture picture;
        /// In rig units, around the part's joint.
        Rect rect;
    };

    Part head_, torso_, upperArm_, forearm_, gloves_, thigh_, shin_, shoe_, bat_;
};

}  // namespace tallowby
