#include <filesystem>

#include "engine/draw/offscreen.h"
#include "engine/draw/picture_raster.h"
#include "engine/draw/text_layout.h"
#include "support/game_test.h"
#include "ui/graphics.h"

namespace tallowby {
namespace {

using Drawing = GameTest;

TEST_F(Drawing, TheReferenceCanvasFitsEveryWindowUnstretched) {
    for (const Vec2 pixels : {Vec2{1024, 768}, Vec2{1920, 1080}, Vec2{2520, 1080}}) {
        HeadlessGame& game =
            launch({.pixels = pixels, .firstScene = [](Node& root) {
                        root.add<Shade>({.name = "reference", .size = Canvas::kReference}, kWhite);
                    }});
        const Rect bounds = game.node("reference").bounds;
        EXPECT_NEAR(bounds.size.x / bounds.size.y, 16.f / 9, 1e-3);
        EXPECT_NEAR(std::min(bounds.origin.x, bounds.origin.y), 0, 1e-2);
    }
}

TEST_F(Drawing, FillClipAndLayersReachThePixels) {
    static constexpr Color kRed = rgb(0xff0000), kBlue = rgb(0x0000ff);
    HeadlessGame& game = launch({.firstScene = [](Node& root) {
        root.add<Panel>({.size = {400, 100}, .layer = 1}, BoxStyle{.top = kRed, .radius = 0}).setFill(0.5f);
        Node& window = root.add({.size = {600, 200}});
        window.setClipsChildren(true);
        window.add<Shade>({.size = {1000, 600}}, kBlue);
    }});
    Offscreen screen(Canvas::kReference);
    screen.draw(game.app());
    EXPECT_EQ(screen.pixel(630, 360), kRed);
    EXPECT_EQ(screen.pixel(650, 360), kBlue);
    EXPECT_NE(screen.pixel(950, 360), kBlue);
    EXPECT_TRUE(Picture::decode(screen.png()));
}

TEST_F(Drawing, RedrawingOnlyWhatChangedLeavesNoStalePixels) {
    HeadlessGame& game = launchToMenu({.pixels = {650, 365}});
    const Vec2 pixels = game.app().canvas().pixels();
    Offscreen running(pixels);
    // From the loading panel, with its spinner and tips, to the swaying first-run screen.
    for (int check = 0; check < 8; ++check) {
        for (int frame = 0; frame < 15; ++frame) {
            game.frame();
            running.draw(game.app());
        }
        Offscreen fresh(pixels);
        fresh.draw(game.app());
        int worst = 0;
        for (int y = 0; y < pixels.y; ++y) {
            for (int x = 0; x < pixels.x; ++x)
                worst = std::max(worst, std::abs(running.pixel(x, y).g - fresh.pixel(x, y).g));
        }
        // A turned sprite may be sampled a hair apart when its row begins elsewhere.
        EXPECT_LE(worst, 32) << "at check " << check;
    }
}

TEST(TextLayout, AnyTextStaysInsideItsBox) {
    Fonts fonts;
    const std::string texts[] = {"",
                                 " ",
                                 "Short",
                                 std::string(5000, 'W'),
                                 "\xff\xfe broken",
                                 "مرحبا 🏏🏏 שלום",
                                 "one\ntwo\nthree\nfour\nfive\nsix",
                                 "many small words that need more than a line"};
    for (const std::string& text : texts) {
        for (const bool wrap : {false, true}) {
            const TextLayout layout = layOutText(fonts, text, {.size = 30, .wrap = wrap}, 200, 80, 1);
            EXPECT_LE(layout.lineHeight() * static_cast<int>(layout.lines.size()), 80) << text;
            for (const std::string& line : layout.lines)
                EXPECT_LE(fonts.width(layout.face, line), 200) << text;
        }
    }
}

TEST(Pictures, EveryPackagedOneDrawsSomething) {
    const Assets assets = Assets::packaged();
    const std::filesystem::path folder = assets.pathOf("art");
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".svg") continue;
        const std::string name = file.path().lexically_relative(folder).replace_extension();
        Bitmap bitmap = rasterisePicture(assets, Picture::art(name), 64, 64, Fit::Contain);
        bitmap.trim();
        EXPECT_FALSE(bitmap.pixels.empty()) << name;
    }
}

TEST(Pictures, ADownloadMustBeARealPictureOfSensibleSize) {
    std::string huge = Offscreen({8, 8}).png();
    const std::string cutShort = huge.substr(0, 40);
    huge[17] = 0x7f;
    for (const std::string& bytes :
         {std::string(), std::string("<svg/>"), std::string("\xff\xd8\xff"), cutShort, huge}) {
        EXPECT_FALSE(Picture::decode(bytes));
    }
}

}  // namespace
}  // namespace tallowby
