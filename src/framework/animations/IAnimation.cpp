/*
 * Keeps the tweens and nested animations that make up one animation in a single list of parts.
 * Disposal, the ambient setting and the check for the end all walk that list, going down into
 * nested animations.
 */
#include "framework/animations/IAnimation.h"

#include "platform/tween/Tween.h"

#include <algorithm>
#include <stdexcept>

namespace velkaro {

Transition::Transition(const std::string& name) {
    const std::optional<Easing> named = Easing::named(name.empty() ? LINEAR : name);
    if (!named)
        throw std::invalid_argument("Unknown transition: " + name);
    easing = *named;
}

IAnimation::IAnimation() = default;
IAnimation::~IAnimation() = default;

Tween& IAnimation::animate(const Ref<DisplayObject>& target, double duration, Transition transition, int runs,
                           double pause) {
    // An endless tween belongs to its target and so ends with it; a finite one belongs to this
    // animation. Both go into the parts, so disposing the animation stops either.
    const Ref<Object> owner = runs == FOR_EVER ? target.object() : this;
    Tween& started = tween(owner, target, duration).ease(transition.easing).repeat(runs, pause).sideBySide();
    _parts.emplace_back(&started);
    return started;
}

void IAnimation::setAmbient() {
    for (const Ref<Object>& part : _parts)
        if (const Ref<Tween> tween = part.as<Tween>())
            tween->ambient();
        else if (const Ref<IAnimation> animation = part.as<IAnimation>())
            animation->setAmbient();
}

// Without parts this is true.
bool IAnimation::hasEnded() const {
    return isDisposed() || std::ranges::all_of(_parts, [](const Ref<Object>& part) {
               const Ref<IAnimation> animation = part.as<IAnimation>();
               return animation ? animation->hasEnded() : part->isDisposed();
           });
}

void IAnimation::include(Ref<IAnimation> part) {
    _parts.emplace_back(part);
}

void IAnimation::onDispose() {
    // The list is emptied before any part is disposed, so a call that comes back here finds
    // nothing left to do.
    for (const Ref<Object>& part : std::exchange(_parts, {}))
        part->dispose();
    Object::onDispose();
}

void keepRunning(AnimationList& list, Ref<IAnimation> animation) {
    // Clearing out comes before adding, so the new animation is kept even if it has no parts.
    // Slots that were emptied go too.
    std::erase_if(list, [](const Ref<IAnimation>& kept) { return !kept || kept->hasEnded(); });
    list.push_back(std::move(animation));
}

} // namespace velkaro
