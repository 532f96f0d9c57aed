#pragma once

#include <vector>

#include "ui/graphics.h"

namespace tallowby {

/// Lays a two-colour gradient over the Graphic that it is attached to.
class TextColorGradient : public Behaviour {
public:
    enum class Type { Vertical = 0, Horizontal = 1 };

    struct Gradient {
        Type GradientType = Type::Vertical;
        float Offset = 0;
        /// At the top, or on the left.
        Color StartColor = kWhite;
        Color EndColor = kBlack;

        void ModifyVertices(std::vector<Vertex>& vertexList) const;
    };

    TextColorGradient(Node& graphic, const Gradient& gradient);

    void SetStartColorAlpha(float alpha);
    void SetEndColorAlpha(float alpha);

private:
    void apply();

    Graphic& graphic_;
    Gradient gradient_;
};

}  // namespace tallowby
