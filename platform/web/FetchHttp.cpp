// The HTTP client of the web build: the browser's (or node's) fetch(),
// behind the same interface and address rules as the libcurl client.
//
// - The total time-out aborts the request through an AbortController. The
//   browser does not show when a connection stands, so the connect
//   time-out has nothing to act on; the total one covers it.
// - Redirects are not followed (`redirect: "manual"`): a redirect answers
//   as an error, as the curl client's 3xx status does.
// - The body is read in chunks and the request aborted as soon as it
//   passes the cap, so an endless answer never fills the memory.
// Results wait in JS until the frame loop's Poll hands them over. Under
// node the transfers run in a worker thread (see hb_fetch_start).
#include <emscripten.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/net/Http.h"

// clang-format off
EM_JS(void, hb_fetch_start, (int id, const char* method, const char* url, const char* body, int bodyLength,
                             const char* headers, int timeoutMs, int maxBytes), {
  // One transfer: fetch() with its time-out, no redirects and the cap;
  // `finish(status, bytes or null, error)` ends it once. Returns its abort.
  var transfer = function(url, init, timeoutMs, maxBytes, finish) {
    var controller = new AbortController();
    init.signal = controller.signal;
    var over = false;
    var end = function(status, bytes, error) {
      if (over) return;
      over = true;
      clearTimeout(timer);
      finish(status, bytes, error);
    };
    var timer = setTimeout(function() {
      end(0, null, "timed out after " + timeoutMs + " ms");
      controller.abort();
    }, timeoutMs);
    fetch(url, init).then(function(response) {
      if (response.type === "opaqueredirect" || (response.status >= 300 && response.status < 400)) {
        controller.abort();
        return end(response.status, null, "redirect not followed");
      }
      var reader = response.body ? response.body.getReader() : null;
      var chunks = [];
      var size = 0;
      var pump = function() {
        if (!reader) return end(response.status, new Uint8Array(0), "");
        return reader.read().then(function(part) {
          if (part.done) {
            var bytes = new Uint8Array(size);
            var at = 0;
            chunks.forEach(function(c) { bytes.set(c, at); at += c.length; });
            return end(response.status, bytes, "");
          }
          size += part.value.length;
          if (size > maxBytes) {
            controller.abort();
            return end(response.status, null, "answer larger than " + maxBytes + " bytes");
          }
          chunks.push(part.value);
          return pump();
        });
      };
      return pump();
    }).catch(function(e) { end(0, null, "network error: " + e.message); });
    return function() { over = true; clearTimeout(timer); controller.abort(); };
  };

  var all = Module.hbFetches || (Module.hbFetches = {});
  var t = {done: false, status: 0, body: null, error: ""};
  all[id] = t;
  var finish = function(status, bytes, error) { t.status = status; t.body = bytes; t.error = error; t.done = true; };
  var init = {method: UTF8ToString(method), redirect: "manual", cache: "no-store", credentials: "omit", headers: {}};
  UTF8ToString(headers).split("\n").forEach(function(line) {
    var colon = line.indexOf(":");
    if (colon > 0) init.headers[line.slice(0, colon).trim()] = line.slice(colon + 1).trim();
  });
  if (init.method === "POST") init.body = HEAPU8.slice(body, body + bodyLength);
  var address = UTF8ToString(url);
  if (!ENVIRONMENT_IS_NODE) {
    t.abort = transfer(address, init, timeoutMs, maxBytes, finish);
    return;
  }

  // Under node a driver script runs inside main(), so this thread's event
  // loop never turns while it plays. The transfer runs in a worker thread
  // instead, which hands the result over in shared memory; Poll reads it.
  if (!Module.hbFetchWorker) {
    var threads = require("worker_threads");
    var source = "var transfer = " + transfer.toString() + ";" +
      "require(\"worker_threads\").parentPort.on(\"message\", function(m) {" +
      "  var head = new Int32Array(m.shared, 0, 4);" +
      "  transfer(m.url, m.init, m.timeoutMs, m.maxBytes, function(status, bytes, error) {" +
      "    var text = new TextEncoder().encode(error).slice(0, 1024);" +
      "    if (bytes) new Uint8Array(m.shared, 16, m.maxBytes).set(bytes);" +
      "    new Uint8Array(m.shared, 16 + m.maxBytes, 1024).set(text);" +
      "    head[1] = status; head[2] = bytes ? bytes.length : 0; head[3] = text.length;" +
      "    Atomics.store(head, 0, 1);" +
      "  });" +
      "});";
    Module.hbFetchWorker = new threads.Worker(source, {eval: true});
    Module.hbFetchWorker.unref();
  }
  var shared = new SharedArrayBuffer(16 + maxBytes + 1024);
  Module.hbFetchWorker.postMessage({url: address, init: init, timeoutMs: timeoutMs, maxBytes: maxBytes, shared: shared});
  t.poll = function() {
    var head = new Int32Array(shared, 0, 4);
    if (Atomics.load(head, 0) !== 1) return;
    var error = new TextDecoder().decode(new Uint8Array(shared, 16 + maxBytes, head[3]));
    finish(head[1], error ? null : new Uint8Array(shared, 16, head[2]).slice(), error);
  };
  t.abort = function() {};  // the worker's own time-out ends it; its result is dropped
});

