#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

// The process-wide registry: one instance per type.
//  - put() keeps an instance that is already there (the new one is dropped) and
//    returns the registered one;
//  - putBuilder() defers creation to the first find();
//  - find() returns nullptr for a type that has neither;
//  - obtain() is find() or, failing that, registers what its maker makes.
// Each long-lived service has one accessor, a free function named after it
// (settingsController(), navigator(), ...), written as one obtain() call; the
// QML singletons' create() returns that accessor's instance.
// All use is on the UI thread. clear() destroys instances in reverse order of
// creation; main() calls it before the application object goes away, so that
// services owning threads or QObjects die while Qt is still up.
class Services {
public:
    static Services &global();

    template <class T> T *put(std::unique_ptr<T> instance) {
        Entry &entry = m_entries[typeid(T)];
        if (!entry.instance && entry.builder)
            build<T>(entry);
        if (!entry.instance) {
            entry.instance = std::shared_ptr<T>(std::move(instance));
            m_order.push_back(typeid(T));
        }
        return static_cast<T *>(entry.instance.get());
    }

    template <class T> void putBuilder(std::function<std::unique_ptr<T>()> builder) {
        Entry &entry = m_entries[typeid(T)];
        if (entry.instance || entry.builder)
            return;
        entry.builder = [builder = std::move(builder)]() -> std::shared_ptr<void> {
            return std::shared_ptr<T>(builder());
        };
    }

    template <class T> [[nodiscard]] T *find() {
        auto it = m_entries.find(typeid(T));
        if (it == m_entries.end())
            return nullptr;
        if (!it->second.instance && it->second.builder)
            build<T>(it->second);
        return static_cast<T *>(it->second.instance.get());
    }

    // The registered T (built now when a builder waits); when there is none,
    // make() makes one, which is registered. setUp then runs once on the new
    // instance: after registration, so that a set-up that looks T up finds it.
    template <class T, class Make, class SetUp = std::nullptr_t>
    T *obtain(Make &&make, SetUp &&setUp = nullptr) {
        if (T *registered = find<T>())
            return registered;
        std::unique_ptr<T> made = make();
        // A maker may have registered one of its own on the way.
        if (T *registered = find<T>())
            return registered;
        T *instance = put<T>(std::move(made));
        if constexpr (!std::is_null_pointer_v<std::decay_t<SetUp>>)
            setUp(instance);
        return instance;
    }

    template <class T> [[nodiscard]] bool isRegistered() const { return m_entries.count(typeid(T)) > 0; }

    void clear();

private:
    struct Entry {
        std::shared_ptr<void> instance;
        std::function<std::shared_ptr<void>()> builder;
    };

    template <class T> void build(Entry &entry) {
        // Move the builder out first: a builder that looks up other services may
        // rehash the map, and must not run twice if it re-enters for its own type.
        auto builder = std::move(entry.builder);
        entry.builder = nullptr;
        auto instance = builder();
        Entry &again = m_entries[typeid(T)];
        if (!again.instance) {
            again.instance = std::move(instance);
            m_order.push_back(typeid(T));
        }
    }

    std::unordered_map<std::type_index, Entry> m_entries;
    std::vector<std::type_index> m_order;
};
