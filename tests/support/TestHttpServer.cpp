/*
 * Serves scripted replies to a client under test from a server thread of its own. A GET or POST on
 * any path goes through `State::serve`, which records the request, looks up the reply for its path
 * and sends it in the manner asked for. Test and server share the lists under a mutex, and steer
 * the timing through two atomic flags on which they wait for each other. The destructor has to
 * free every waiting reply before it stops the server.
 */
#include "support/TestHttpServer.h"

#include <httplib.h>
#include <openssl/x509.h>

namespace velkaro {

namespace {

// Makes a certificate in memory that names itself as issuer, so a client that checks the chain of
// trust has no reason to accept it. It is valid from now for 3600 seconds.
std::unique_ptr<httplib::Server> makeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // No digest is given, because Ed25519 signs the message itself and OpenSSL refuses a separate
    // one.
    X509_sign(certificate.get(), key.get(), nullptr);
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct TestHttpServer::State {
    void serve(const httplib::Request& raw, const std::string& body, httplib::Response& response) {
        httplib::Params form;
        // The POST route reads the body raw, so the form is parsed here. Of a repeated field the
        // map keeps the first value: "a=1&a=2" gives "1".
        httplib::detail::parse_query_text(body, form);
        const Request request{
            raw.method, raw.path, {form.begin(), form.end()}, {raw.headers.begin(), raw.headers.end()}};
        const Reply reply = replyTo(request);
        if (reply.manner == Reply::Manner::Stalled)
            released.wait(false);

        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (reply.manner == Reply::Manner::Whole || reply.manner == Reply::Manner::Stalled)
            return response.set_content(reply.body, reply.contentType);
        // The full length is announced up front, so a body cut short is noticed by the client. The
        // provider runs after this function has returned, hence its own copy of the reply. Of a
        // body of 5 bytes, the first part has 2 and the rest 3.
        response.set_content_provider(reply.body.size(), reply.contentType,
                                      [this, reply](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (reply.manner == Reply::Manner::Trickled)
                                              return sendByte(reply.body[offset], sink);
                                          const std::size_t half = reply.body.size() / 2;
                                          sink.write(reply.body.data(), half);
                                          if (reply.manner == Reply::Manner::CutShort)
                                              return false;
                                          released.wait(false);
                                          return sink.write(reply.body.data() + half, reply.body.size() - half);
                                      });
    }

    // One half of a handshake with `trickle`: it waits for the flag, sends a byte and clears the
    // flag to report back, even if the write failed, so that `trickle` does not hang. After
    // `release` it sends nothing more and ends the reply by returning false.
    bool sendByte(char byte, httplib::DataSink& sink) {
        byteWanted.wait(false);
        const bool sent = !released && sink.write(&byte, 1);
        byteWanted = false;
        byteWanted.notify_all();
        return sent && !released;
    }

    Reply replyTo(const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const auto reply = replies.contains(request.path) ? replies[request.path] : nullptr;
        // The reply function is a copy and runs unlocked, so it may itself call `answerWith` or
        // `requests` without a deadlock.
        lock.unlock();
        return reply ? reply(request) : Reply{.status = 404};
    }

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::mutex mutex;
    std::map<std::string, std::function<Reply(const Request&)>> replies;
    std::vector<Request> requests;
    // Never goes back to false, so replies that would stall later do not wait at all.
    std::atomic<bool> released = false;
    std::atomic<bool> byteWanted = false;
    std::jthread thread;
};

TestHttpServer::TestHttpServer(Security security) : _state(std::make_unique<State>()) {
    _state->server = security == Security::Plain ? std::make_unique<httplib::Server>() : makeSelfSignedServer();
    httplib::Server& server = *_state->server;
    // Sends small writes at once, which matters for replies that go out byte by byte.
    server.set_tcp_nodelay(true);
    // A connection kept open would hold up the server's stop.
    server.set_keep_alive_max_count(1);
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        _state->serve(request, "", response);
    });
    server.Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            std::string body;
            read([&](const char* bytes, std::size_t count) {
                body.append(bytes, count);
                return true;
            });
            _state->serve(request, body, response);
        });

    // Binding before the thread starts makes the port known here, so that the origin is complete
    // before any request.
    const int port = server.bind_to_any_port("127.0.0.1");
    _state->origin = (security == Security::Plain ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port);
    _state->thread = std::jthread([&server] { server.listen_after_bind(); });
    // Without this wait, a destructor that follows at once could call `stop` before the server
    // runs, and then join a thread that goes on listening.
    while (!server.is_running())
        std::this_thread::yield();
}

TestHttpServer::~TestHttpServer() {
    // Stalled replies wait on one flag and trickled ones on the other, so both are set. A handler
    // still waiting would keep the server's thread from ending, and the join would block.
    release();
    _state->byteWanted = true;
    _state->byteWanted.notify_all();
    _state->server->stop();
    _state->thread.join();
}

std::string TestHttpServer::refusingUrl() {
    return "http://127.0.0.1:1";
}

std::string TestHttpServer::url(const std::string& path) const {
    return _state->origin + path;
}

void TestHttpServer::answerWith(const std::string& path, std::function<Reply(const Request&)> reply) {
    const std::scoped_lock lock(_state->mutex);
    _state->replies[path] = std::move(reply);
}

void TestHttpServer::answer(const std::string& path, Reply reply) {
    answerWith(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void TestHttpServer::release() {
    _state->released = true;
    _state->released.notify_all();
}

void TestHttpServer::trickle() {
    _state->byteWanted = true;
    _state->byteWanted.notify_all();
    // Blocks until `sendByte` has cleared the flag, so each call stands for one byte: a body of
    // three bytes takes three calls.
    _state->byteWanted.wait(true);
}

std::vector<TestHttpServer::Request> TestHttpServer::requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

} // namespace velkaro
