#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/color.h"

namespace tallowby {

/// How a picture of one shape is put into a rectangle of another.
enum class Fit { Contain, Cover, Stretch };

/// Names something to draw. Cheap to copy; nothing is loaded until it is drawn. Empty draws nothing.
class Picture {
public:
    /// Replaces a colour that the SVG spells as lower-case #rrggbb.
    struct ColorSwap {
        Color from;
        Color to;
    };

    struct Source {
        std::string name;
        std::vector<ColorSwap> swaps;
        /// A PNG or JPEG file's content, for pictures that are not packaged.
        std::string encoded;
        std::uint64_t key = 0;
    };

    Picture() = default;

    /// assets/art/<name>.svg
    static Picture art(std::string name, std::vector<ColorSwap> swaps = {});
    /// From a downloaded file. Empty when that is not a picture of a sensible size.
    static Picture decode(std::string encoded);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Picture& other) const { return key() == other.key(); }

    const Source& source() const { return *source_; }
    std::uint64_t key() const { return source_ ? source_->key : 0; }
    /// The art's name, or "downloaded".
    std::string name() const { return source_ ? source_->name : std::string(); }

private:
    explicit Picture(Source source);

    std::shared_ptr<const Source> source_;
};

}  // namespace tallowby
