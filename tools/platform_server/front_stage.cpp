/*
 * One thread runs Loop over epoll and is the only one to touch peers_ while it runs. Bytes go from
 * Readable through Examine, ExamineHead and ExamineBody to Dispatch, which hands a whole request
 * to a worker. The reply comes back through done_ and the wake_ eventfd to TakeDone, StartWriting
 * and Flush, which then examines whatever is already buffered. Workers share done_ (under
 * doneMutex_), wake_, stopping_ and the handler with the loop. Bind must succeed before Start, and
 * Stop joins the loop before it touches peers_.
 */
#include "platform_server/front_stage.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform_server {

namespace {

constexpr size_t kReadChunk = 16 * 1024;
constexpr int kEventsAtOnce = 64;
// The longest the loop sleeps, so that a stop is seen even if its wake-up were lost.
constexpr int kLongestSleepMs = 250;
// After a refusal the rest of what the client sends is read and dropped for a while, so that the
// answer is not lost to a reset.
constexpr auto kLingerTime = std::chrono::seconds(1);

std::string StatusLine(int status) {
    switch (status) {
        case 400:
            return "400 Bad Request";
        case 408:
            return "408 Request Timeout";
        case 413:
            return "413 Payload Too Large";
        default:
            return "431 Request Header Fields Too Large";
    }
}

std::string Refusal(int status) {
    return "HTTP/1.1 " + StatusLine(status) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

int Listen(const std::string& host, int port, std::string& reason) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
        reason = ::gai_strerror(error);
        return -1;
    }
    int fd = -1;
    // The first address that both binds and listens is kept. A failed one leaves its text in
    // reason even if a later one works, so callers go by the return value.
    for (addrinfo* at = found; at && fd < 0; at = at->ai_next) {
        // Non-blocking, because Accept calls accept4 until it fails; on a blocking listener the
        // last call would hold up the whole loop.
        fd = ::socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, at->ai_protocol);
        const int yes = 1;
        if (fd >= 0) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (fd >= 0 && (::bind(fd, at->ai_addr, at->ai_addrlen) != 0 || ::listen(fd, SOMAXCONN) != 0)) {
            reason = std::strerror(errno);
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(found);
    return fd;
}

// Asks the kernel, since a requested port of 0 is replaced by a free one at bind.
int BoundPort(int fd) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

}  // namespace

// One connection, owned by peers_ under its descriptor. A request takes it through Head, Body,
// Working, Writing and back to Idle; a refusal goes straight to Writing, and an answer that closes
// leads to Lingering and then Closed.
struct FrontStage::Peer {
    enum class Phase { Idle, Head, Body, Working, Writing, Lingering, Closed };
    int fd = -1;
    // Not Idle: a new connection that sends nothing runs out its head deadline and is answered
    // 408, while an idle one is just closed.
    Phase phase = Phase::Head;
    Clock::time_point deadline;
    // What epoll holds for fd, 0 when it is not registered. Change it through Watch alone, or the
    // choice of ADD, MOD or DEL goes wrong.
    uint32_t events = 0;
    std::string in;
    HeadScan head;
    std::string out;
    size_t sent = 0;
    bool closeAfter = false;
};

FrontStage::FrontStage(FrontStageOptions options, Handler handler)
    : options_(std::move(options)), handler_(std::move(handler)) {}

FrontStage::~FrontStage() {
    Stop();
    // Stop returns early when Start never ran, so a listener that was only bound is closed here.
    if (listener_ >= 0) ::close(listener_);
}

int FrontStage::Bind(std::string& reason) {
    listener_ = Listen(options_.host, options_.port, reason);
    return listener_ < 0 ? 0 : BoundPort(listener_);
}

void FrontStage::Start() {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event event{EPOLLIN, {}};
    event.data.fd = wake_;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
    WatchListener(true);
    workers_ = std::make_unique<httplib::ThreadPool>(static_cast<size_t>(std::max(1, options_.workers)));
    loop_ = std::thread([this] { Loop(); });
}

