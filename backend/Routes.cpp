#include "backend/Routes.h"

#include "backend/Api.h"
#include "backend/Database.h"
#include "backend/FileHost.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <fcntl.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <span>
#include <unistd.h>

namespace velkaro::backend {

namespace {

constexpr std::string_view API_PATH = "/api/zerbalu/v1/";
// With the character set named, the library does not spend milliseconds compressing a reply.
constexpr const char* JSON_TYPE = "application/json; charset=utf-8";
constexpr std::size_t MAX_BODY_BYTES = 2U << 20U;
constexpr std::size_t CHUNK_BYTES = 1U << 16U;

constexpr int OK = 200;
constexpr int NOT_FOUND = 404;
constexpr int TOO_LARGE = 413;
constexpr int RANGE_NOT_SATISFIABLE = 416;
constexpr int INTERNAL_ERROR = 500;
constexpr int INSUFFICIENT_STORAGE = 507;

/// A base address that ends in a slash doubles the first one.
std::string pathOf(const httplib::Request& request) {
    return request.path.substr(request.path.starts_with("//") ? 1 : 0);
}

std::string schemeOf(const ServerOptions& options) {
    return options.certificateFile.empty() ? "http://" : "https://";
}

/// A server that listens on every address knows its name only from the request.
std::string baseUrlOf(const ServerOptions& options, const httplib::Request& request) {
    const std::string host = request.get_header_value("Host");
    const bool isPlain = std::ranges::all_of(host, [](unsigned char letter) {
        return std::isalnum(letter) != 0 ||
               std::string_view(".-_:[]").find(static_cast<char>(letter)) != std::string_view::npos;
    });
    return !host.empty() && isPlain ? schemeOf(options) + host : urlOf(options, request.local_addr, request.local_port);
}

// The library applies a request's ranges to any reply without checking them, and offers no other way to step in.
httplib::Ranges& rangesOf(const httplib::Request& request) {
    return const_cast<httplib::Request&>(request).ranges; // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

/// The bytes that a range names, both ends included; nothing when none of them exists.
std::optional<httplib::Range> fitted(httplib::Range range, ssize_t size) {
    const auto [first, last] = range;
    if (first < 0)
        range = {std::max<ssize_t>(size - last, 0), size - 1};
    else if (last < 0 || last >= size)
        range.second = size - 1;
    return range.first <= range.second ? std::optional(range) : std::nullopt;
}

/// Fills `piece` from the file at `offset`; false when it does not hold that many bytes there. The file is open only
/// while it is read, so that a reply that waits for its reader holds no descriptor, and through the system's own calls:
/// the standard library's streams link every open file into one list, which each opening and closing walks under one
/// lock, and thousands of readers of the video would queue on it.
bool readPiece(const std::filesystem::path& path, std::size_t offset, std::span<char> piece) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t done = 0;
    while (file >= 0 && done < piece.size()) {
        const ssize_t count = ::pread(file, &piece[done], piece.size() - done, static_cast<off_t>(offset + done));
        if (count <= 0 && !(count < 0 && errno == EINTR))
            break;
        done += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    if (file >= 0)
        ::close(file);
    return done == piece.size();
}

void send(httplib::Response& response, const HttpReply& reply) {
    response.status = reply.status;
    response.set_content(reply.body, JSON_TYPE);
}

void stream(const HostedFile& file, const httplib::Ranges& asked, const httplib::Request& request,
            httplib::Response& response) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(file.source, error);
    if (error || size == 0) {
        response.status = NOT_FOUND;
        return;
    }
    if (asked.size() == 1) {
        const auto range = fitted(asked.front(), static_cast<ssize_t>(size));
        if (!range) {
            response.status = RANGE_NOT_SATISFIABLE;
            response.set_header("Content-Range", "bytes */" + std::to_string(size));
            return;
        }
        rangesOf(request) = {*range};
    }

    response.set_header("Accept-Ranges", "bytes");
    response.set_content_provider(
        size, file.contentType,
        [source = file.source](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            std::string chunk(std::min(length, CHUNK_BYTES), '\0');
            return readPiece(source, offset, chunk) && sink.write(chunk.data(), chunk.size());
        });
}

} // namespace

void Routes::addTo(httplib::Server& http) const {
    http.set_payload_max_length(MAX_BODY_BYTES);
    // Everything but a call is answered before the library would read its body.
    http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "GET" || request.method == "HEAD") {
            serveFile(request, response);
            return httplib::Server::HandlerResponse::Handled;
        }
        rangesOf(request).clear();
        if (request.method == "POST" && pathOf(request) == API_PATH && !request.is_multipart_form_data())
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = NOT_FOUND;
        response.set_header("Connection", "close");
        return httplib::Server::HandlerResponse::Handled;
    });
    http.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& content) { serveCall(request, content, response); });
}

