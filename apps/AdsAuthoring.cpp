// hoofbeat_ads: edits, checks, saves and mails the ad configuration
// document while the game is being made. The game never runs any of this.
//
//   hoofbeat_ads load|check|save|message [--document FILE] [--state FILE] [--set FIELD=VALUE]...
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ads/VeskAdsManager.h"
#include "platform/engine/Resources.h"
#include "platform/net/Mail.h"
#include "platform/util/Events.h"
#include "platform/util/Files.h"
#include "platform/util/Log.h"

void RegisterEmbeddedData(eng::Resources& r);

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxDocumentFileBytes = std::size_t{1024} * 1024;

constexpr const char* kUsage =
    "usage: hoofbeat_ads load|check|save|message [--document FILE] [--state FILE] [--set FIELD=VALUE]...\n";

constexpr const char* kHelp =
    "\n"
    "  load      read the document and print every field as FIELD=VALUE (a value's\n"
    "            backslashes and control characters escaped as in JSON)\n"
    "  check     list every value the game would not take as written; exit 1 if any\n"
    "  save      write the fields, laid out for reading, to the file in androidPath\n"
    "  message   mail the file in androidPath to recieverEmail\n"
    "\n"
    "  --document FILE      the document to start from (default: the one last saved to\n"
    "                       androidPath, else the game's own copy)\n"
    "  --state FILE         where the tool keeps its own fields (default: ads-tool.json\n"
    "                       beside mail.json in the user's config folder)\n"
    "  --set FIELD=VALUE    change a field before saving or mailing (repeatable)\n"
    "\n"
    "androidPath, recieverEmail, emailSubject and gameBitbubketId last between runs:\n"
    "save, and any --set of one of them, keeps them. The other fields last by saving.\n"
    "\n"
    "The mail account is read from the environment (HOOFBEAT_MAIL_SERVER, _PORT,\n"
    "_SENDER, _USER, _PASSWORD, _CA_FILE) or from mail.json in the user's config\n"
    "folder; README.md has the details.\n"
    "Exit codes: 0 done, 1 the document has problems or the step failed, 2 the\n"
    "command line or the document file was wrong.\n";

// Log lines as a person reads them: the story on stdout, trouble on stderr
// (errors reach stderr through the log itself).
class ConsoleSink : public eng::EventSink {
 public:
  using eng::EventSink::Emit;
  void Emit(const eng::Event& e) override {
    if (e.type != "log") return;
    const std::string level = e.GetString("level");
    if (level == "info") std::cout << e.GetString("text") << '\n';
    if (level == "warning") std::cerr << "[warning] " << e.GetString("text") << '\n';
  }
};

struct Command {
  std::string action;
  std::optional<std::string> document;
  std::optional<std::string> state;
  std::vector<std::pair<std::string, std::string>> edits;
};

std::optional<Command> ParseCommandLine(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  Command c;
  c.action = argv[1];
  if (c.action != "load" && c.action != "check" && c.action != "save" && c.action != "message") return std::nullopt;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    if (a == "--document") {
      c.document = value;
    } else if (a == "--state") {
      c.state = value;
    } else if (a == "--set" && c.action != "check") {
      const auto eq = value.find('=');
      if (eq == std::string::npos) return std::nullopt;
      c.edits.emplace_back(value.substr(0, eq), value.substr(eq + 1));
    } else {
      return std::nullopt;
    }
  }
  return c;
}

std::optional<std::string> ShippedDocument() {
  eng::Resources resources;
  RegisterEmbeddedData(resources);
  return resources.Text("Json/androidJson");
}

std::optional<std::string> ReadDocument(const std::string& file) {
  std::string why;
  std::optional<std::string> text = eng::ReadFileCapped(file, kMaxDocumentFileBytes, why);
  if (!text) std::fprintf(stderr, "hoofbeat_ads: cannot read '%s': %s\n", file.c_str(), why.c_str());
  return text;
}

struct StartingDocument {
  std::string text;
  std::string name;  // as a person reads it in a message
};

// The document the fields start from: the one named on the command line,
// else the one last saved to the kept `androidPath`, else the game's own copy.
std::optional<StartingDocument> ReadStartingDocument(const std::optional<std::string>& file,
                                                     const std::string& androidPath, const std::string& shipped) {
  std::error_code ec;
  const std::optional<std::string> chosen =
      file ? file : (fs::is_regular_file(androidPath, ec) ? std::optional(androidPath) : std::nullopt);
  if (!chosen) return StartingDocument{shipped, "the game's own copy"};
  std::optional<std::string> text = ReadDocument(*chosen);
  if (!text) return std::nullopt;
  return StartingDocument{std::move(*text), "'" + *chosen + "'"};
}

