/*
 * Cuts a line of text into the runs that are shaped one by one, and puts them in the order they
 * are shown. HarfBuzz's Unicode data gives each character its script and FriBidi its embedding
 * level. `visualRuns` walks the line in reading order, starts a run wherever font, script or level
 * changes, and only then reorders the runs by their levels.
 */
#include "engine/text/text_runs.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

namespace tallowby {
namespace {

constexpr std::string_view kDefaultScript = "Latn";

hb_script_t scriptOf(char32_t character) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), character);
}

std::string nameOf(hb_script_t script) {
    // HarfBuzz writes exactly four letters and no terminator, so the string is built with an
    // explicit length.
    char name[4];
    hb_tag_to_string(hb_script_to_iso15924_tag(script), name);
    return {name, sizeof name};
}

/// Each character's script, where those of no script take the one before them, or at the start of
/// the line the first one after them.
std::vector<std::string> resolvedScripts(std::u32string_view line) {
    std::vector<hb_script_t> scripts(line.size(), HB_SCRIPT_INVALID);
    hb_script_t current = HB_SCRIPT_INVALID;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A space or digit keeps the script of the letters before it, so that "ab 12" is one
        // script throughout and is not cut at the blank.
        if (!takesNeighbouringScript(line[i])) current = scriptOf(line[i]);
        scripts[i] = current;
    }
    current = HB_SCRIPT_INVALID;
    for (std::size_t i = line.size(); i-- > 0;) {
        if (scripts[i] != HB_SCRIPT_INVALID) break;
        if (!takesNeighbouringScript(line[i])) current = scriptOf(line[i]);
        scripts[i] = current;
    }
    std::vector<std::string> names;
    names.reserve(line.size());
    for (const hb_script_t script : scripts)
        names.push_back(script == HB_SCRIPT_INVALID ? std::string(kDefaultScript) : nameOf(script));
    return names;
}

/// The embedding levels of the bidirectional algorithm: odd ones run from right to left. The
/// line's own direction is that of its first letter that has one.
std::vector<FriBidiLevel> embeddingLevels(std::u32string_view line) {
    const auto* characters = reinterpret_cast<const FriBidiChar*>(line.data());
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size(), 0);
    fribidi_get_bidi_types(characters, length, types.data());
    // Most of the work is skipped for a line with nothing that runs from right to left: all its
    // characters stay at level 0.
    if (std::none_of(types.begin(), types.end(), [](FriBidiCharType type) { return FRIBIDI_IS_RTL(type); }))
        return levels;
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    // Starting out neutral lets FriBidi find the direction from the line itself and write it back
    // here, where the blanks below need it.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // Zero means that the algorithm failed; whatever it wrote is then replaced by plain left to
    // right.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0)
        std::fill(levels.begin(), levels.end(), 0);
    // Blanks at the end of a line take the line's own direction.
    const FriBidiLevel own = FRIBIDI_DIR_TO_LEVEL(direction);
    for (std::size_t i = line.size(); i-- > 0 && FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(types[i]);) levels[i] = own;
    return levels;
}

/// From the highest level down to the lowest odd one, each stretch at that level or above turns
/// round.
void reorder(std::vector<TextRun>& runs, std::vector<FriBidiLevel>& levels) {
    if (levels.empty()) return;
    const FriBidiLevel highest = *std::max_element(levels.begin(), levels.end());
    // One above the highest, so that without an odd level the loop below never runs.
    FriBidiLevel lowestOdd = highest + 1;
    for (const FriBidiLevel level : levels) {
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    }
    // Runs A B C D at levels 1 2 1 0: level 2 turns B alone, level 1 turns A B C, and the line
    // shows as C B A D.
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t start = 0; start < runs.size();) {
            if (levels[start] < level) {
                ++start;
                continue;
            }
            std::size_t end = start;
            while (end < runs.size() && levels[end] >= level) ++end;
            std::reverse(runs.begin() + start, runs.begin() + end);
            // The levels turn with their runs, as the next pass down looks them up by position.
            std::reverse(levels.begin() + start, levels.begin() + end);
            start = end;
        }
    }
}

}  // namespace

bool takesNeighbouringScript(char32_t character) {
    const hb_script_t script = scriptOf(character);
    // Unassigned characters count too, so that they do not cut a run.
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

std::string scriptNameOf(char32_t character) {
    return nameOf(scriptOf(character));
}

bool belongsToPrevious(char32_t character) {
    return scriptOf(character) == HB_SCRIPT_INHERITED;
}

bool isNonStarter(char32_t character) {
    // Some vowel signs, such as the Devanagari aa, have class 0 and so do not count here.
    return hb_unicode_combining_class(hb_unicode_funcs_get_default(), character) !=
           HB_UNICODE_COMBINING_CLASS_NOT_REORDERED;
}

std::vector<TextRun> visualRuns(std::u32string_view line, const FontChooser& chooseFont) {
    const std::vector<std::string> scripts = resolvedScripts(line);
    const std::vector<FriBidiLevel> levels = embeddingLevels(line);
    std::vector<TextRun> runs;
    std::vector<FriBidiLevel> runLevels;
    int font = -1;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Called once for each character, in order, with its own last answer, which a chooser may
        // return to keep the run going.
        font = chooseFont(line, i, font);
        // Levels are compared, not directions: 0 and 2 both run from left to right, but `reorder`
        // may move them apart.
        const bool continues = !runs.empty() && runs.back().font == font &&
                               runs.back().script == scripts[i] && runLevels.back() == levels[i];
        if (!continues) {
            runs.push_back({{}, font, scripts[i], levels[i] % 2 == 1, i});
            runLevels.push_back(levels[i]);
        }
        runs.back().text += line[i];
    }
    reorder(runs, runLevels);
    return runs;
}

}  // namespace tallowby
