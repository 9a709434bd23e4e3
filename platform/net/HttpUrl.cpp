// The address rules every HTTP client of the game follows (libcurl on the
// desktop, fetch() in the browser).
#include <regex>

#include "platform/net/Http.h"

namespace eng {

namespace {

bool LoopbackHost(const std::string& host) {
  return host == "localhost" || host == "[::1]" || std::regex_match(host, std::regex(R"(127(\.\d{1,3}){3})"));
}

// The host part of "scheme://host[:port][/...]".
std::string HostOf(const std::string& url, std::size_t schemeLength) {
  const std::string rest = url.substr(schemeLength);
  const auto end = rest.find_first_of("/?#");
  std::string authority = rest.substr(0, end);
  if (authority.find('@') != std::string::npos) return "";  // no credentials in addresses
  if (!authority.empty() && authority[0] == '[') {
    const auto close = authority.find(']');
    return close == std::string::npos ? "" : authority.substr(0, close + 1);
  }
  return authority.substr(0, authority.find(':'));
}

}  // namespace

bool IsAllowedUrl(const std::string& url) {
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  if (url.rfind("https://", 0) == 0) return !HostOf(url, 8).empty();
  if (url.rfind("http://", 0) == 0) return LoopbackHost(HostOf(url, 7));
  return false;
}

}  // namespace eng