// Fills the status and sizes of a finished request (0 while it runs).
EM_JS(int, hb_fetch_result, (int id, int* status, int* bodyLength, int* errorLength), {
  var t = (Module.hbFetches || {})[id];
  if (t && !t.done && t.poll) t.poll();
  if (!t || !t.done) return 0;
  HEAP32[status >> 2] = t.status;
  HEAP32[bodyLength >> 2] = t.body ? t.body.length : 0;
  HEAP32[errorLength >> 2] = lengthBytesUTF8(t.error);
  return 1;
});

// Copies a finished request's body and error out and forgets it.
EM_JS(void, hb_fetch_take, (int id, char* body, char* error, int errorCapacity), {
  var t = Module.hbFetches[id];
  if (t.body) HEAPU8.set(t.body, body);
  stringToUTF8(t.error, error, errorCapacity);
  delete Module.hbFetches[id];
});

EM_JS(void, hb_fetch_cancel, (int id), {
  var t = (Module.hbFetches || {})[id];
  if (!t) return;
  if (!t.done && t.abort) t.abort();
  delete Module.hbFetches[id];
});
// clang-format on

namespace eng {

namespace {

std::string HeaderLines(const std::vector<std::string>& headers) {
  std::string lines;
  for (const auto& h : headers) lines += h + "\n";
  return lines;
}

class FetchHttp : public HttpClient, public World::Module {
 public:
  explicit FetchHttp(World& world) {
    world.AddFrameHook([this] { Poll(); });
  }
  ~FetchHttp() override {
    for (auto& [id, done] : running_) hb_fetch_cancel(id);
  }

  int Start(HttpRequest request, Done done) override {
    if (!IsAllowedUrl(request.url)) {
      refused_.push_back(std::move(done));
      return 0;
    }
    const int id = ++lastId_;
    hb_fetch_start(id, request.method.c_str(), request.url.c_str(), request.body.data(),
                   static_cast<int>(request.body.size()), HeaderLines(request.headers).c_str(), request.totalTimeoutMs,
                   static_cast<int>(request.maxBytes));
    running_[id] = std::move(done);
    return id;
  }

  void Cancel(int id) override {
    if (running_.erase(id)) hb_fetch_cancel(id);
  }

  bool Busy() const override { return !running_.empty() || !refused_.empty(); }

  void Poll() override {
    auto refused = std::move(refused_);
    refused_.clear();
    for (auto& done : refused) {
      HttpResponse r;
      r.error = kRefusedUrlError;
      if (done) done(r);
    }
    // A callback may start or cancel requests: collect the finished first.
    std::vector<std::pair<Done, HttpResponse>> finished;
    for (auto it = running_.begin(); it != running_.end();) {
      auto r = Take(it->first);
      if (!r) {
        ++it;
        continue;
      }
      finished.emplace_back(std::move(it->second), std::move(*r));
      it = running_.erase(it);
    }
    for (auto& [done, r] : finished)
      if (done) done(r);
  }

 private:
  static std::optional<HttpResponse> Take(int id) {
    int status = 0, bodyLength = 0, errorLength = 0;
    if (!hb_fetch_result(id, &status, &bodyLength, &errorLength)) return std::nullopt;
    HttpResponse r;
    r.status = status;
    std::string body(static_cast<std::size_t>(bodyLength), '\0');
    std::vector<char> error(static_cast<std::size_t>(errorLength) + 1);
    hb_fetch_take(id, body.data(), error.data(), static_cast<int>(error.size()));
    r.error = error.data();
    if (r.error.empty() && (status < 200 || status > 299)) r.error = "HTTP status " + std::to_string(status);
    r.ok = r.error.empty();
    if (r.ok) r.body = std::move(body);
    return r;
  }

  std::map<int, Done> running_;
  std::vector<Done> refused_;
  int lastId_ = 0;
};

}  // namespace

HttpClient& HttpOf(World& world) { return world.GetModule<FetchHttp>(); }

}  // namespace eng
