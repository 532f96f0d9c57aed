#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/event.h"

namespace tallowby {

/// The parameters through which a controller steers a view's animation. The view decides what
/// they look like; an unset parameter reads 0.
class Animator {
public:
    void setBool(std::string_view name, bool value) { setInteger(name, value); }
    bool getBool(std::string_view name) const { return getInteger(name) != 0; }

    void setInteger(std::string_view name, int value) {
        if (getInteger(name) == value) return;
        values_.insert_or_assign(std::string(name), value);
        changed.raise(name, value);
    }

    int getInteger(std::string_view name) const {
        const auto found = values_.find(name);
        return found == values_.end() ? 0 : found->second;
    }

    /// In playback mode the animation stands still where it is.
    void startPlayback() { frozen_ = true; }
    void stopPlayback() { frozen_ = false; }
    bool isFrozen() const { return frozen_; }

    Event<std::string_view, int> changed;

private:
    std::map<std::string, int, std::less<>> values_;
    bool frozen_ = false;
};

}  // namespace tallowby
