#include "platform/analytics/HttpBatchSink.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>

#include "platform/net/Http.h"
#include "platform/util/Log.h"

namespace eng {

namespace {

// 128 bits from the system's entropy, as 32 hex digits: never the game's
// seeded random numbers, which repeat from run to run.
std::string NewRunId() {
  std::random_device entropy;
  std::string id;
  for (int i = 0; i < 4; ++i) {
    char word[9];
    std::snprintf(word, sizeof word, "%08x", static_cast<unsigned>(entropy()));
    id += word;
  }
  return id;
}

}  // namespace

HttpBatchSink::HttpBatchSink(HttpClient& http, std::string url, std::filesystem::path queueFile, Log* log)
    : http_(http), url_(std::move(url)), file_(std::move(queueFile)), log_(log), runId_(NewRunId()) {
  Load();
}

HttpBatchSink::~HttpBatchSink() {
  *alive_ = false;
  if (request_) http_.Cancel(request_);
}

void HttpBatchSink::Load() {
  if (file_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  std::string line;
  bool dropped = false;
  while (std::getline(in, line)) {
    // A torn or foreign line is dropped, the rest kept.
    if (line.empty() || !nlohmann::json::accept(line)) {
      dropped = true;
      continue;
    }
    queue_.push_back(line);
  }
  while (queue_.size() > kMaxQueued) {
    queue_.pop_front();
    dropped = true;
  }
  // Rewritten at once: an event appended after a torn line would share its
  // line and be dropped with it at the next start.
  if (dropped) Persist();
}

void HttpBatchSink::Persist() {
  if (file_.empty()) return;
  rewrite_ = false;
  std::error_code ec;
  std::filesystem::path tmp = file_;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    for (const auto& line : queue_) out << line << '\n';
    if (!out) return ReportDiskTrouble();
  }
  std::filesystem::rename(tmp, file_, ec);
  if (ec) ReportDiskTrouble();
}

void HttpBatchSink::ReportDiskTrouble() {
  if (!log_ || diskTroubleReported_) return;
  diskTroubleReported_ = true;  // one line, not one per event
  log_->Error("analytics: cannot keep the upload queue in " + file_.filename().string() +
              "; events wait in memory only");
}

void HttpBatchSink::Deliver(const AnalyticsEvent& e) {
  queue_.push_back(AnalyticsEventToJson(e, runId_ + "-" + std::to_string(++lastNumber_)));
  // Never more than the cap: the oldest waiting events go first, and never
  // one that is on its way. The file is rewritten on the next update; until
  // then a new event is only appended.
  bool dropped = false;
  while (queue_.size() > kMaxQueued && queue_.size() > inFlight_ + 1) {
    queue_.pop_front();
    if (inFlight_ == 0) dropped = true;
  }
  if (dropped) {
    rewrite_ = true;
  } else if (!file_.empty()) {
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << queue_.back() << '\n';
    if (!out) ReportDiskTrouble();
  }
}

void HttpBatchSink::Update(double realDt) {
  if (rewrite_) Persist();
  if (queue_.empty()) {
    age_ = 0;
    return;
  }
  age_ += realDt;
  if (sending_) return;
  wait_ -= realDt;
  if (wait_ > 0 || (queue_.size() < kBatch && age_ < kGather)) return;
  Post();
}

void HttpBatchSink::Post() {
  inFlight_ = std::min(queue_.size(), kBatch);
  std::string body = "{\"events\":[";
  for (std::size_t i = 0; i < inFlight_; ++i) body += (i ? "," : "") + queue_[i];
  body += "]}";
  HttpRequest r;
  r.method = "POST";
  r.url = url_;
  r.body = std::move(body);
  r.headers = {"Content-Type: application/json"};
  r.connectTimeoutMs = 3000;
  r.totalTimeoutMs = 5000;
  r.maxBytes = std::size_t{16} * 1024;
  sending_ = true;
  request_ = http_.Start(r, [this, alive = std::weak_ptr<bool>(alive_)](const HttpResponse& res) {
    if (alive.expired() || !*alive.lock()) return;
    sending_ = false;
    request_ = 0;
    // A 2xx status is the server's word that it took the batch, even when
    // what follows it breaks off (an answer too large to read); posting
    // the batch again would only make copies.
    if (res.status >= 200 && res.status <= 299) {
      queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(std::min(inFlight_, queue_.size())));
      inFlight_ = 0;
      backoff_ = kFirstBackoff;
      wait_ = 0;
      failureReported_ = false;
      Persist();
      return;
    }
    inFlight_ = 0;
    wait_ = backoff_;
    backoff_ = std::min(backoff_ * 2, kMaxBackoff);
    if (log_ && !failureReported_) log_->Warning("analytics: upload failed (" + res.error + "); trying again later");
    failureReported_ = true;
  });
}

}  // namespace eng
