#pragma once
// An ICMP echo request, as the game services' probe sends it. A real echo
// needs privileges on Linux, so this is a stand-in everywhere: each address
// answers as PingScript says, on the clock PingScript reads.
//
//   Ping ping("9.9.9.9");            // sent now
//   ... later: if (ping.isDone() && ping.time() >= 0) reachable
//
// An address without a script answers at once with a time of 0 ms.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// How one address answers.
struct PingAnswer {
    int afterMs = 0;       // when the request is done, counted from its start
    int timeMs = 0;        // the measured time then; negative for a failure
    bool never = false;    // the request never completes
};

class PingScript {
public:
    static void Set(const std::string& address, PingAnswer answer);
    // Every address without its own answer answers so.
    static void SetDefault(PingAnswer answer);
    // Forgets the answers and the sent list, and goes back to the engine's clock.
    static void Reset();
    // The addresses pinged, in order.
    static std::vector<std::string> Sent();
    // Seconds since start-up; the running engine's real time unless set.
    static void SetClock(std::function<double()> clock);

private:
    friend class Ping;
    static double Now();
    static PingAnswer Begin(const std::string& address);
};

class Ping {
public:
    explicit Ping(std::string address);

    const std::string& ip() const { return address_; }
    bool isDone() const;
    // The round trip in ms once done (negative when it failed); -1 before.
    int time() const;

private:
    std::string address_;
    PingAnswer answer_;
    double start_ = 0;
};

}  // namespace platform
