/*
 * Runs web requests on one libcurl multi handle that a frame hook moves on, so callbacks run
 * inside Poll and never inside Start. Start checks the address, fills a Transfer and files it in a
 * map under its id. Poll lets curl work, finds the Transfer of each finished handle through that
 * id and calls back with the result. Refused requests wait in a list of their own for the next
 * Poll. Cancel drops a transfer without calling back.
 */
#include <curl/curl.h>

#include <map>
#include <memory>

#include "platform/engine/World.h"
#include "platform/net/CurlSetup.h"
#include "platform/net/Http.h"

namespace eng {

namespace {

class CurlHttp : public HttpClient, public World::Module {
 public:
  explicit CurlHttp(World& world) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    world.AddFrameHook([this] { Poll(); });
  }
  ~CurlHttp() override {
    for (auto& [id, t] : transfers_) {
      curl_multi_remove_handle(multi_, t->easy);
      curl_easy_cleanup(t->easy);
      curl_slist_free_all(t->headers);
    }
    curl_multi_cleanup(multi_);
  }

  // Ids count up from 1, so the 0 returned for a refused request matches no transfer and Cancel(0)
  // does nothing.
  int Start(HttpRequest request, Done done) override {
    const int id = ++lastId_;
    auto t = std::make_unique<Transfer>();
    t->done = std::move(done);
    t->maxBytes = request.maxBytes;
    if (!IsAllowedUrl(request.url)) {
      refused_.push_back({std::move(t->done), kRefusedUrlError});
      return 0;
    }
    // curl keeps only a pointer to the POST body and to the write target, so both live in the
    // heap-allocated Transfer, whose address stays the same when the map takes it over.
    t->request = std::move(request);
    CURL* e = curl_easy_init();
    t->easy = e;
    curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t->request.connectTimeoutMs));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(t->request.totalTimeoutMs));
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
    // IsAllowedUrl lets plain http through for loopback hosts only, and those must be reached
    // directly, not through a proxy set in the environment.
    if (t->request.url.rfind("http://", 0) == 0) curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlHttp::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    if (t->request.method == "POST") {
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.c_str());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
    }
    for (const auto& h : t->request.headers) t->headers = curl_slist_append(t->headers, h.c_str());
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<std::intptr_t>(id)));
    curl_multi_add_handle(multi_, e);
    transfers_[id] = std::move(t);
    return id;
  }

  void Cancel(int id) override {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    Release(*it->second);
    transfers_.erase(it);
  }

  bool Busy() const override { return !transfers_.empty() || !refused_.empty(); }

  void Poll() override {
    // Taken out first, so a callback that starts another refused request adds to a fresh list,
    // delivered on the next Poll, and not to the one being walked.
    auto refused = std::move(refused_);
    refused_.clear();
    for (auto& [done, why] : refused) {
      HttpResponse r;
      r.error = why;
      if (done) done(r);
    }
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      char* priv = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
      const int id = static_cast<int>(reinterpret_cast<std::intptr_t>(priv));
      auto it = transfers_.find(id);
      if (it == transfers_.end()) continue;
      // Out of the map before the callback runs: done may call Start or Cancel, and a Cancel of
      // this same id then finds nothing. Result must come before Release, which frees the handle
      // the status is read from.
      std::unique_ptr<Transfer> t = std::move(it->second);
      transfers_.erase(it);
      HttpResponse r = Result(*t, msg->data.result);
      Release(*t);
      if (t->done) t->done(r);
    }
  }

 private:
  struct Transfer {
    HttpRequest request;
    Done done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
  };

  // A return value other than n makes curl fail the transfer, and tooLarge tells Result why. With
  // a cap of 65536 and 60000 bytes held, a chunk of 16384 would make 76384 and is dropped whole.
  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->body.size() + n > t->maxBytes) {
      t->tooLarge = true;
      return 0;  // ends the transfer
    }
    t->body.append(data, n);
    return n;
  }

  static HttpResponse Result(Transfer& t, CURLcode code) {
    HttpResponse r;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = static_cast<int>(status);
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      r.error = "answer larger than " + std::to_string(t.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
      r.error = curl_easy_strerror(code);
    } else if (status < 200 || status > 299) {
      r.error = "HTTP status " + std::to_string(status);
    } else {
      r.ok = true;
      r.body = std::move(t.body);
    }
    return r;
  }

  void Release(Transfer& t) {
    curl_multi_remove_handle(multi_, t.easy);
    curl_easy_cleanup(t.easy);
    curl_slist_free_all(t.headers);
    t.easy = nullptr;
    t.headers = nullptr;
  }

  CURLM* multi_ = nullptr;
  std::map<int, std::unique_ptr<Transfer>> transfers_;
  std::vector<std::pair<Done, std::string>> refused_;
  int lastId_ = 0;
};

}  // namespace

HttpClient& HttpOf(World& world) { return world.GetModule<CurlHttp>(); }

}  // namespace eng
