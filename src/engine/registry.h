#pragma once

#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace tallowby {

/// What would otherwise be statics, held by one app: published instances and run-wide values.
class Registry {
public:
    using Key = const std::type_info*;

    void* find(Key key) const;
    void publish(Key key, void* object);
    /// Does nothing when a newer object has taken the key.
    void withdraw(Key key, const void* object);
    void keep(Key key, std::shared_ptr<void> value);
    /// Destroys the kept values, newest first.
    void clear();

    [[noreturn]] static void throwAbsent(const std::type_info& type);

private:
    std::unordered_map<Key, void*> objects_;
    std::vector<std::pair<Key, std::shared_ptr<void>>> kept_;
};

Registry& registry();

/// The current app's one T, made on first use. It outlives scenes and full restarts.
template <class T>
T& runWide() {
    const Registry::Key key = &typeid(T*);
    if (void* found = registry().find(key)) return *static_cast<T*>(found);
    const auto made = std::make_shared<T>();
    registry().keep(key, made);
    return *made;
}

/// A base that publishes its object as the current app's T for as long as it lives; the newest
/// wins. T may be an interface, which lets a lower layer call a higher one.
template <class T>
class Singleton {
public:
    static T* find() { return static_cast<T*>(static_cast<Singleton*>(registry().find(&typeid(T)))); }

    /// Throws when there is none, which drops the current step. Use find() where that can be.
    static T& instance() {
        T* found = find();
        if (!found) Registry::throwAbsent(typeid(T));
        return *found;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() : registry_(registry()) { registry_.publish(&typeid(T), this); }
    ~Singleton() { registry_.withdraw(&typeid(T), this); }

private:
    Registry& registry_;
};

}  // namespace tallowby
