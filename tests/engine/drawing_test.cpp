/*
 * Checks what reaches the pixels: layout on differently shaped windows, clipping and layers,
 * partial redrawing, text fitting, and decoding of SVG and PNG pictures. The Drawing tests launch
 * a headless game and draw it into an Offscreen, whose pixels they read. The redraw tests keep one
 * Offscreen for the whole run and let staleness compare it with a fresh one. The remaining tests
 * call the text and picture code directly, with small PNG files assembled by pngOf.
 */
#include <filesystem>

#include "engine/draw/offscreen.h"
#include "engine/draw/picture_raster.h"
#include "engine/draw/shared_formats.h"
#include "engine/draw/svg_raster.h"
#include "engine/text/shaping.h"
#include "engine/text/text_layout.h"
#include "platform/codecs.h"
#include "support/solo_steps.h"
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
        // Spare room lies along one axis at most, so the smaller offset is 0. A 1024 by 768
        // window, for instance, holds a 16:9 area of 1024 by 576 and has rows to spare but no
        // columns.
        EXPECT_NEAR(std::min(bounds.origin.x, bounds.origin.y), 0, 1e-2);
    }
}

TEST_F(Drawing, FillClipAndLayersReachThePixels) {
    static constexpr Color kRed = rgb(0xff0000), kBlue = rgb(0x0000ff);
    HeadlessGame& game = launch({.firstScene = [](Node& root) {
        // Added before the blue window but on a higher layer, so it must be drawn on top. Half a
        // fill paints 200 of its 400 units, which puts the edge between the samples at 630 and
        // 650.
        root.add<Panel>({.size = {400, 100}, .layer = 1}, BoxStyle{.top = kRed, .radius = 0}).setFill(0.5f);
        Node& window = root.add({.size = {600, 200}});
        window.setClipsChildren(true);
        window.add<Shade>({.size = {1000, 600}}, kBlue);
    }});
    Offscreen screen(Canvas::kReference);
    screen.draw(game.app());
    EXPECT_EQ(screen.pixel(630, 360), kRed);
    EXPECT_EQ(screen.pixel(650, 360), kBlue);
    // This point is within the blue child's own width of 1000 but outside the 600 of the window
    // that clips it.
    EXPECT_NE(screen.pixel(950, 360), kBlue);
    EXPECT_TRUE(Picture::decode(screen.png()));
}

/// The largest difference in green between a screen drawn frame by frame and one drawn afresh.
int staleness(App& app, const Offscreen& running) {
    // Both screens need the same size, because pixels are compared at equal coordinates.
    const Vec2 pixels = app.canvas().pixels();
    Offscreen fresh(pixels);
    fresh.draw(app);
    int worst = 0;
    for (int y = 0; y < pixels.y; ++y) {
        for (int x = 0; x < pixels.x; ++x)
            worst = std::max(worst, std::abs(running.pixel(x, y).g - fresh.pixel(x, y).g));
    }
    return worst;
}

/// A turned sprite may be sampled a hair apart when its row begins elsewhere.
constexpr int kSamplingSlack = 32;

TEST_F(Drawing, RedrawingOnlyWhatChangedLeavesNoStalePixels) {
    HeadlessGame& game = launchToMenu({.pixels = {650, 365}});
    Offscreen running(game.app().canvas().pixels());
    // From the loading panel, with its spinner and tips, to the swaying first-run screen.
    for (int check = 0; check < 8; ++check) {
        for (int frame = 0; frame < 15; ++frame) {
            game.frame();
            // The running screen is drawn after every frame and never started again, so a spot
            // missed in one redraw can still be found at the next check, up to 120 frames in.
            running.draw(game.app());
        }
        EXPECT_LE(staleness(game.app(), running), kSamplingSlack) << "at check " << check;
    }
}

// Every frame is drawn, on all the drawing's threads: under ThreadSanitizer this shows them race-free.
TEST_F(Drawing, AFirstSittingDrawnFrameByFrameEndsAsAFreshScreen) {
    // Large enough for the scenery to be drawn in bands.
    HeadlessGame& game = launch({.pixels = {960, 540}, .fps = 30});
    Offscreen running(game.app().canvas().pixels());
    // Hooks drawing into the game's own frame loop, so the helpers that play the tutorial and the
    // Challenge are drawn without knowing about it.
    game.betweenFrames = [&] { running.draw(game.app()); };
    // A name in another script, with an emoji, puts the fallback fonts on the threads too.
    playFirstRun(game, "आशा 🏏");
    EXPECT_LE(staleness(game.app(), running), kSamplingSlack) << "after the tutorial";
    winAChallenge(game);
    EXPECT_LE(staleness(game.app(), running), kSamplingSlack) << "after a Challenge";
    EXPECT_EQ(SharedFormats::lastUnheld(), 0u) << "a pixel format that drawing made is not shared";
}

TEST(TextLayout, AnyTextStaysInsideItsBox) {
    Fonts fonts;
    // Awkward input for a box of 200 by 80: nothing to draw, a word with no place to break, bytes
    // that are not valid UTF-8, right-to-left scripts mixed with emoji, and more lines than fit at
    // size 30.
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
            // Six lines at size 30 are taller than 80, so the layout has to shrink, join or drop
            // lines to satisfy this.
            EXPECT_LE(layout.lineHeight() * static_cast<int>(layout.lines.size()), 80) << text;
            for (const TextLine& line : layout.lines)
                EXPECT_LE(lineWidth(fonts, layout.face, line), 200) << text;
        }
    }
}

