/*
 * Counts references to objects and puts off their destruction: a count that reaches zero only
 * queues the object, and `freeUnreferenced` later deletes it if the count is still zero. One
 * census holds that queue, the objects kept until disposal and the head of a linked list through
 * the live objects. Disposing is separate from freeing: it runs the hooks once and leaves the
 * memory alone.
 */
#include "platform/core/Object.h"

#include "platform/core/TypeName.h"

#include <algorithm>
#include <stdexcept>

namespace velkaro {

namespace {

struct Census {
    std::vector<Object*> unreferenced;
    std::vector<Object*> kept;
    Object* newest = nullptr;
    std::size_t live = 0;
};

// Never destroyed: a static `Ref` may be released after every other static has gone.
Census& census() {
    static Census& instance = *new Census;
    return instance;
}

} // namespace

void detail::retain(Object* object) noexcept {
    if (object)
        ++object->_count;
}

void detail::release(Object* object) noexcept {
    // `_queued` keeps an object from entering the queue twice. A count that goes 1, 0, 1, 0
    // between two sweeps pushes it once; a second entry would be deleted twice.
    if (object && --object->_count == 0 && !std::exchange(object->_queued, true))
        census().unreferenced.push_back(object);
}

detail::Anchor* detail::anchorOf(Object* object) {
    if (!object)
        return nullptr;
    // The count starts at one on behalf of the object itself, so the first `Weak` makes it two.
    // The anchor goes when the object and its last `Weak` are both gone.
    if (!object->_anchor)
        object->_anchor = new Anchor{object, 1};
    ++object->_anchor->count;
    return object->_anchor;
}

void detail::releaseAnchor(Anchor* anchor) noexcept {
    if (anchor && --anchor->count == 0)
        delete anchor;
}

void detail::throwEmptyReference() {
    throw std::logic_error("An empty reference was dereferenced");
}

Object::Object() : _older(std::exchange(census().newest, this)) {
    if (_older)
        _older->_newer = this;
    ++census().live;
}

Object::~Object() {
    if (_anchor)
        _anchor->object = nullptr;
    detail::releaseAnchor(_anchor);
    if (_older)
        _older->_newer = _newer;
    (_newer ? _newer->_older : census().newest) = _older;
    --census().live;
}

void Object::finishMaking() {
    // The count began at one so that the constructor could hand out references; `make` holds its own by now.
    --_count;
    try {
        construct();
    } catch (...) {
        // This also drops a reference that `keepUntilDisposed` took during `construct`, which
        // would otherwise keep the failed object alive.
        dispose();
        throw;
    }
}

void Object::dispose() {
    // The flag is set before the hooks run, so a hook that calls `dispose` again returns at once.
    if (std::exchange(_disposed, true))
        return;
    if (std::exchange(_kept, false)) {
        std::erase(census().kept, this);
        detail::release(this);
    }
    try {
        onDispose();
    } catch (...) {
        // No later call could do this, because `_disposed` already turns them away.
        releaseOwned();
        throw;
    }
    releaseOwned();
}

void Object::keepUntilDisposed() {
    if (_disposed || std::exchange(_kept, true))
        return;
    detail::retain(this);
    census().kept.push_back(this);
}

std::string Object::className() const {
    return typeName(typeid(*this));
}

void Object::freeUnreferenced() {
    auto& queue = census().unreferenced;
    // Destructors may release further objects, which join this queue, so the loop takes one entry
    // at a time until none is left.
    while (!queue.empty()) {
        Object* object = queue.back();
        queue.pop_back();
        if (object->_count > 0) {
            // It was referenced again after being queued. Clearing the flag lets its next drop to
            // zero queue it anew.
            object->_queued = false;
            continue;
        }
        // Weak references empty before any destructor runs, so that none can reach a half-destroyed object.
        if (object->_anchor)
            object->_anchor->object = nullptr;
        delete object;
    }
}

void Object::disposeKept() {
    // `dispose` takes the object out of `kept`, which is what ends the loop. Objects that the
    // hooks keep meanwhile are disposed too.
    while (!census().kept.empty())
        census().kept.back()->dispose();
}

std::size_t Object::liveCount() {
    return census().live;
}

std::vector<std::string> Object::liveClassNames() {
    std::vector<std::string> names;
    for (const Object* object = census().newest; object; object = object->_older)
        names.push_back(object->className());
    std::ranges::reverse(names);
    return names;
}

} // namespace velkaro
