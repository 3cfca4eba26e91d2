/*
 * Holds the running tweens and steps them once per frame. A tween enters through List, which also
 * files it under its target and owner in byObject_. Step advances the tweens that no sequence
 * drives, then Prune drops the ended and the nested ones. Killing by target or id only marks a
 * tween, so positions in the list hold while callbacks run. byObject_ keeps raw pointers, so a
 * tween must leave it before tweens_ lets the tween go.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/runtime/Time.h"

namespace rs {

namespace {
TweenSystem* g_current = nullptr;
constexpr size_t kEmptyKeysKept = 256;
}  // namespace

TweenSystem::TweenSystem() {
    g_current = this;
}

TweenSystem::~TweenSystem() {
    for (const std::shared_ptr<Tween>& tween : tweens_) {
        // A tween held elsewhere may outlive the system and must not call back into it.
        tween->system_ = nullptr;
    }
    if (g_current == this) {
        g_current = nullptr;
    }
}

TweenSystem* TweenSystem::Current() {
    return g_current;
}

void TweenSystem::List(std::shared_ptr<Tween> tween) {
    tween->system_ = this;
    Index(*tween);
    tweens_.push_back(std::move(tween));
}

void TweenSystem::Unlist(Tween& tween) {
    Unindex(tween);
    tween.system_ = nullptr;
}

void TweenSystem::Index(Tween& tween) {
    const Object* target = tween.target_.get();
    const Object* owner = tween.owner_.get();
    // A GameObject target is its own owner; the second key then stays null, so the tween is not
    // filed twice in one list.
    tween.indexKeys_ = {target, owner != target ? owner : nullptr};
    for (const Object* key : tween.indexKeys_) {
        if (key != nullptr) {
            byObject_[key].push_back(&tween);
        }
    }
}

void TweenSystem::Unindex(Tween& tween) {
    for (const Object*& key : tween.indexKeys_) {
        if (key == nullptr) {
            continue;
        }
        if (const auto found = byObject_.find(key); found != byObject_.end()) {
            std::erase(found->second, &tween);
        }
        key = nullptr;
    }
}

const std::vector<Tween*>* TweenSystem::Indexed(const Object* object) const {
    const auto found = object != nullptr ? byObject_.find(object) : byObject_.end();
    return found != byObject_.end() ? &found->second : nullptr;
}

void TweenSystem::AfterUpdate(float deltaTime) {
    Step(deltaTime, Time::unscaledDeltaTime());
}

void TweenSystem::Step(float scaledDelta, float unscaledDelta) {
    // Tweens created by a completion callback start stepping on the next frame.
    const size_t count = tweens_.size();
    // A completion callback may add tweens or empty the list with KillAll, hence the second bound
    // and the copied pointer.
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        const std::shared_ptr<Tween> tween = tweens_[i];
        if (!tween->nested()) {
            tween->Advance(scaledDelta, unscaledDelta);
        }
    }
    Prune();
}

void TweenSystem::Prune() {
    std::erase_if(tweens_, [this](const std::shared_ptr<Tween>& t) {
        // A nested tween leaves this list but lives on through its sequence's entry.
        if (!t->nested() && t->active()) {
            return false;
        }
        Unlist(*t);
        return true;
    });
    DropEmptyKeys();
}

void TweenSystem::DropEmptyKeys() {
    // A tween has at most two keys, so keys beyond twice the tween count must include empty ones.
    // With 10 tweens the sweep starts at 277 keys; below that, empty slots are kept for reuse.
    if (byObject_.size() <= tweens_.size() * 2 + kEmptyKeysKept) {
        return;
    }
    std::erase_if(byObject_, [](const auto& entry) { return entry.second.empty(); });
}

int TweenSystem::Kill(const Object* target, bool complete) {
    const std::vector<Tween*>* tweens = Indexed(target);
    const size_t known = tweens ? tweens->size() : 0;
    int count = 0;
    for (size_t i = 0; i < known; ++i) {
        // A completion may start or end tweens: read the index afresh; ones started now are spared.
        tweens = Indexed(target);
        if (!tweens || i >= tweens->size()) {
            break;
        }
        Tween* tween = (*tweens)[i];
        // Children of a sequence are passed over, so killing by a child's target leaves the
        // sequence running.
        if (tween->active() && !tween->nested()) {
            const std::shared_ptr<Tween> keepAlive = tween->shared_from_this();
            tween->Kill(complete);
            ++count;
        }
    }
    return count;
}

int TweenSystem::Complete(const Object* target) {
    return Kill(target, true);
}

int TweenSystem::KillById(int id, bool complete) {
    int count = 0;
    const size_t known = tweens_.size();
    for (size_t i = 0; i < known && i < tweens_.size(); ++i) {
        const std::shared_ptr<Tween> tween = tweens_[i];
        // Ids default to 0, so id 0 matches every tween that was given none.
        if (tween->active() && !tween->nested() && tween->id() == id) {
            tween->Kill(complete);
            ++count;
        }
    }
    return count;
}

void TweenSystem::KillAll() {
    // Holds the tweens until return, so the closures they own are released only after the list and
    // the index are empty.
    const std::vector<std::shared_ptr<Tween>> ended = std::move(tweens_);
    tweens_.clear();
    for (const std::shared_ptr<Tween>& tween : ended) {
        tween->Kill();
        tween->system_ = nullptr;
        tween->indexKeys_ = {};
    }
    byObject_.clear();
}

bool TweenSystem::IsTweening(const Object* target) const {
    const std::vector<Tween*>* tweens = Indexed(target);
    return tweens && std::any_of(tweens->begin(), tweens->end(), [](const Tween* t) {
               // A tween whose target is lost stays listed until the next step but no longer
               // counts here; one still waiting for its target to be shown does.
               return t->active() && !t->nested() && !t->TargetLost();
           });
}

size_t TweenSystem::activeCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const std::shared_ptr<Tween>& t) { return t->active() && !t->nested(); }));
}

}  // namespace rs
