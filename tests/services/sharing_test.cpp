/*
 * Checks what the sharing and support buttons hand to the clipboard, the mail program and the
 * browser, and what the player is told about it. Most tests reach a button through the settings
 * panel and then read the opened addresses, the clipboard and the toast. Failures are staged with
 * a browser switch and an unwritable screenshot.
 */
#include <filesystem>

#include "platform/codecs.h"
#include "services/sharing/share_handler.h"
#include "support/services_test.h"

namespace tallowby {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Sharing : public ServicesTest {
protected:
    HeadlessGame& pressInSettings(std::string_view button) {
        HeadlessGame& game = arrive();
        for (const std::string_view name : {std::string_view("OpenSettingPanel"), button}) {
            game.tap(name);
            // Each tap needs time to take effect, since the second button lies on the panel that
            // the first one opens.
            game.wait(0.5);
        }
        return game;
    }
};

TEST_F(Sharing, TheGamesLinkGoesToTheClipboardAndSaysSo) {
    HeadlessGame& game = pressInSettings("Button_Share");
    EXPECT_THAT(game.clipboard(), testing::EndsWith("!\nhttp://" + serverAddress() + "/store"));
    EXPECT_THAT(game.text("toastText"), HasSubstr("clipboard"));
}

TEST_F(Sharing, TheSupportMailIsOneEscapedAddress) {
    const std::string url = pressInSettings("Button_Support").openedUrls().at(0);
    EXPECT_THAT(url, StartsWith("mailto:support@tallowby.example?subject=Ingame%20Feedback%3A-%20DID"));
    // A raw space or line break would cut the address short, so the text is checked in its decoded
    // form below.
    EXPECT_EQ(url.find_first_of(" \r\n"), url.npos);
    EXPECT_THAT(percentDecode(url), HasSubstr("&body=\r\nGame Version: "));
}

TEST_F(Sharing, TheFeedbackMailComesWithAScreenshot) {
    HeadlessGame& game = pressInSettings("OnClickShare");
    EXPECT_THAT(percentDecode(game.openedUrls().at(0)),
                HasSubstr("&body=Feedback:\r\n \r\n \r\nGame Version: "));
    EXPECT_EQ(game.clipboard(), folderOf(game).pathOf("Mervash.png"));
    // The header's width, height, depth and colour type: 1280 by 720, 8-bit RGB.
    EXPECT_EQ(hexText(folderOf(game).read("Mervash.png").substr(16, 10)), "00000500000002d00802");
}

TEST_F(Sharing, EachAddressSaysWhetherItOpened) {
    struct Case {
        std::vector<const char*> buttons;
        const char* opened;
        const char* failed;
    };
    const char* const noMail = "No mail program could open: write to support@tallowby.example";
    // The scene's toast ends each line with a stop.
    const char* const noBrowser = "No web browser could open the page.";
    for (const bool browser : {true, false}) {
        for (const Case& c :
             {Case{{"Button_Support"}, "Opening your mail program", noMail},
              Case{{"OnClickShare"}, "Attach the screenshot: its path is on the clipboard", noMail},
              Case{{"Button_PrivacyPolics"}, "", noBrowser},
              Case{{"Button_MoreGames", "Button_GameIcon:2"}, "", noBrowser}}) {
            SCOPED_TRACE(testing::Message()
                         << c.buttons.back() << (browser ? " with" : " without") << " a browser");
            HeadlessGame& game = arrive();
            game.options().noBrowser = !browser;
            press(game, "OpenSettingPanel");
            for (const char* button : c.buttons) press(game, button);
            game.wait(0.5);
            // The attempt is recorded even when nothing could open it, so the count is 1 with and
            // without a browser.
            ASSERT_EQ(game.openedUrls().size(), 1u);
            // A page that opens says nothing, so an absent toast counts as empty text.
            EXPECT_EQ(game.sees("toastText") ? game.text("toastText") : "", browser ? c.opened : c.failed);
        }
    }
}

TEST_F(Sharing, AScreenshotThatCannotBeWrittenIsNotShared) {
    HeadlessGame& game = arrive();
    // A folder that already bears the file's name makes the write fail. Neither the callback nor
    // the clipboard may then suggest that there is a picture.
    std::filesystem::create_directory(folderOf(game).pathOf("Mervash.png"));
    bool done = false;
    game.run([&] {
        ShareHandler::ofScene().ShareScreenshot(
            "Six!", "Look", [&] { done = true; }, "");
    });
    game.wait(0.5);
    EXPECT_FALSE(done);
    EXPECT_EQ(game.clipboard(), "");
}

}  // namespace
}  // namespace tallowby
