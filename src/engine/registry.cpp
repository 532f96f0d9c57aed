/*
 * Looks objects up by the address of their type_info; those merely published belong to others,
 * while kept ones are shared here until clear().
 */
#include "engine/registry.h"

#include <stdexcept>
#include <string>

namespace tallowby {

void* Registry::find(Key key) const {
    const auto found = objects_.find(key);
    return found == objects_.end() ? nullptr : found->second;
}

void Registry::publish(Key key, void* object) {
    objects_[key] = object;
}

void Registry::withdraw(Key key, const void* object) {
    if (find(key) == object) objects_.erase(key);
}

void Registry::keep(Key key, std::shared_ptr<void> value) {
    publish(key, value.get());
    kept_.emplace_back(key, std::move(value));
}

void Registry::clear() {
    // Each value leaves both containers before it is destroyed at the end of the pass, so its
    // destructor can still find older ones, and anything it keeps is cleared too.
    while (!kept_.empty()) {
        const auto [key, value] = std::move(kept_.back());
        kept_.pop_back();
        objects_.erase(key);
    }
}

void Registry::throwAbsent(const std::type_info& type) {
    throw std::logic_error(std::string("there is no instance of ") + type.name());
}

}  // namespace tallowby
