#pragma once

#include "platform/net/Http.h"

#include <functional>
#include <map>
#include <memory>

namespace velkaro {

/// A real HTTP server on loopback that answers as the test says, well or badly.
class TestHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> form;
        std::map<std::string, std::string> headers;
    };

    struct Reply {
        enum class Manner {
            Whole,
            /// Says nothing until `release`.
            Stalled,
            /// Sends half of the body, and the rest after `release`.
            StalledInBody,
            /// Sends half of the body and hangs up.
            CutShort,
            /// Sends one byte of the body for each `trickle`.
            Trickled,
        };

        std::string body;
        int status = 200;
        Manner manner = Manner::Whole;
        std::string contentType = "application/octet-stream";
        HttpFields headers;
    };

    enum class Security { Plain, UntrustedCertificate };

    explicit TestHttpServer(Security security = Security::Plain);
    ~TestHttpServer();

    /// An address on which nothing listens.
    static std::string refusingUrl();

    std::string url(const std::string& path = "") const;
    /// Any other path gets status 404. The function runs on the server's thread.
    void answerWith(const std::string& path, std::function<Reply(const Request&)> reply);
    void answer(const std::string& path, Reply reply);
    /// Lets the stalled replies go on, now and from now on.
    void release();
    /// Returns once the trickled reply, which must have been asked for, has sent its next byte.
    void trickle();
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace velkaro