// Where the tool's own fields are kept unless --state says otherwise:
// beside mail.json in the user's config folder, so they stay with the
// person who typed them and never travel with the project. Empty when
// there is no config folder.
fs::path DefaultStateFile() {
  fs::path file = eng::MailSettingsFile();
  return file.empty() ? file : file.replace_filename("ads-tool.json");
}

// Applies the --set edits; whether one of them changed a field the tool
// keeps, or nothing (after saying why) when an edit is wrong.
std::optional<bool> ApplyEdits(VeskAdsManager& manager, const std::vector<std::pair<std::string, std::string>>& edits) {
  bool toolFieldsEdited = false;
  for (const auto& [name, value] : edits) {
    std::string* field = manager.FindField(name);
    if (!field) {
      std::fprintf(stderr, "hoofbeat_ads: no field '%s' (load lists them)\n", name.c_str());
      return std::nullopt;
    }
    if (VeskAdsManager::IsToolField(name)) {
      if (const std::optional<std::string> problem = VeskAdsManager::ToolValueProblem(name, value)) {
        std::fprintf(stderr, "hoofbeat_ads: %s\n", problem->c_str());
        return std::nullopt;
      }
      toolFieldsEdited |= *field != value;
    }
    *field = value;
  }
  return toolFieldsEdited;
}

bool KeepToolFields(VeskAdsManager& manager, const fs::path& stateFile) {
  if (stateFile.empty()) {
    std::cerr << "hoofbeat_ads: the tool's fields are not kept: there is no config folder (set XDG_CONFIG_HOME or "
                 "HOME, or pass --state FILE)\n";
    return false;
  }
  return manager.StoreToolState(stateFile);
}

int Check(const std::string& document) {
  const std::vector<std::string> problems = CheckAdsDocument(document);
  for (const std::string& p : problems) std::cout << p << '\n';
  if (problems.empty()) {
    std::cout << "the document is sound\n";
    return 0;
  }
  std::cout << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
  return 1;
}

// One line a field: a value's line breaks and other control characters are
// escaped, so no value can pass for a field of its own.
void PrintFields(VeskAdsManager& manager) {
  std::cout << "veskAdVersion=" << EscapeControlCharacters(manager.veskAdVersion) << '\n';
  for (const VeskAdsManager::Field& f : VeskAdsManager::Fields())
    std::cout << f.name << '=' << EscapeControlCharacters(manager.*f.text) << '\n';
}

int Message(VeskAdsManager& manager) {
  std::vector<std::string> notes;
  const std::optional<eng::MailSettings> settings = eng::LoadMailSettings(notes);
  for (const std::string& n : notes) std::cerr << n << '\n';
  if (!settings) {
    std::cerr << "message: the mail settings are incomplete; nothing sent\n";
    return 1;
  }
  return manager.message(*eng::MakeSmtpMailSender(*settings)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    std::fputs(kHelp, stdout);
    return 0;
  }
  const std::optional<Command> command = ParseCommandLine(argc, argv);
  if (!command) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  ConsoleSink sink;
  eng::Log log(sink);
  const std::optional<std::string> shipped = ShippedDocument();
  if (!shipped) {
    std::fputs("hoofbeat_ads: this build carries no Json/androidJson\n", stderr);
    return 2;
  }
  // As the tool is loaded: the game's own copy, then the fields it kept, then
  // the document they were last saved with, as they stood after that save.
  VeskAdsManager manager(log, *shipped);
  const fs::path stateFile = command->state ? fs::path(*command->state) : DefaultStateFile();
  if (!stateFile.empty()) manager.LoadToolState(stateFile);
  const std::optional<StartingDocument> document =
      ReadStartingDocument(command->document, manager.androidPath, *shipped);
  if (!document) return 2;
  if (command->action == "check") return Check(document->text);
  manager.androidJsonfile = document->text;
  manager.loadValues();

  const std::optional<bool> toolFieldsEdited = ApplyEdits(manager, command->edits);
  if (!toolFieldsEdited) return 2;
  // Kept before the step itself, so a mail that fails still remembers where it was going.
  bool kept = true;
  if (command->action == "save" || *toolFieldsEdited) kept = KeepToolFields(manager, stateFile);
  if (command->action == "load") {
    PrintFields(manager);
    return manager.documentRead() ? 0 : 1;
  }
  if (command->action == "save") {
    if (!manager.documentRead()) {
      std::cerr << "save: " << document->name
                << " is not a JSON object; nothing saved (mend it, or start from another with --document FILE)\n";
      return 1;
    }
    return manager.saveValues() && kept ? 0 : 1;
  }
  return Message(manager);
}
