#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform_server/request_head.h"
#include "platform_server/routed_server.h"

namespace platform_server {

struct FrontStageOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: a free one
    HeadLimits head;
    size_t maxBodyBytes = 64 * 1024;
    // A request's head must be in within this of its first byte (of the connection's opening, for
    // a new one); its body within the second deadline after the head.
    std::chrono::milliseconds headDeadline{5000};
    std::chrono::milliseconds bodyDeadline{10000};
    // A kept-alive connection with no new request for this long is closed.
    std::chrono::milliseconds keepAliveIdle{1000};
    // An answer the client takes no byte of for this long is dropped with its connection.
    std::chrono::milliseconds writeStall{10000};
    int workers = 16;
    size_t maxConnections = 1000;
};

// The server's one network thread. It accepts connections, reads each request whole (with its
// deadlines and limits) and writes each answer, all without blocking, so that slow or hostile
// clients cost a buffer each and never a worker. Only whole requests go to the workers.
class FrontStage {
  public:
    using Handler = std::function<RoutedServer::Reply(const std::string& request, int socket, bool close)>;

    FrontStage(FrontStageOptions options, Handler handler);
    ~FrontStage();
    FrontStage(const FrontStage&) = delete;
    FrontStage& operator=(const FrontStage&) = delete;

    // Binds the listening socket; the port, or 0 with the reason.
    int Bind(std::string& reason);
    void Start();
    // Closes every connection at once and waits for the workers' requests in hand; safe to call
    // twice.
    void Stop();

  private:
    using Clock = std::chrono::steady_clock;
    struct Peer;
    struct Done {
        int fd;
        RoutedServer::Reply reply;
    };

    void Loop();
    void Accept();
    void Readable(Peer& peer);
    void Examine(Peer& peer);
    void ExamineHead(Peer& peer);
    void ExamineBody(Peer& peer);
    void Dispatch(Peer& peer, size_t bytes);
    void TakeDone();
    void Refuse(Peer& peer, int status);
    void StartWriting(Peer& peer, std::string bytes, bool close);
    void Flush(Peer& peer);
    void Linger(Peer& peer);
    void Watch(Peer& peer, uint32_t events);
    void Close(Peer& peer);
    void Sweep();
    void Expire();
    int MillisecondsToNextDeadline() const;
    void WatchListener(bool on);

    FrontStageOptions options_;
    Handler handler_;
    int listener_ = -1;
    int epoll_ = -1;
    int wake_ = -1;
    bool listening_ = false;
    std::map<int, std::unique_ptr<Peer>> peers_;
    std::unique_ptr<httplib::ThreadPool> workers_;
    std::thread loop_;
    std::atomic<bool> stopping_{false};
    std::mutex doneMutex_;
    std::deque<Done> done_;
};

}  // namespace platform_server
