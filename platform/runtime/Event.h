#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace rs {

// A multicast event. Listeners run synchronously in subscription order over the list as it was
// when the raise began: one added during a raise is first called on the next raise, one removed
// during a raise is still called this time. Subscribing twice calls twice; removing takes the
// latest matching subscription; removing an absent listener does nothing.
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
        Insert({KeyOf(owner, method), [owner, method](Args... args) { (owner->*method)(args...); }});
    }
    template <class T, class... P>
    void Remove(T* owner, void (T::*method)(P...)) {
        Erase(KeyOf(owner, method));
    }
    void Add(void (*function)(Args...)) { Insert({KeyOf(function), function}); }
    void Remove(void (*function)(Args...)) { Erase(KeyOf(function)); }
    // A listener identified by a token of the caller's choosing (usually its owner's address).
    void Add(const void* token, Callback callback) { Insert({KeyOf(token), std::move(callback)}); }
    void Remove(const void* token) { Erase(KeyOf(token)); }

    void Raise(Args... args) const {
        if (!listeners_) {
            return;
        }
        const std::shared_ptr<const List> snapshot = listeners_;
        for (const Listener& listener : *snapshot) {
            listener.callback(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    size_t listenerCount() const { return listeners_ ? listeners_->size() : 0; }
    void Clear() { listeners_.reset(); }

private:
    struct Key {
        std::array<unsigned char, 32> bytes{};
        bool operator==(const Key&) const = default;
    };
    struct Listener {
        Key key;
        Callback callback;
    };
    using List = std::vector<Listener>;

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
    List& Writable() {
        if (!listeners_) {
            listeners_ = std::make_shared<List>();
        } else if (listeners_.use_count() > 1) {
            listeners_ = std::make_shared<List>(*listeners_);
        }
        return *listeners_;
    }
    void Insert(Listener listener) { Writable().push_back(std::move(listener)); }
    void Erase(const Key& key) {
        if (!listeners_) {
            return;
        }
        for (size_t i = listeners_->size(); i-- > 0;) {
            if ((*listeners_)[i].key == key) {
                List& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::shared_ptr<List> listeners_;
};

}  // namespace rs
