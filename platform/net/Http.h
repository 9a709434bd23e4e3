// Web requests that never block the frame loop: a request is started, the
// transfer runs while frames go on, and its one result is handed to the
// callback on the frame loop (HttpOf(world) polls every frame).
//
// Only https is allowed, plus plain http to a loopback address (local test
// servers). Every request has a connect and a total time-out and a cap on
// the size of the answer; redirects are not followed.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class World;

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  std::string body;
  std::vector<std::string> headers;  // "Name: value"
  int connectTimeoutMs = 3000;
  int totalTimeoutMs = 5000;
  std::size_t maxBytes = std::size_t{64} * 1024;
};

struct HttpResponse {
  bool ok = false;  // transfer complete with a 2xx status
  int status = 0;   // 0 when no answer came
  std::string body;
  std::string error;  // why it is not ok
};

// Whether the address may be requested at all.
bool IsAllowedUrl(const std::string& url);
// The error of a request refused by that rule.
inline constexpr const char* kRefusedUrlError = "address not allowed (https only, or http to this machine)";

class HttpClient {
 public:
  using Done = std::function<void(const HttpResponse&)>;
  virtual ~HttpClient() = default;
  // Returns a request id (0 when refused; `done` then runs on the next Poll).
  virtual int Start(HttpRequest request, Done done) = 0;
  virtual void Cancel(int id) = 0;
  // Moves transfers on and delivers finished ones; never waits.
  virtual void Poll() = 0;
  virtual bool Busy() const = 0;
};

// The back end's client, polled once a frame by the world: libcurl's multi
// interface natively, the browser's fetch() on the web.
HttpClient& HttpOf(World& world);

}  // namespace eng
