/*
 * Lays out the practice screen: two tabs over a sheet of teams on the left, overs and the play
 * button on the right. The builders return each tile together with its mark, in the order of the
 * teams or overs, so an index means the same to the caller as it does here. Countries fill one
 * grid; cities are spread over pages on a single panel that slides behind a clipping window.
 * Afterwards showTab and markChosen change how the widgets look and respond, and the choice itself
 * is kept by the caller.
 */
#include "menu/launch/practice_setup_view.h"

#include "menu/launch/practice_rules.h"
#include "player/displays/slider_manager.h"
#include "player/profile/teams.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr Vec2 kSheetSize{872, 470};
constexpr Vec2 kSheetAt{-176, 33};
// The right-hand column spans 284 to 612, which leaves 24 between it and the sheet's edge at 260
// and mirrors the sheet's far edge at -612.
constexpr float kSideX = 448;
constexpr float kSideWidth = 328;
constexpr float kTabWidth = 236;
constexpr float kChosenTabHeight = 80;
constexpr float kOtherTabHeight = 70;
constexpr Vec2 kTeamTile{152, 196};
constexpr Vec2 kTeamStep{164, 210};
// Both the window's width and the distance between pages. Four tiles take 3 * 164 + 152 = 644, so
// the next page's first tile starts 16 outside the window.
constexpr float kPageWidth = 676;

/// The centre of a cell of a grid that is centred on the origin.
Vec2 cellAt(int index, int columns, int rows, Vec2 step) {
    // Cell 7 of 5 columns and 2 rows is column 2, row 1. Taking off half of (4, 1) leaves (0,
    // 0.5), which a step of (164, 210) turns into (0, 105).
    const Vec2 cell{static_cast<float>(index % columns), static_cast<float>(index / columns)};
    return (cell - Vec2{static_cast<float>(columns - 1), static_cast<float>(rows - 1)} / 2) * step;
}

Choice addTile(Node& parent, const Place& place, std::string markName = {}) {
    // Greying is off because markChosen disables the chosen tile, which should stand out rather
    // than look unavailable.
    Button& tile = parent.add<Button>(place, ButtonLook{.box = theme::kCard, .greysWhenDisabled = false});
    return {&tile, &addChosenMark(tile, std::move(markName))};
}

Choice addTeam(Node& page, const std::string& handler, int index, const TeamName& team, Vec2 at) {
    const Choice choice =
        addTile(page, {.name = handler + std::to_string(index), .at = at, .size = kTeamTile});
    Node& face = choice.button->face();
    face.add<Image>({.at = {0, -42}, .size = {120, 80}}, team.flag);
    face.add<Text>({.at = {0, 28}, .size = {132, 40}}, team.HalfName, theme::kHeading);
    face.add<Text>({.at = {0, 63}, .size = {136, 26}}, team.FullName, theme::kCaption.colored(kWhite));
    return choice;
}

Button& addTab(Node& content, int index, std::string label) {
    // Its foot is tucked behind the sheet.
    const Vec2 foot =
        kSheetAt - kSheetSize / 2 + Vec2{150 + (kTabWidth + 10) * static_cast<float>(index), 12};
    // The pivot is at the foot, so the tab grows upwards when showTab makes the chosen one taller.
    return content.add<Button>(
        {.name = "Selectsecation:" + std::to_string(index),
         .at = foot,
         .size = {kTabWidth, kOtherTabHeight},
         .pivot = anchor::kBottom},
        ButtonLook{
            .box = theme::kCard, .label = std::move(label), .labelSize = 28, .greysWhenDisabled = false});
}

Node& addTeamPage(Node& sheet, std::string name) {
    return sheet.add({.name = std::move(name), .at = {0, -4}, .size = {820, 420}});
}

std::vector<Choice> addCountries(Node& page) {
    std::vector<Choice> choices;
    for (int i = 0; i < std::ssize(teams().countries); ++i) {
        choices.push_back(
            addTeam(page, "Select_CountryTeam:", i, countryTeam(i), cellAt(i, 5, 2, kTeamStep)));
    }
    return choices;
}

