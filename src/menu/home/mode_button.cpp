/*
 * Draws a large button with art on the left, words on the right and a streak of light that can
 * cross it. Showing the hidden shine node starts the streak; the node hides itself at the end, so
 * it can be shown again for the next sweep.
 */
#include "menu/home/mode_button.h"

#include "engine/tweens.h"
#include "frame/effects/text_color_gradient.h"

namespace tallowby {
namespace {

constexpr Vec2 kArtSize{216, 158};
constexpr float kWordsWidth = 222;

class Shine : public Node {
public:
    explicit Shine(const Place& place)
        : Node(place),
          streak_(add<Image>({.size = {130, ModeButton::kSize.y}}, "effects/shine", Fit::Stretch)) {
        setClipsChildren(true);
        streak_.setOpacity(0.6f);
    }

private:
    void onShow() override {
        // Half of both widths puts the streak just past the edge, where clipping hides it. At a
        // width of 384 that is (384 + 130) / 2 = 257, so it runs from -257 to 257.
        const float reach = (size().x + streak_.size().x) / 2;
        streak_.setPosition({-reach, 0});
        tweens::move(streak_, {reach, 0}, {.seconds = 0.7, .ease = Ease::InOutQuad}, [this] { hide(); });
    }

    Image& streak_;
};

}  // namespace

// On a face 404 wide the art ends at 190 and the words begin at 168. Layer 1 keeps the words above
// the art in that overlap, though the art is added later.
ModeButton::ModeButton(const Place& place, const ModeLook& look)
    : Button(place, {.box = look.box}),
      words_(face().add({.name = "Text",
                         .at = {-14, -4},
                         .size = {kWordsWidth, 120},
                         .anchor = anchor::kRight,
                         .pivot = anchor::kRight,
                         .layer = 1})),
      shine_(
          face().add<Shine>({.at = {0, -3}, .size = {-20, -14}, .stretch = stretch::kBoth, .hidden = true})) {
    face().add<Image>({.at = {-26, -10}, .size = kArtSize, .anchor = anchor::kLeft, .pivot = anchor::kLeft},
                      look.art);
    words_.add<Text>({.at = {0, 28}, .size = {kWordsWidth, 30}}, look.subtitle, theme::kLabel.sized(20));
    TextStyle title = theme::kTitle.sized(36);
    title.weight = Weight::BlackItalic;
    words_.add<Text>({.at = {0, -14}, .size = {kWordsWidth, 50}}, look.title, title)
        .attach<TextColorGradient>(
            TextColorGradient::Gradient{.EndColor = blend(kWhite, look.box.top, 0.45f)});
}

}  // namespace tallowby