void FrontStage::Stop() {
    if (!loop_.joinable()) return;
    stopping_ = true;
    const uint64_t one = 1;
    (void)!::write(wake_, &one, sizeof one);
    loop_.join();
    // Connections still in the backlog are refused with it.
    ::close(listener_);
    listener_ = -1;
    // Waits for the workers, which still use their sockets' descriptors and write to wake_, so the
    // closes below must come after.
    workers_->shutdown();
    for (auto& [fd, peer] : peers_) ::close(fd);
    peers_.clear();
    ::close(wake_);
    ::close(epoll_);
}

void FrontStage::Loop() {
    epoll_event events[kEventsAtOnce];
    while (!stopping_) {
        const int count = ::epoll_wait(epoll_, events, kEventsAtOnce, MillisecondsToNextDeadline());
        for (int i = 0; i < count && !stopping_; ++i) {
            const int fd = events[i].data.fd;
            if (fd == listener_) {
                Accept();
            } else if (fd == wake_) {
                TakeDone();
            } else if (auto found = peers_.find(fd); found != peers_.end()) {
                Peer& peer = *found->second;
                if (peer.phase == Peer::Phase::Writing)
                    Flush(peer);
                else if (peer.phase != Peer::Phase::Working && peer.phase != Peer::Phase::Closed)
                    Readable(peer);
            }
        }
        Expire();
        // Peers' descriptors are closed after the whole batch, so a later event in it cannot reach
        // a new connection that got the same number.
        Sweep();
    }
    // Requests in the workers' hands keep their sockets until the workers are done with them.
    for (auto it = peers_.begin(); it != peers_.end();) {
        if (it->second->phase == Peer::Phase::Working) {
            ::shutdown(it->first, SHUT_RDWR);
            ++it;
        } else {
            ::close(it->first);
            it = peers_.erase(it);
        }
    }
}

// epoll is level-triggered here, so a listener left registered while nothing is accepted would
// wake the loop without pause.
void FrontStage::WatchListener(bool on) {
    if (on == listening_) return;
    epoll_event event{EPOLLIN, {}};
    event.data.fd = listener_;
    ::epoll_ctl(epoll_, on ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, listener_, &event);
    listening_ = on;
}

void FrontStage::Accept() {
    // Closed peers count until Sweep removes them and turns the listener back on.
    while (peers_.size() < options_.maxConnections) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            // Out of descriptors: new connections wait in the backlog until one closes.
            if (errno == EMFILE || errno == ENFILE) WatchListener(false);
            return;
        }
        const int yes = 1;
        // An answer goes out in two writes (head, then body); Nagle would hold the second back.
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        auto peer = std::make_unique<Peer>();
        peer->fd = fd;
        peer->deadline = Clock::now() + options_.headDeadline;
        Watch(*peer, EPOLLIN);
        peers_.emplace(fd, std::move(peer));
    }
    WatchListener(false);
}

