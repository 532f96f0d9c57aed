#pragma once

#include <string>

#include "engine/node.h"

namespace tallowby {

/// The score in big digits. The node stands on the first digit, and moves left as the score grows
/// longer so that the whole stays centred.
class DigitBoard : public Node {
public:
    using Node::Node;

    void setScore(int score);

    void draw(Painter& painter) const override;
    std::string caption() const override { return digits_; }

private:
    std::string digits_;
};

}  // namespace tallowby
