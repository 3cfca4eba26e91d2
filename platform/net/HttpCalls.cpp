/*
 * Runs HTTP calls one after another on a single background thread that the first call starts.
 * Sending queues a request with its callback; the thread takes the oldest, asks the endpoint
 * source for a base address, performs the call and posts the callback with its answer to the
 * main-thread queue. One mutex guards the queue, the source, the count and the stop flag, and is
 * released while a call is on the network.
 */
#include "platform/net/HttpCalls.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <httplib.h>

#include "platform/runtime/MainThreadQueue.h"

namespace rs {
namespace {

constexpr int kConnectSeconds = 2;
// Applied to reading and to writing separately, so it does not bound a whole call.
constexpr int kAnswerSeconds = 10;

struct Call {
    HttpRequest request;
    std::function<void(const HttpAnswer&)> done;
};

// The one worker and the calls waiting for it.
class Worker {
public:
    // The queue answers are posted to is made first, so it outlives the worker at exit.
    Worker() { MainThreadQueue::Pending(); }
    // Destroying a std::thread that is still joinable terminates the process, so it is joined
    // here.
    ~Worker() { Stop(); }

    void SetSource(HttpCalls::EndpointSource source) {
        const std::lock_guard lock(mutex_);
        source_ = std::move(source);
    }

    void Push(Call call) {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
        // Counts queued calls and the one being performed; an empty queue alone does not mean
        // idle.
        ++unanswered_;
        if (!thread_.joinable()) {
            // Stop leaves the flag set; uncleared, a restarted thread would end as soon as its
            // queue ran empty.
            stopping_ = false;
            thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return unanswered_ == 0; });
    }

    void Stop() {
        {
            // The lock ends before the join, because Run needs the mutex to finish.
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            wake_.notify_all();
        }
        if (thread_.joinable()) {
            thread_.join();
        }
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !calls_.empty(); });
            // Woken with an empty queue means stopping. With three calls queued when Stop comes,
            // all three are performed first.
            if (calls_.empty()) {
                return;
            }
            Call call = std::move(calls_.front());
            calls_.pop_front();
            // Copied under the lock, so SetSource can replace the original while this call runs.
            const HttpCalls::EndpointSource source = source_;
            lock.unlock();
            const std::string base = source ? source() : std::string{};
            HttpAnswer answer;
            if (base.empty()) {
                answer.error = "no records service to call";
            } else {
                answer = HttpCalls::Perform(base, call.request);
            }
            MainThreadQueue::Post([done = std::move(call.done), answer = std::move(answer)] {
                if (done) {
                    done(answer);
                }
            });
            lock.lock();
            // Lowered only after the post, so a caller released from WaitIdle finds the answer
            // already queued.
            --unanswered_;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Call> calls_;
    HttpCalls::EndpointSource source_;
    std::thread thread_;
    int unanswered_ = 0;
    bool stopping_ = false;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void HttpCalls::SetEndpointSource(EndpointSource source) {
    TheWorker().SetSource(std::move(source));
}

void HttpCalls::Send(HttpRequest request, std::function<void(const HttpAnswer&)> done) {
    TheWorker().Push(Call{std::move(request), std::move(done)});
}

void HttpCalls::WaitIdle() {
    TheWorker().WaitIdle();
}

void HttpCalls::Shutdown() {
    TheWorker().Stop();
}

HttpAnswer HttpCalls::Perform(const std::string& base, const HttpRequest& request) {
    httplib::Client client(base);
    client.set_connection_timeout(kConnectSeconds, 0);
    client.set_read_timeout(kAnswerSeconds, 0);
    client.set_write_timeout(kAnswerSeconds, 0);
    httplib::Headers headers;
    if (!request.bearer.empty()) {
        headers.emplace("Authorization", "Bearer " + request.bearer);
    }
    // Methods other than POST and PUT go out as GET, without the body.
    httplib::Result result =
        request.method == "POST"  ? client.Post(request.target, headers, request.body, "application/json")
        : request.method == "PUT" ? client.Put(request.target, headers, request.body, "application/json")
                                  : client.Get(request.target, headers);
    HttpAnswer answer;
    if (!result) {
        answer.error = httplib::to_string(result.error());
        return answer;
    }
    answer.status = result->status;
    answer.body = result->body;
    if (!answer.ok()) {
        // A 404 with body "gone" gives "HTTP 404: gone"; status and body stay filled in too.
        answer.error = "HTTP " + std::to_string(result->status) + ": " + result->body;
    }
    return answer;
}

}  // namespace rs
