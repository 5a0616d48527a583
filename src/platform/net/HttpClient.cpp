/*
 * Runs HTTP transfers through one libcurl multi handle. During `poll` libcurl moves data and its
 * callbacks gather headers and body in the call's response; `poll` then notes which transfers have
 * ended and has the calls report what changed. A call is disposed when it finishes, falls silent
 * for too long or loses its owner, and `poll` then drops it from the list. `wait` moves no data,
 * so a loop that blocks in it must still call `poll`.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"

#include <curl/curl.h>

namespace velkaro {

namespace {

constexpr long MAX_REDIRECTS = 8;
// 1 GiB. The body is collected in memory, so this bounds what one reply can take up.
constexpr std::size_t MAX_BODY_BYTES = 1 << 30;

std::string encodeForm(const HttpFields& form) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : form)
        fields.push_back(percentEncoded(name) + "=" + percentEncoded(value));
    return text::join(fields, "&");
}

} // namespace

/// One transfer. The library's callbacks only collect; handlers run from `report`, where they may do anything.
class HttpCall final : public Object {
public:
    // The idle clock starts here, so the time spent connecting counts as silence too.
    HttpCall(CURLM* multi, Owner owner, const HttpRequest& request, HttpHandlers handlers)
        : _multi(multi), _owner(std::move(owner)), _handlers(std::move(handlers)), _idleTimeout(request.idleTimeout),
          _lastHeardAt(runtime().uptime()) {
        configure(request);
        curl_multi_add_handle(_multi, _easy);
    }

    // Only notes the result, because `poll` is still reading libcurl's messages at this point.
    // `report` acts on it.
    void end(CURLcode result) { _result = result; }

    void report() {
        if (_owner.hasEnded())
            dispose();
        if (isDisposed())
            return;
        // Activity is noted before the timeout is tested, so data that arrived in this round
        // renews the clock. The reports then keep their order: opening, progress, end.
        noteActivity();
        if (_response.status != 0 && !std::exchange(_opened, true))
            _handlers.onOpen(_response.status);
        if (std::exchange(_reportedBytes, _response.body.size()) != _response.body.size())
            reportProgress();

        // An empty `_result` means that the transfer is still running and does not equal CURLE_OK,
        // although that is 0. A known result comes before the timeout. With a limit of 30000, a
        // call last heard at 5000 is given up in the first report from 35000 on.
        if (_result == CURLE_OK)
            finish(HttpResponse::Outcome::Completed, "");
        else if (_result)
            finish(HttpResponse::Outcome::Failed, curl_easy_strerror(*_result));
        else if (_idleTimeout > 0 && runtime().uptime() - _lastHeardAt >= _idleTimeout)
            finish(HttpResponse::Outcome::TimedOut, "The server fell silent");
    }

private:
    void onDispose() override {
        // libcurl wants the handle out of the multi handle before it is cleaned up, and the header
        // list must last as long as the handle that uses it.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(std::exchange(_easy, nullptr));
        curl_slist_free_all(_headers);
        _handlers = {};
    }

    void configure(const HttpRequest& request) {
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // An address that starts with "https:" cannot be redirected to plain http.
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR,
                         request.url.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Keeps libcurl from using signals, which do not go well with several threads.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Requests to a port on the loopback address go direct, even where a proxy is configured.
        if (request.url.starts_with("http://127.0.0.1:"))
            curl_easy_setopt(_easy, CURLOPT_NOPROXY, "127.0.0.1");
        // Lets `poll` get from a finished libcurl handle back to its call.
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &HttpCall::collectBody);
        curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &HttpCall::collectHeader);
        // This option copies the data, which is needed because the encoded form is a temporary. It
        // also turns the request into a POST.
        if (request.form)
            curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, encodeForm(*request.form).c_str());

        // Asking leave before a large form would cost a round trip.
        _headers = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : request.headers)
            _headers = curl_slist_append(_headers, (name + ": " += value).c_str());
        // libcurl keeps a pointer to this list and does not copy it, so it is freed no earlier
        // than in `onDispose`.
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
    }

    static std::size_t collectBody(char* bytes, std::size_t, std::size_t count, HttpCall* call) {
        // Returning less than was offered makes libcurl abort the transfer, which is then reported
        // as Failed.
        if (call->_response.body.size() + count > MAX_BODY_BYTES)
            return 0;
        call->_response.body.append(bytes, count);
        return count;
    }

    static std::size_t collectHeader(char* bytes, std::size_t, std::size_t count, HttpCall* call) {
        call->readHeader(text::trimmed({bytes, count}));
        call->_headerBytes += count;
        return count;
    }

    void readHeader(std::string_view line) {
        if (line.starts_with("HTTP/")) {
            // A status line opens a new block of headers, as after a redirect or an interim reply.
            // Clearing here leaves those of the last reply.
            _response.headers.clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            _response.headers.emplace_back(line.substr(0, colon), text::trimmed(line.substr(colon + 1)));
        } else if (line.empty()) {
            // The blank line ends a block. Interim replies and redirects with a Location are
            // passed over: for a 301 followed by a 200 the status stays 0 until the second block,
            // so `onOpen` reports 200. A 304 without a Location is kept.
            long status = 0;
            curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
            const bool isRedirect = status / 100 == 3 && _response.header("Location");
            if (status >= 200 && !isRedirect)
                _response.status = static_cast<int>(status);
        }
    }

    void noteActivity() {
        curl_off_t sent = 0;
        curl_easy_getinfo(_easy, CURLINFO_SIZE_UPLOAD_T, &sent);
        // Sent bytes count as well, so a long upload is not mistaken for silence.
        const std::size_t traffic = sent + _headerBytes + _response.body.size();
        if (std::exchange(_traffic, traffic) != traffic)
            _lastHeardAt = runtime().uptime();
    }

    void reportProgress() {
        // `onOpen` has just run and may have disposed the call or ended its owner.
        if (isDisposed() || _owner.hasEnded())
            return;
        curl_off_t total = 0;
        curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // libcurl gives -1 for an unknown length, which is passed on as 0.
        _handlers.onProgress(static_cast<double>(_reportedBytes), static_cast<double>(std::max<curl_off_t>(total, 0)));
    }

    void finish(HttpResponse::Outcome outcome, std::string error) {
        _response.outcome = outcome;
        _response.error = std::move(error);
        // Disposing clears the handlers, so this one is copied first. By the time it runs, the
        // transfer is already closed.
        const auto onFinish = _handlers.onFinish;
        dispose();
        if (!_owner.hasEnded())
            onFinish(_response);
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    Owner _owner;
    HttpHandlers _handlers;
    HttpResponse _response;
    std::optional<CURLcode> _result;
    double _idleTimeout;
    double _lastHeardAt;
    std::size_t _headerBytes = 0;
    std::size_t _traffic = 0;
    std::size_t _reportedBytes = 0;
    bool _opened = false;
};

HttpClient::HttpClient() : _multi(curl_multi_init()) {}

HttpClient::~HttpClient() {
    // The calls must leave the multi handle before it is cleaned up.
    cancelAll();
    curl_multi_cleanup(_multi);
}

Ref<Object> HttpClient::send(Owner owner, const HttpRequest& request, HttpHandlers handlers) {
    return _calls.emplace_back(make<HttpCall>(_multi, std::move(owner), request, std::move(handlers)));
}

void HttpClient::poll() {
    if (_calls.empty())
        return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    // Results are gathered before any handler runs, since a handler may dispose calls and removing
    // a handle invalidates libcurl's messages.
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        void* call = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &call);
        static_cast<HttpCall*>(call)->end(message->data.result);
    }
    // Handlers may send new calls or cancel all of them, which changes `_calls`. The copy keeps
    // the loop valid and the calls alive; new ones wait for a later `poll`.
    for (const Ref<HttpCall>& call : std::vector(_calls))
        runtime().runProtected([&] { call->report(); });
    std::erase_if(_calls, [](const Ref<HttpCall>& call) { return call->isDisposed(); });
}

void HttpClient::wait(double milliseconds) {
    curl_multi_poll(_multi, nullptr, 0, toInt(milliseconds), nullptr);
}

void HttpClient::cancelAll() {
    for (const Ref<HttpCall>& call : std::exchange(_calls, {}))
        call->dispose();
}

} // namespace velkaro
