#pragma once

#include "backend/Server.h"

#include <string>

namespace httplib {
class ContentReader;
struct Request;
struct Response;
class Server;
} // namespace httplib

namespace velkaro::backend {

class Api;
class FileHost;

/// Where HTTP meets the calls and the files. What it borrows must outlive it, and it must outlive the listener.
class Routes {
public:
    Routes(const ServerOptions& options, Api& api, const FileHost& files)
        : _options(options), _api(api), _files(files) {}

    void addTo(httplib::Server& http) const;

private:
    void serveCall(const httplib::Request& request, const httplib::ContentReader& content,
                   httplib::Response& response) const;
    HttpReply answer(const std::string& form, const std::string& peer) const;
    void serveFile(const httplib::Request& request, httplib::Response& response) const;
    std::optional<HttpReply> intercept(const std::string& request, RequestStage stage) const;

    const ServerOptions& _options;
    Api& _api;
    const FileHost& _files;
};

/// Such as "https://example.org:8443".
std::string urlOf(const ServerOptions& options, const std::string& host, int port);

} // namespace velkaro::backend
