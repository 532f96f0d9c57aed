#pragma once

#include <functional>
#include <string>

namespace tallowby::server {

struct Request {
    enum class Method { Get, Post, Other };

    Method method = Method::Get;
    /// The path and query, as they were sent.
    std::string target;
    std::string body;
};

struct Response {
    int status = 200;
    std::string contentType;
    std::string body;
};

/// Called exactly once for each request, at once or later.
using Respond = std::function<void(Response)>;
using RequestHandler = std::function<void(const Request&, Respond)>;

}  // namespace tallowby::server
