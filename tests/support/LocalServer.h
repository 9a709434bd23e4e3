// A web server on 127.0.0.1 for the network tests, on a port of its own,
// running on a thread until the test ends: routes first, then Start. A
// stalling route waits until the server stops, so a test never waits on it
// longer than its own time-outs.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class LocalServer {
 public:
  LocalServer() { port_ = server_.bind_to_any_port("127.0.0.1"); }
  void Start() {
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 400 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ~LocalServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    stall_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  // GET path answers status with body (counted).
  void Answer(const std::string& path, int status, std::string body, std::string type = "application/json") {
    server_.Get(path, [this, path, status, body, type](const httplib::Request&, httplib::Response& res) {
      Count(path);
      res.status = status;
      res.set_content(body, type.c_str());
    });
  }
  // GET or POST path never answers until the server stops.
  void Stall(const std::string& path) {
    auto stall = [this, path](const httplib::Request&, httplib::Response& res) {
      Count(path);
      std::unique_lock lock(mutex_);
      stall_.wait(lock, [this] { return stopping_; });
      res.status = 503;
    };
    server_.Get(path, stall);
    server_.Post(path, stall);
  }
  // POST path: the handler's status (and `answer`); bodies are kept.
  void Accept(const std::string& path, std::atomic<int>* status, std::string answer = "") {
    server_.Post(path, [this, path, status, answer](const httplib::Request& req, httplib::Response& res) {
      Count(path);
      std::lock_guard lock(mutex_);
      posted_.emplace_back(path, req.body);
      res.status = status->load();
      if (!answer.empty()) res.set_content(answer, "text/plain");
    });
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int Hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    return hits_[path];
  }
  // The bodies posted (to `path` only, when given), in order.
  std::vector<std::string> Posted(const std::string& path = "") {
    std::lock_guard lock(mutex_);
    std::vector<std::string> bodies;
    for (const auto& [to, body] : posted_)
      if (path.empty() || to == path) bodies.push_back(body);
    return bodies;
  }

 private:
  void Count(const std::string& path) {
    std::lock_guard lock(mutex_);
    ++hits_[path];
  }
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable stall_;
  bool stopping_ = false;
  std::map<std::string, int> hits_;
  std::vector<std::pair<std::string, std::string>> posted_;  // path, body
};
