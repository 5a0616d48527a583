/*
 * Moves values between JSON and the variables that fields point to. Each field holds a variant of
 * pointers, and std::visit picks the conversion for the type behind the pointer. Writing is
 * strict: a value of the wrong type or range leaves the variable as it was.
 */
#include "platform/core/Fields.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

template <class T> std::optional<T> exactly(const Json& value) {
    // bool is tested before the integers because it counts as an integral type too and would
    // otherwise be read as a number.
    if constexpr (std::is_same_v<T, bool>) {
        return json::boolean(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return json::number(value);
    } else if constexpr (std::is_integral_v<T>) {
        const auto number = json::number(value);
        // For an int, 3.5 fails the comparison with its truncated self and 3000000000 exceeds the
        // maximum; both give nothing instead of a changed number.
        const bool fits = number && *number == std::trunc(*number) && *number >= std::numeric_limits<T>::min() &&
                          *number <= std::numeric_limits<T>::max();
        return fits ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (std::is_assignable_v<T&, std::string>) {
        if (auto text = json::text(value))
            return T(std::move(*text));
    }
    return std::nullopt;
}

// std::monostate is the alternative of a field with no variable behind it: it reads as an empty
// object and refuses every value.
template <class Place> constexpr bool IS_ABSENT = std::is_same_v<Place, std::monostate>;

} // namespace

Field Field::opaque(std::string name) {
    return Field(std::move(name));
}

Json Field::read() const {
    return std::visit(
        []<class Place>([[maybe_unused]] Place place) -> Json {
            if constexpr (IS_ABSENT<Place>)
                return Json::object();
            else if constexpr (std::is_same_v<Place, std::optional<std::string>*>)
                return json::fromText(*place);
            else
                return *place;
        },
        _variable);
}

void Field::write(const Json& value) const {
    // A setter replaces the direct store and has to judge the value itself. Without one, a value
    // that does not fit is dropped silently, as the result of store is not used.
    if (_setter)
        _setter(value);
    else
        store(_variable, value);
}

void Field::writeDefault() const {
    // Of these, a field takes only the one of its own type.
    for (const Json& value : {Json(""), Json(0), Json(false)})
        write(value);
    // Lists accept none of the three values above, so they are emptied directly, without passing
    // through a setter.
    if (const auto* texts = std::get_if<std::vector<std::string>*>(&_variable))
        (*texts)->clear();
    if (const auto* numbers = std::get_if<std::vector<int>*>(&_variable))
        (*numbers)->clear();
}

bool Field::store(Variable variable, const Json& value) {
    return std::visit(
        [&]<class Place>([[maybe_unused]] Place place) {
            if constexpr (!IS_ABSENT<Place>) {
                // The variable is assigned only after the whole conversion has succeeded.
                if (auto fitting = exactly<std::remove_pointer_t<Place>>(value)) {
                    *place = std::move(*fitting);
                    return true;
                }
            }
            return false;
        },
        variable);
}

// `inherited` is taken by value and extended, so the caller's list is untouched and inherited
// fields come before own ones.
Fields operator+(Fields inherited, const Fields& own) {
    inherited.insert(inherited.end(), own.begin(), own.end());
    return inherited;
}

} // namespace velkaro
