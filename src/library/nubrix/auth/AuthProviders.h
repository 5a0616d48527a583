#pragma once

#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/net/Http.h"

namespace velkaro {

/// The entries of a user's "providers", and the values of a login's "chosenAccount".
struct AuthProviders {
    static constexpr const char* FACEBOOK = "facebook";
    static constexpr const char* ANONYMOUS = "Anonymous";
    static constexpr const char* GOOGLE = "Google";
};

struct AuthOptions {
    /// The login's parameters, in the signed body.
    JsonBox params;
    /// Form fields beside it.
    HttpFields authParams;
};

/// How a player proves who they are.
class IAuthProvider {
public:
    virtual AuthOptions generateAuthOptions() const = 0;

protected:
    ~IAuthProvider() = default;
};

/// Logging in with it makes a new guest account.
class AnonymousAuthProvider : public Object, public IAuthProvider {
public:
    AuthOptions generateAuthOptions() const override { return {}; }
};

class FacebookAuthProvider : public Object, public IAuthProvider {
public:
    /// The token that the social network's own login gave.
    explicit FacebookAuthProvider(std::string accessToken) : _accessToken(std::move(accessToken)) {}

    AuthOptions generateAuthOptions() const override;

private:
    std::string _accessToken;
};

class SimpleAuthProvider : public Object, public IAuthProvider {
public:
    SimpleAuthProvider(std::string email, std::string password)
        : _email(std::move(email)), _password(std::move(password)) {}

    AuthOptions generateAuthOptions() const override;

private:
    std::string _email;
    std::string _password;
};

/// What a new account is made from.
class IRegisterProvider {
protected:
    ~IRegisterProvider() = default;
};

class SimpleRegisterProvider : public Object, public IRegisterProvider {
public:
    std::string username;
    std::string email;
    std::string password;
};

} // namespace velkaro
