// Sending one e-mail with attachments through a mail submission server
// (SMTP, port 587 by default). The connection must be upgraded with
// STARTTLS before anything else is said, the server's certificate and host
// name are always verified, and nothing a sender is told says which server,
// account or password was used.
//
// The account comes from the user's settings: the environment
// (HOOFBEAT_MAIL_SERVER, _PORT, _SENDER, _USER, _PASSWORD, _CA_FILE) over
// the file mail.json in the user's config folder ($XDG_CONFIG_HOME/hoofbeat,
// else ~/.config/hoofbeat), whose members are server, port, sender, user,
// password and caFile.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct MailSettings {
  std::string server;  // host name (or address) of the submission server
  int port = 587;
  std::string sender;    // the From address
  std::string user;      // the login; the sender when not set
  std::string password;  // never logged, never written anywhere
  std::string caFile;    // certificates to trust instead of the system's (a private server)
};

struct MailAttachment {
  std::string fileName;
  std::string contentType;
  std::string data;
};

struct MailMessage {
  std::string to;
  std::string subject;  // one line; non-ASCII text is encoded for the header
  std::string body;     // plain UTF-8 text
  std::vector<MailAttachment> attachments;
};

struct MailResult {
  bool sent = false;  // the server accepted the message for delivery
  std::string error;  // why not; names no server, account or password
};

class MailSender {
 public:
  virtual ~MailSender() = default;
  virtual MailResult Send(const MailMessage& message) = 0;
};

// A plain address "local@domain": no spaces, quotes, brackets or line
// breaks, so it can stand in a header and an SMTP command as it is.
bool IsMailAddress(const std::string& address);

// libcurl's SMTP client with the given account.
std::unique_ptr<MailSender> MakeSmtpMailSender(MailSettings settings);

// Where the settings file is looked for.
std::filesystem::path MailSettingsFile();

// The account from the environment over the settings file. Nothing when a
// required value (server, sender, password) is missing or a value is bad;
// `notes` then says which (by name, never by value). A settings file that
// others may read gets a note too.
std::optional<MailSettings> LoadMailSettings(std::vector<std::string>& notes);

}  // namespace eng
