#pragma once

#include <functional>
#include <string>

namespace rs {

struct HttpRequest {
    std::string method = "GET";  // GET, POST or PUT
    std::string target;          // path and query: "/v1/allusers?orderBy=Level&equalTo=3&limitToLast=30"
    std::string body;            // JSON, sent when not empty
    std::string bearer;          // the Authorization token, sent when not empty
};

struct HttpAnswer {
    int status = 0;     // 0: no answer came (no endpoint, refused, timed out)
    std::string body;   // the answer's text
    std::string error;  // why no answer came, or the answer's status line when it is not a success
    bool ok() const { return status >= 200 && status < 300; }
};

// HTTP calls made on one worker thread; each answer is posted to the main-thread queue, so the
// game sees it at the frame's fixed point, never during a step.
class HttpCalls {
public:
    // Gives the base address ("http://127.0.0.1:PORT") before each call, on the worker, so
    // starting a local service never holds up a frame; empty means there is nowhere to send.
    using EndpointSource = std::function<std::string()>;

    static void SetEndpointSource(EndpointSource source);
    // done runs on the main thread with the answer.
    static void Send(HttpRequest request, std::function<void(const HttpAnswer&)> done);
    // Blocks until every call sent so far has its answer posted (tests and shutdown).
    static void WaitIdle();
    // Lets the calls in flight finish, then ends the worker; a later Send starts a new one.
    static void Shutdown();
    // The call itself, on the calling thread.
    static HttpAnswer Perform(const std::string& base, const HttpRequest& request);
};

}  // namespace rs
