#pragma once

#include "app/stand_ins/test_ad_view.h"

namespace tallowby {

/// Plays one test ad at a time, for both networks, as the settings under "testAds" say.
class TestAdPlayer : public Behaviour {
public:
    using Ended = std::function<void(bool watchedToTheEnd)>;

    explicit TestAdPlayer(Node& node);

    /// Whether a unit or a placement has an ad to give now.
    static bool fills(std::string_view source);
    /// False when the ad does not open, and `ended` is then never called.
    bool play(AdFormat format, std::string_view source, Ended ended);

private:
    void onQuit() override;
    Task run(AdFormat format);
    void close();

    TestAdView view_;
    Ended ended_;
    JobHandle run_;
    bool watched_ = false;
    bool backCloses_ = false;
};

}  // namespace tallowby
