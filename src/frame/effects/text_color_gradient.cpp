/*
 * Colours each vertex by where it lies between the lowest and the highest along one axis. The
 * graphic is given ModifyVertices as a mesh effect, and the alpha setters change the stored
 * gradient and then apply it again.
 */
#include "frame/effects/text_color_gradient.h"

namespace tallowby {

void TextColorGradient::Gradient::ModifyVertices(std::vector<Vertex>& vertexList) const {
    if (vertexList.empty()) return;
    const bool horizontal = GradientType == Type::Horizontal;
    const auto coordinate = [horizontal](const Vertex& v) {
        return horizontal ? v.position.x : v.position.y;
    };
    const auto [lowest, highest] = std::ranges::minmax(vertexList, {}, coordinate);
    const float bottom = coordinate(lowest);
    const float extent = coordinate(highest) - bottom;
    for (Vertex& vertex : vertexList) {
        // A mesh with no extent uses 0 instead of dividing by zero. A vertex halfway along, with
        // an Offset of 0.2, gets 0.5 - 0.2 = 0.3.
        const float t = (extent > 0 ? (coordinate(vertex) - bottom) / extent : 0) - Offset;
        vertex.color = horizontal ? blend(StartColor, EndColor, t) : blend(EndColor, StartColor, t);
    }
}

TextColorGradient::TextColorGradient(Node& graphic, const Gradient& gradient)
    : Behaviour(graphic), graphic_(dynamic_cast<Graphic&>(graphic)), gradient_(gradient) {
    apply();
}

void TextColorGradient::SetStartColorAlpha(float alpha) {
    gradient_.StartColor = gradient_.StartColor.withAlpha(std::clamp(alpha, 0.f, 1.f));
    apply();
}

void TextColorGradient::SetEndColorAlpha(float alpha) {
    gradient_.EndColor = gradient_.EndColor.withAlpha(std::clamp(alpha, 0.f, 1.f));
    apply();
}

void TextColorGradient::apply() {
    graphic_.applyMeshEffect([this](std::vector<Vertex>& mesh) { gradient_.ModifyVertices(mesh); });
}

}  // namespace tallowby