// `choices` runs on through all the pages, so a city's index there doesn't depend on its page. The
// grid of 4 by 2 has eight cells, the most that kCitiesPerPage can ask for without a third row.
SliderManager& addCities(Node& page, std::vector<Choice>& choices) {
    constexpr int kPerPage = PracticeSetupView::kCitiesPerPage;
    Node& window = page.add({.size = {kPageWidth, 450}});
    window.setClipsChildren(true);
    Node& movedPanel = window.add({});
    std::vector<Vec2> targetPos;
    for (int i = 0; i < std::ssize(teams().cities); ++i) {
        const Vec2 pageAt{kPageWidth * static_cast<float>(i / kPerPage), 0};
        // The panel moves left to bring a page in, so its stop is the page's place negated: page 1
        // lies at 676 and is reached at -676. A stop is added when a page gets its first city,
        // which leaves no empty page.
        if (i % kPerPage == 0) targetPos.push_back(-pageAt);
        choices.push_back(addTeam(movedPanel, "Select_CityTeam:", i, cityTeam(i),
                                  pageAt + cellAt(i % kPerPage, 4, 2, kTeamStep)));
    }
    const auto addArrow = [&page](std::string name, float x, std::string icon) -> Button& {
        return page.add<Button>({.name = std::move(name), .at = {x, 0}, .size = {64, 110}},
                                ButtonLook{.box = theme::kBlueButton, .icon = std::move(icon)});
    };
    Button& left = addArrow("MoveLeft", -382, "icons/arrow_left");
    Button& right = addArrow("MoveRight", 382, "icons/arrow_right");
    return page.attach<SliderManager>(movedPanel, std::move(targetPos), left, right);
}

std::vector<Choice> addOvers(Node& content) {
    Panel& sheet = content.add<Panel>({.at = {kSideX, -64}, .size = {kSideWidth, 408}});
    sheet.add<Text>({.at = {0, 38}, .size = {280, 44}, .anchor = anchor::kTop}, "OVERS", theme::kHeading);
    std::vector<Choice> choices;
    for (int i = 0; i < std::ssize(kPracticeOvers); ++i) {
        // The extra 22 moves the grid down from the sheet's centre to make room for the heading.
        choices.push_back(addTile(sheet,
                                  {.name = "SelectOversSecation:" + std::to_string(i),
                                   .at = cellAt(i, 2, 3, {146, 106}) + Vec2{0, 22},
                                   .size = {134, 96}},
                                  "rightNotifierImages:" + std::to_string(i)));
        Node& face = choices.back().button->face();
        const int overs = kPracticeOvers[i];
        face.add<Text>({.at = {0, -16}, .size = {110, 52}}, std::to_string(overs), theme::kNumber.sized(46));
        face.add<Text>({.at = {0, 24}, .size = {116, 24}}, std::to_string(overs * kBallsPerOver) + " balls",
                       theme::kCaption.colored(kWhite));
    }
    return choices;
}

}  // namespace

Node& addChosenMark(Node& tile, std::string name) {
    Node& mark = tile.add<Panel>(
        {.name = std::move(name), .size = {6, 6}, .stretch = stretch::kBoth, .layer = 1, .hidden = true},
        theme::kSelection);
    mark.add<Image>({.at = {-13, 13}, .size = {40, 40}, .anchor = anchor::kTopRight}, "icons/tick_badge");
    return mark;
}

// The chosen tile can't be pressed again until another is chosen. An index that no tile has clears
// every mark and enables them all.
void markChosen(const std::vector<Choice>& choices, int chosen) {
    for (int i = 0; i < std::ssize(choices); ++i) {
        choices[i].button->setInteractable(i != chosen);
        choices[i].mark->setActive(i == chosen);
    }
}

// Members are initialised in the order of their declaration, and these rely on it: the tabs and
// the sheet need the frame, and cityTeamButtons has to be declared before cityPages, whose builder
// fills it.
PracticeSetupView::PracticeSetupView(Node& panel)
    : frame(panel.add<ScreenFrame>(wholeParent(), "PRACTICE", "Button_BackTeamSelection")),
      countryButton(addTab(frame.content(), 0, "COUNTRIES")),
      cityButton(addTab(frame.content(), 1, "CITIES")),
      teamSheet(frame.content().add<Panel>({.at = kSheetAt, .size = kSheetSize})),
      countrySelectionPanel(addTeamPage(teamSheet, "countrySelectionPanel")),
      citySelectionPanel(addTeamPage(teamSheet, "citySelectionPanel")),
      countryTeamButtons(addCountries(countrySelectionPanel)),
      cityPages(addCities(citySelectionPanel, cityTeamButtons)),
      overSelectButton(addOvers(frame.content())),
      playButton(frame.content().add<Button>(
          {.name = "Button_Play_PlayOff", .at = {kSideX, 213}, .size = {kSideWidth, 110}},
          ButtonLook{.box = theme::kGoldButton, .label = "PLAY", .icon = "icons/play"})) {}

void PracticeSetupView::showTab(bool countries) {
    countrySelectionPanel.setActive(countries);
    citySelectionPanel.setActive(!countries);
    for (Button* tab : {&countryButton, &cityButton}) {
        // With `countries` false the country tab gives true == false and the city tab false ==
        // false, so the city tab is the chosen one.
        const bool chosen = (tab == &countryButton) == countries;
        tab->setInteractable(!chosen);
        tab->setSize({kTabWidth, chosen ? kChosenTabHeight : kOtherTabHeight});
        tab->face().setStyle(chosen ? theme::kBlueButton : theme::kWell);
        tab->label().setTint(chosen ? kWhite : theme::kPale);
    }
}

}  // namespace tallowby
