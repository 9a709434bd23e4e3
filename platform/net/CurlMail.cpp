/*
 * Sends mail over SMTP, with a new libcurl easy handle for each Send. Send refuses a bad recipient
 * or subject before it connects, then builds the envelope, the headers and a MIME body of text
 * plus attachments. curl_easy_perform then blocks the caller until the exchange is over or a
 * time-out ends it. The helpers before the class make the header values: encoded words for a
 * subject that is not plain ASCII, and a UTC date.
 */
#include <curl/curl.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "platform/net/CurlSetup.h"
#include "platform/net/Mail.h"

namespace eng {

namespace {

// In seconds, and typed long because curl_easy_setopt is variadic and reads a long for these
// options. The total includes the connect time.
constexpr long kConnectTimeoutS = 15;
constexpr long kTotalTimeoutS = 60;
// Longest piece of text per encoded header word, keeping each word within
// the 75 characters mail headers allow.
constexpr std::size_t kEncodedWordBytes = 45;

// Packs three bytes into 24 bits and cuts them into four 6-bit digits: "Man" is 0x4D616E, which
// gives 19, 22, 5 and 46, or "TWFu". The casts to unsigned char stop bytes above 0x7f from
// sign-extending over their neighbours.
std::string Base64(const std::string& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += {kDigits[v >> 18], kDigits[(v >> 12) & 63], kDigits[(v >> 6) & 63], kDigits[v & 63]};
  }
  // One or two bytes left over are padded with zero bits, and '=' fills the group up to four: "M"
  // becomes "TQ==".
  if (i + 1 == bytes.size()) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    out += {kDigits[v >> 18], kDigits[(v >> 12) & 63], '=', '='};
  } else if (i + 2 == bytes.size()) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += {kDigits[v >> 18], kDigits[(v >> 12) & 63], kDigits[(v >> 6) & 63], '='};
  }
  return out;
}

// Bytes of multi-byte UTF-8 fail here whether char is signed (negative, so below 0x20) or unsigned
// (above 0x7e).
bool IsPrintableAscii(const std::string& text) {
  for (char c : text)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

// The c >= 0 test lets UTF-8 bytes pass where char is signed and they read as negative.
bool HasControl(const std::string& text) {
  for (char c : text)
    if ((c >= 0 && c < 0x20) || c == 0x7f) return true;
  return false;
}

// A header text as it may stand in a mail: plain ASCII as it is, anything
// else as UTF-8 encoded words, cut between characters.
std::string HeaderText(const std::string& text) {
  if (IsPrintableAscii(text)) return text;
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    // Steps back while the cut would land on a continuation byte (10xxxxxx). In 30 two-byte
    // characters, byte 45 is the second half of one, so the cut moves to 44. The start + 1 bound
    // keeps at least one byte in each piece, so the loop ends even on malformed text.
    std::size_t end = std::min(start + kEncodedWordBytes, text.size());
    while (end < text.size() && end > start + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    if (!out.empty()) out += ' ';
    // 45 bytes make 60 digits, and the 12 characters around them bring the word to 72.
    out += "=?UTF-8?B?" + Base64(text.substr(start, end - start)) + "?=";
    start = end;
  }
  return out;
}

std::string DateHeader() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[64];
  std::strftime(buf, sizeof buf, "Date: %a, %d %b %Y %H:%M:%S +0000", &utc);
  return buf;
}

struct CurlFree {
  void operator()(CURL* e) const { curl_easy_cleanup(e); }
  void operator()(curl_mime* m) const { curl_mime_free(m); }
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

class CurlMail : public MailSender {
 public:
  explicit CurlMail(MailSettings settings) : settings_(std::move(settings)) { InitCurlOnce(); }

  MailResult Send(const MailMessage& message) override {
    MailResult result;
    if (!IsMailAddress(message.to)) {
      result.error = "the recipient is not a plain mail address";
      return result;
    }
    // Checked on the raw text, because HeaderText would encode a line break instead of refusing
    // it.
    if (HasControl(message.subject)) {
      result.error = "the subject holds a line break or another control character";
      return result;
    }
    std::unique_ptr<CURL, CurlFree> easy(curl_easy_init());
    if (!easy) {
      result.error = "the mail client could not start";
      return result;
    }
    CURL* e = easy.get();
    const std::string url = "smtp://" + settings_.server + ":" + std::to_string(settings_.port);
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "smtp");
    // STARTTLS or nothing: the login and the message never go out in clear.
    curl_easy_setopt(e, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(e, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, settings_.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_USERNAME, settings_.user.c_str());
    curl_easy_setopt(e, CURLOPT_PASSWORD, settings_.password.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutS);
    curl_easy_setopt(e, CURLOPT_TIMEOUT, kTotalTimeoutS);

    const std::string from = "<" + settings_.sender + ">";
    const std::string to = "<" + message.to + ">";
    curl_easy_setopt(e, CURLOPT_MAIL_FROM, from.c_str());
    // curl borrows this list, and the headers and mime tree below, without copying them, so locals
    // own them until after curl_easy_perform.
    std::unique_ptr<curl_slist, CurlFree> recipients(curl_slist_append(nullptr, to.c_str()));
    curl_easy_setopt(e, CURLOPT_MAIL_RCPT, recipients.get());

    std::unique_ptr<curl_slist, CurlFree> headers;
    // Append returns the head of the list, so ownership is let go before each call and taken back
    // after it.
    for (const std::string& h : {DateHeader(), "From: " + from, "To: " + to, "Subject: " + HeaderText(message.subject)})
      headers.reset(curl_slist_append(headers.release(), h.c_str()));
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers.get());

    std::unique_ptr<curl_mime, CurlFree> mime(curl_mime_init(e));
    curl_mimepart* text = curl_mime_addpart(mime.get());
    curl_mime_data(text, message.body.data(), message.body.size());
    curl_mime_type(text, "text/plain; charset=utf-8");
    curl_mime_encoder(text, "quoted-printable");
    for (const MailAttachment& a : message.attachments) {
      curl_mimepart* part = curl_mime_addpart(mime.get());
      curl_mime_data(part, a.data.data(), a.data.size());
      curl_mime_filename(part, a.fileName.c_str());
      curl_mime_type(part, a.contentType.c_str());
      curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(e, CURLOPT_MIMEPOST, mime.get());

    const CURLcode code = curl_easy_perform(e);
    if (code == CURLE_OK) {
      result.sent = true;
      return result;
    }
    // curl's own detail lines name the host; its code's text and the
    // server's reply number say enough.
    long reply = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &reply);
    result.error = curl_easy_strerror(code);
    if (reply > 0) result.error += " (server reply " + std::to_string(reply) + ")";
    return result;
  }

 private:
  MailSettings settings_;
};

}  // namespace

std::unique_ptr<MailSender> MakeSmtpMailSender(MailSettings settings) {
  return std::make_unique<CurlMail>(std::move(settings));
}

}  // namespace eng
