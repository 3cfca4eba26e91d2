#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"

namespace rs {

// A multicast event. Listeners run synchronously in subscription order over the list as it was
// when the raise began: one added during a raise is first called on the next raise, one removed
// during a raise is still called this time. Subscribing twice calls twice; removing takes the
// latest matching subscription; removing an absent listener does nothing.
//
// An owner that is an engine object (a component, usually) is held weakly: once it is destroyed
// it is never called again, even if it never unsubscribed, and its subscription is dropped.
//
//   static inline rs::Event<bool> EvtWinLose;
//   EvtWinLose.Add(this, &VictoryPopupControl::OnWinLose);   // in OnEnable
//   EvtWinLose.Remove(this, &VictoryPopupControl::OnWinLose); // in OnDisable
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    template <class T, class... P>
    void Add(T* owner, void (T::*method)(P...)) {
        Insert(
            KeyOf(owner, method), [owner, method](Args... args) { (owner->*method)(args...); },
            ObjectOf(owner));
    }
    template <class T, class... P>
    void Remove(T* owner, void (T::*method)(P...)) {
        Erase(KeyOf(owner, method));
    }
    void Add(void (*function)(Args...)) { Insert(KeyOf(function), function, nullptr); }
    void Remove(void (*function)(Args...)) { Erase(KeyOf(function)); }
    // A listener identified by an engine object it belongs to, removed with Remove(owner).
    template <class T>
    requires std::is_base_of_v<Object, T>
    void Add(T* owner, Callback callback) {
        Insert(KeyOf(static_cast<const void*>(owner)), std::move(callback), owner);
    }
    // A listener identified by a token of the caller's choosing (usually its owner's address).
    void Add(const void* token, Callback callback) { Insert(KeyOf(token), std::move(callback), nullptr); }
    void Remove(const void* token) { Erase(KeyOf(token)); }

    void Raise(Args... args) const {
        if (!listeners_) {
            return;
        }
        const std::shared_ptr<const List> snapshot = listeners_;
        bool anyGone = false;
        for (const std::shared_ptr<const Listener>& listener : *snapshot) {
            if (listener->Gone()) {
                anyGone = true;
            } else {
                listener->callback(args...);
            }
        }
        if (anyGone) {
            DropGone();
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    // Subscriptions whose owner is still alive.
    size_t listenerCount() const {
        if (!listeners_) {
            return 0;
        }
        return static_cast<size_t>(std::count_if(listeners_->begin(), listeners_->end(),
                                                 [](const auto& listener) { return !listener->Gone(); }));
    }
    void Clear() { listeners_.reset(); }

private:
    struct Key {
        std::array<unsigned char, 32> bytes{};
        bool operator==(const Key&) const = default;
    };
    struct Listener {
        // owner is the engine object the listener belongs to, or none when it is not one.
        Listener(const Key& key, Callback callback, const Object* owner)
            : key(key), callback(std::move(callback)), owner(owner), watched(owner != nullptr) {}
        bool Gone() const { return watched && !owner; }

        Key key;
        Callback callback;
        Ref<const Object> owner;
        bool watched;
    };
    // Shared entries, so copying the list never copies (and so never redirects) an owner handle.
    using List = std::vector<std::shared_ptr<const Listener>>;

    template <class T>
    static const Object* ObjectOf(T* owner) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return owner;
        } else {
            return nullptr;
        }
    }

    template <class T, class M>
    static Key KeyOf(T* owner, M method) {
        static_assert(sizeof(T*) + sizeof(M) + 1 <= sizeof(Key::bytes));
        Key key;
        key.bytes[0] = 1;
        std::memcpy(key.bytes.data() + 1, &owner, sizeof(T*));
        std::memcpy(key.bytes.data() + 1 + sizeof(T*), &method, sizeof(M));
        return key;
    }
    static Key KeyOf(void (*function)(Args...)) {
        Key key;
        key.bytes[0] = 2;
        std::memcpy(key.bytes.data() + 1, &function, sizeof(function));
        return key;
    }
    static Key KeyOf(const void* token) {
        Key key;
        key.bytes[0] = 3;
        std::memcpy(key.bytes.data() + 1, &token, sizeof(token));
        return key;
    }

    // Copy on write: a raise in progress keeps its own snapshot.
    List& Writable() const {
        if (!listeners_) {
            listeners_ = std::make_shared<List>();
        } else if (listeners_.use_count() > 1) {
            listeners_ = std::make_shared<List>(*listeners_);
        }
        return *listeners_;
    }
    void Insert(const Key& key, Callback callback, const Object* owner) {
        Writable().push_back(std::make_shared<const Listener>(key, std::move(callback), owner));
    }
    void Erase(const Key& key) {
        if (!listeners_) {
            return;
        }
        for (size_t i = listeners_->size(); i-- > 0;) {
            if ((*listeners_)[i]->key == key) {
                List& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    // Raising is a read of the event, but forgetting destroyed owners is not seen from outside.
    void DropGone() const {
        if (listeners_) {
            std::erase_if(Writable(), [](const auto& listener) { return listener->Gone(); });
        }
    }

    mutable std::shared_ptr<List> listeners_;
};

}  // namespace rs
