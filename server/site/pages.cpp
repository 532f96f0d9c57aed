/*
 * Serves a few fixed HTML pages by looking the path up in a table and pouring the entry's title
 * and text into one shared layout.
 */
#include "server/site/pages.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace tallowby::server {
namespace {

struct Page {
    std::string_view path;
    std::string_view title;
    std::string_view text;
};

// The texts go into the HTML as they are, without escaping, so a "<" or "&" here has to be written
// as an entity.
constexpr auto kPages = std::to_array<Page>({
    {"/", "Tallowby Cricket", "The local server is running."},
    {"/privacy", "Privacy",
     "This server keeps your player name, country, progress and scores, a random device id and, if you sign "
     "in, "
     "your test account's id. Other players see your name, picture, level and scores. It passes nothing on "
     "to "
     "anyone else."},
    {"/store", "Store",
     "This page stands in for the game's store listing. There is nothing to download or rate here."},
    {"/more-games", "More games", "This page stands in for the list of our other games. There are none yet."},
});

// This is a fmt format string: the title fills {0} twice, and a literal brace, as in a style
// sheet, would have to be doubled.
constexpr std::string_view kLayout = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>{0}</title>
<body style="margin: 15vh auto; max-width: 34em; padding: 0 1em; background: #0d1b42; color: #fff;
             font: 20px/1.5 Lato, sans-serif">
<h1 style="color: #ffc93c">{0}</h1>
<p>{1}</p>
</html>
)";

}  // namespace

std::optional<std::string> pageAt(std::string_view path) {
    // Only an exact path matches, so "/privacy/" finds nothing.
    const auto page = std::ranges::find(kPages, path, &Page::path);
    if (page == kPages.end()) return std::nullopt;
    return fmt::format(kLayout, page->title, page->text);
}

}  // namespace tallowby::server
