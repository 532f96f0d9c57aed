#pragma once

#include "engine/animator.h"
#include "player/look/batsman_look.h"
#include "player/look/batsman_motion.h"
#include "player/look/skeleton.h"
#include "ui/graphics.h"

namespace tallowby {

class BatsmanPuppet;

/// The batsman with his shadow, facing right; the node's position is the ground between his feet.
///
/// His animator steers him. "hitBall" going on starts the swing, and "normal" going on brings him
/// back to his stance. "SelectTeam" and "SelectStateTeam" choose a team's kit; "White" (no team)
/// and "Red" (the opponent bats) override it. In playback mode he stands still.
class BatsmanFigure : public Node {
public:
    /// Where the bat meets the ball, from his feet, at the default height. Standing at the world
    /// point (-5.3, -3.9), that is on the strike line.
    static constexpr Vec2 kContactPoint{76, -68};

    /// The place's size and pivot are the figure's own. The default height is the field's.
    explicit BatsmanFigure(const Place& place, float height = kRigHeight);

    void setKit(Color primary, Color secondary, int skinGroup);
    void setBat(int batId);
    /// For a swing that began late: hurries it, so that the bat still arrives with the ball.
    void meetBallIn(float seconds) { motion_.meetBallIn(seconds); }

    Animator& animator() { return animator_; }
    /// The ring under his feet that tells whose turn it is. White, and hidden until someone shows it.
    Image& fullRun() { return fullRun_; }
    const BatsmanLook& look() const { return look_; }
    Pose pose() const { return motion_.pose(); }

protected:
    void onFrame() override;

private:
    void onParameter(std::string_view name, int value);
    void wearSelectedTeam();
    void dress();

    Image& fullRun_;
    BatsmanPuppet& puppet_;
    Animator animator_;
    BatsmanMotion motion_;
    /// What he wears unless "White" or "Red" is on, and what he wears now.
    BatsmanLook ownLook_;
    BatsmanLook look_;
};

}  // namespace tallowby