TEST(Pictures, EveryPackagedOneDrawsSomething) {
    const Assets assets = Assets::packaged();
    const std::filesystem::path folder = assets.pathOf("art");
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".svg") continue;
        // The name is the path below the art folder without its extension, so pictures in
        // subfolders keep their folder in the name.
        const std::string name = file.path().lexically_relative(folder).replace_extension();
        Bitmap bitmap = rasterisePicture(assets, Picture::art(name), 64, 64, Fit::Contain);
        // Trimming cuts away the empty border, so a picture that drew nothing ends up with no
        // pixels at all.
        bitmap.trim();
        EXPECT_FALSE(bitmap.pixels.empty()) << name;
    }
}

TEST(Pictures, ALargeOneIsMadeOpaqueWholeOrNotAtAll) {
    // Large enough to be drawn in four bands of 150 rows; the small size is drawn in one.
    const Rect document{{}, {800, 600}};
    const auto svgOf = [](const std::string& shapes) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 600">)" + shapes + "</svg>";
    };
    struct Case {
        std::string name;
        std::string svg;
        Vec2 faintSpot;
        std::uint8_t alphaThere;
    };
    // 204 is 0.8 of 255, so it means the faint spot was left alone and 255 that it was made
    // opaque. Deciding band by band would get both wrong: the sign's faint corner is 400 of the
    // 120000 pixels in its band, about 0.3%, while the backdrop's seam is 5.3% of the last band
    // but 1.3% of the whole.
    const Case cases[] = {
        // Clear below, so not scenery: the faint corner of the top band stays faint.
        {"a sign",
         svgOf(R"(<rect width="780" height="450"/><rect x="780" y="20" width="20" height="430"/>)"
               R"(<rect x="780" width="20" height="20" fill-opacity="0.8"/>)"),
         {790, 10},
         204},
        // A faint seam that fills much of the last band, and little of the whole: scenery.
        {"a backdrop",
         svgOf(R"(<rect width="800" height="592"/>)"
               R"(<rect y="592" width="800" height="8" fill-opacity="0.8"/>)"),
         {400, 596},
         255},
    };
    for (const Case& each : cases) {
        for (const float scale : {0.5f, 1.f}) {
            const Vec2 size = document.size * scale, spot = each.faintSpot * scale;
            // At half scale the image is 400 by 300 and the spots move with it, so the outcome
            // must not depend on how many bands were used.
            const Bitmap bitmap =
                rasteriseSvg(each.svg, document, static_cast<int>(size.x), static_cast<int>(size.y));
            EXPECT_NEAR(bitmap.at(static_cast<int>(spot.x), static_cast<int>(spot.y)).a, each.alphaThere, 1)
                << each.name << " at " << size.x;
            EXPECT_EQ(bitmap.at(10, 10).a, 255) << each.name << " at " << size.x;
        }
    }
}

// Puts the highest byte first, as PNG requires, whatever the machine's own order: 2 becomes 0, 0,
// 0, 2.
std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(std::string_view kind, const std::string& data) {
    const std::string typed = std::string(kind) + data;
    // The length counts the data alone, while the checksum covers the kind and the data together.
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(crc32Of(typed));
}

/// A 2 x 2 PNG of that colour type, each row `row` after its filter byte, with a palette of two.
std::string pngOf(char colourType, const std::string& row) {
    // After the width and height come 8 bits per channel, the colour type, and zeros for the
    // standard compression and filtering without interlacing.
    const std::string header = bigEndian(2) + bigEndian(2) + std::string{8, colourType, 0, 0, 0};
    // The zero before each row is its filter byte, meaning that the row's bytes are stored
    // unfiltered.
    const std::string rows = '\0' + row + '\0' + row;
    std::string png = "\x89PNG\r\n\x1a\n" + chunk("IHDR", header);
    // Colour type 3 stores indexes, so it needs a palette: here red and blue. The explicit length
    // of 6 keeps the zero bytes, at which a plain literal would end.
    if (colourType == 3) png += chunk("PLTE", std::string("\xff\0\0\0\0\xff", 6));
    return png + chunk("IDAT", zipText(rows)) + chunk("IEND", "");
}

TEST(Pictures, EveryKindOfPhotoDecodesToAFormatThatDrawingShares) {
    // Each row holds two pixels, so its length is twice the number of channels: 2 bytes for grey
    // or palette, 4 for grey with alpha, 6 for colour and 8 for colour with alpha.
    const struct {
        const char* kind;
        std::string png;
    } photos[] = {
        {"grey", pngOf(0, "\x10\x80")},
        {"colour", pngOf(2, std::string(6, '\x40'))},
        {"palette", pngOf(3, std::string("\0\1", 2))},
        {"grey and alpha", pngOf(4, std::string(4, '\x7f'))},
        {"colour and alpha", pngOf(6, std::string(8, '\x7f'))},
        {"a screenshot", Offscreen({4, 4}).png()},
    };
    for (const auto& photo : photos) {
        EXPECT_TRUE(Picture::decode(photo.png)) << photo.kind;
        EXPECT_EQ(SharedFormats::lastUnheld(), 0u) << std::hex << photo.kind;
    }
}

TEST(Pictures, ADownloadMustBeARealPictureOfSensibleSize) {
    std::string huge = Offscreen({8, 8}).png();
    // Taken before the header is altered. The signature and header chunk fill 33 bytes, so cutting
    // at 40 leaves a sound header and breaks off inside the next chunk.
    const std::string cutShort = huge.substr(0, 40);
    // The width occupies bytes 16 to 19, so this turns 8 into 0x7f0008, more than 8 million
    // pixels.
    huge[17] = 0x7f;
    // SVG is refused here although the packaged art uses it, and three bytes of a JPEG's start do
    // not make a picture.
    for (const std::string& bytes :
         {std::string(), std::string("<svg/>"), std::string("\xff\xd8\xff"), cutShort, huge}) {
        EXPECT_FALSE(Picture::decode(bytes));
    }
}

}  // namespace
}  // namespace tallowby