void FrontStage::Readable(Peer& peer) {
    // Room for the largest head and body plus one chunk. The size is tested before each read, so
    // the buffer can pass the cap by up to 16383 bytes; what is left in the socket is reported
    // again by epoll.
    const size_t cap = options_.head.maxBytes + options_.maxBodyBytes + kReadChunk;
    char buffer[kReadChunk];
    while (peer.in.size() < cap) {
        const ssize_t n = ::recv(peer.fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            // Lingering bytes are dropped, so the loop then ends when the socket is empty or
            // closed, not at the cap.
            if (peer.phase != Peer::Phase::Lingering) peer.in.append(buffer, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n < 0 && errno == EINTR) continue;
        Close(peer);  // the client went, or the connection broke
        return;
    }
    if (peer.phase != Peer::Phase::Lingering) Examine(peer);
}

void FrontStage::Examine(Peer& peer) {
    if (peer.phase == Peer::Phase::Idle) {
        if (peer.in.empty()) return;
        // A kept-alive connection's next request: its head has the whole deadline from here.
        peer.phase = Peer::Phase::Head;
        peer.deadline = Clock::now() + options_.headDeadline;
    }
    // Two plain ifs, not an else: ExamineHead may move on to Body, and a request that came in one
    // piece must be dispatched in the same pass, as no further read event need follow.
    if (peer.phase == Peer::Phase::Head) ExamineHead(peer);
    if (peer.phase == Peer::Phase::Body) ExamineBody(peer);
}

void FrontStage::ExamineHead(Peer& peer) {
    peer.head = ScanHead(peer.in, options_.head);
    switch (peer.head.state) {
        case HeadScan::State::Incomplete:
            return;
        case HeadScan::State::TooLarge:
            return Refuse(peer, 431);
        case HeadScan::State::Malformed:
            return Refuse(peer, 400);
        case HeadScan::State::Complete:
            break;
    }
    // Comes before the 100 Continue below, so that a client waiting to send a body over the limit
    // is refused instead of invited.
    if (peer.head.contentLength > options_.maxBodyBytes) return Refuse(peer, 413);
    if (peer.head.expectContinue) {
        // Answered here, so the request goes on without the header.
        const bool bodyWaits = peer.in.size() == peer.head.headBytes;
        // headBytes shrinks in step with the buffer, or the body would be looked for too far
        // along: a 200-byte head that loses 22 makes it 178.
        peer.in.erase(peer.head.expectAt, peer.head.expectBytes);
        peer.head.headBytes -= peer.head.expectBytes;
        constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        if (bodyWaits)
            (void)!::send(peer.fd, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    peer.phase = Peer::Phase::Body;
    peer.deadline = Clock::now() + options_.bodyDeadline;
}

void FrontStage::ExamineBody(Peer& peer) {
    const size_t headBytes = peer.head.headBytes;
    if (!peer.head.chunked) {
        if (peer.in.size() >= headBytes + peer.head.contentLength)
            Dispatch(peer, headBytes + peer.head.contentLength);
        return;
    }
    bool malformed = false;
    const size_t body = ChunkedBodyBytes(std::string_view(peer.in).substr(headBytes), malformed);
    if (malformed) return Refuse(peer, 400);
    // While body is 0 the chunked body is incomplete, and what has arrived so far is held to the
    // limit: with a 100-byte head, 65700 bytes in make 65600, over the default 65536. Chunk
    // framing counts too, as these are bytes in the buffer.
    if ((body == 0 ? peer.in.size() - headBytes : body) > options_.maxBodyBytes) return Refuse(peer, 413);
    if (body > 0) Dispatch(peer, headBytes + body);
}

// Cuts one request off the buffer. With a 120-byte head, a 30-byte body and 170 bytes in, the 20
// left over belong to the next request and wait until Flush examines them.
void FrontStage::Dispatch(Peer& peer, size_t bytes) {
    std::string request = peer.in.substr(0, bytes);
    peer.in.erase(0, bytes);
    peer.phase = Peer::Phase::Working;
    // Unregistered, not just masked: epoll reports EPOLLHUP even for an empty event set, which
    // would wake the loop again and again while the worker runs.
    Watch(peer, 0);
    // The worker gets its own copy of the bytes and the descriptor number, never the Peer, which
    // belongs to the loop thread.
    workers_->enqueue([this, fd = peer.fd, request = std::move(request)] {
        RoutedServer::Reply reply = handler_(request, fd, stopping_);
        {
            std::lock_guard lock(doneMutex_);
            done_.push_back({fd, std::move(reply)});
        }
        const uint64_t one = 1;
        (void)!::write(wake_, &one, sizeof one);
    });
}

void FrontStage::TakeDone() {
    // The counter is cleared before the queue is taken. The other way round, a reply pushed
    // between the two would lose its wake-up and sit in done_ until another one came.
    uint64_t count = 0;
    (void)!::read(wake_, &count, sizeof count);
    std::deque<Done> done;
    {
        std::lock_guard lock(doneMutex_);
        done.swap(done_);
    }
    for (Done& one : done) {
        auto found = peers_.find(one.fd);
        if (found != peers_.end() && found->second->phase == Peer::Phase::Working)
            StartWriting(*found->second, std::move(one.reply.bytes), one.reply.close);
    }
}

void FrontStage::Refuse(Peer& peer, int status) {
    peer.in.clear();
    StartWriting(peer, Refusal(status), true);
}

void FrontStage::StartWriting(Peer& peer, std::string bytes, bool close) {
    peer.phase = Peer::Phase::Writing;
    peer.out = std::move(bytes);
    peer.sent = 0;
    peer.closeAfter = close;
    peer.deadline = Clock::now() + options_.writeStall;
    Flush(peer);
}

void FrontStage::Flush(Peer& peer) {
    while (peer.sent < peer.out.size()) {
        const ssize_t n = ::send(peer.fd, peer.out.data() + peer.sent, peer.out.size() - peer.sent,
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            Watch(peer, EPOLLOUT);
            return;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Close(peer);
        peer.sent += static_cast<size_t>(n);
        // Progress restarts the stall time, so a slow reader may take longer than writeStall in
        // total.
        peer.deadline = Clock::now() + options_.writeStall;
    }
    peer.out = std::string();
    if (peer.closeAfter) return Linger(peer);
    peer.phase = Peer::Phase::Idle;
    peer.deadline = Clock::now() + options_.keepAliveIdle;
    Watch(peer, EPOLLIN);
    // Bytes of a next request may already be buffered, and epoll would not report them again.
    Examine(peer);
}

void FrontStage::Linger(Peer& peer) {
    ::shutdown(peer.fd, SHUT_WR);
    peer.in = std::string();
    peer.phase = Peer::Phase::Lingering;
    peer.deadline = Clock::now() + kLingerTime;
    Watch(peer, EPOLLIN);
}

void FrontStage::Watch(Peer& peer, uint32_t events) {
    if (events == peer.events) return;
    epoll_event event{events, {}};
    event.data.fd = peer.fd;
    const int operation = peer.events == 0 ? EPOLL_CTL_ADD : events == 0 ? EPOLL_CTL_DEL : EPOLL_CTL_MOD;
    ::epoll_ctl(epoll_, operation, peer.fd, &event);
    peer.events = events;
}

// The peer goes at the next sweep, so that no caller is left holding it.
void FrontStage::Close(Peer& peer) {
    Watch(peer, 0);
    peer.phase = Peer::Phase::Closed;
}

void FrontStage::Sweep() {
    for (auto it = peers_.begin(); it != peers_.end();) {
        if (it->second->phase != Peer::Phase::Closed) {
            ++it;
            continue;
        }
        ::close(it->first);
        it = peers_.erase(it);
        WatchListener(true);
    }
}

void FrontStage::Expire() {
    const Clock::time_point now = Clock::now();
    std::vector<Peer*> late;
    for (auto& [fd, peer] : peers_)
        if (peer->phase != Peer::Phase::Working && peer->phase != Peer::Phase::Closed &&
            peer->deadline <= now)
            late.push_back(peer.get());
    for (Peer* peer : late) {
        // A late request gets 408 and a fresh deadline from StartWriting; Idle, Writing and
        // Lingering peers are closed without an answer.
        if (peer->phase == Peer::Phase::Head || peer->phase == Peer::Phase::Body)
            Refuse(*peer, 408);
        else
            Close(*peer);
    }
}

int FrontStage::MillisecondsToNextDeadline() const {
    const Clock::time_point now = Clock::now();
    auto next = now + std::chrono::milliseconds(kLongestSleepMs);
    for (const auto& [fd, peer] : peers_)
        if (peer->phase != Peer::Phase::Working && peer->phase != Peer::Phase::Closed)
            next = std::min(next, peer->deadline);
    // Rounded up: with 0.4 ms left, rounding down would give 0 and the loop would spin until the
    // deadline. A deadline already past is raised to 0 below, since epoll_wait takes -1 as no
    // timeout at all.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
    return static_cast<int>(std::max<int64_t>(0, wait));
}

}  // namespace platform_server
