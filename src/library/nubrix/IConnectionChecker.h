/*
 * Answers whether there is an internet connection; implementations cannot be deleted through it.
 */
#pragma once

namespace velkaro {

class IConnectionChecker {
public:
    virtual bool hasInternetConnection() const = 0;

protected:
    ~IConnectionChecker() = default;
};

} // namespace velkaro
