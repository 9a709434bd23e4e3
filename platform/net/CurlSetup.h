// libcurl's one-time set-up, shared by every client built on it.
#pragma once

#include <curl/curl.h>

#include <mutex>

namespace eng {

// curl_global_init must run once per process, before any handle is made.
inline void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace eng