void Routes::serveCall(const httplib::Request& request, const httplib::ContentReader& content,
                       httplib::Response& response) const {
    std::string form;
    const bool isWhole = content([&](const char* bytes, std::size_t count) {
        form.append(bytes, count);
        return form.size() <= MAX_BODY_BYTES;
    });
    if (isWhole) {
        send(response, answer(form, request.remote_addr));
    } else {
        send(response, {TOO_LARGE, errorBody(Refusal(code::NO_PARAMS, "The request is too large or incomplete"))});
        response.set_header("Connection", "close");
    }
}

HttpReply Routes::answer(const std::string& form, const std::string& peer) const {
    const auto start = std::chrono::steady_clock::now();
    // Only names of our own reach the log.
    std::string name = "(unknown call)";
    std::string outcome = "ok";
    HttpReply reply;
    try {
        Envelope envelope = openEnvelope(form, _options.signingKey);
        envelope.peer = peer;
        if (Api::knows(envelope.name))
            name = envelope.name;
        if (auto intercepted = intercept(name, RequestStage::Arrived))
            return std::move(*intercepted);
        reply = {OK, successBody(_api.apply(envelope).value())};
    } catch (const Refusal& refusal) {
        outcome = fmt::format("refused with {} ({})", refusal.code(), refusal.what());
        reply = {OK, errorBody(refusal)};
    } catch (const std::exception& failure) {
        log::error("Backend: {} failed: {}", name, failure.what());
        outcome = "failed";
        // The status tells the client why, where the code only says that the server failed.
        reply = Database::isDiskFull(failure)
                    ? HttpReply{INSUFFICIENT_STORAGE,
                                errorBody(Refusal(code::SERVER_UNAVAILABLE, "The server's disk is full"))}
                    : HttpReply{INTERNAL_ERROR, errorBody(Refusal(code::SERVER_UNAVAILABLE, "Server error"))};
    }

    if (_options.logCalls) {
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        log::info("{} {} in {:.1f} ms", name, outcome, taken.count());
    }
    return intercept(name, RequestStage::Applied).value_or(std::move(reply));
}

void Routes::serveFile(const httplib::Request& request, httplib::Response& response) const {
    const httplib::Ranges asked = std::exchange(rangesOf(request), {});
    const std::string path = pathOf(request);
    if (const auto intercepted = intercept(path, RequestStage::Arrived))
        return send(response, *intercepted);

    const std::optional<HostedFile> file = _files.find(path, {baseUrlOf(_options, request), toTime(_options.clock())});
    if (!file)
        response.status = NOT_FOUND;
    else if (file->source.empty())
        response.set_content(file->bytes, file->contentType);
    else
        stream(*file, asked, request, response);
}

std::optional<HttpReply> Routes::intercept(const std::string& request, RequestStage stage) const {
    return _options.interceptor ? _options.interceptor(request, stage) : std::nullopt;
}

std::string urlOf(const ServerOptions& options, const std::string& host, int port) {
    const bool isIpv6 = host.find(':') != std::string::npos;
    return schemeOf(options) + (isIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

} // namespace velkaro::backend
