/*
 * Reads small files whole under a size cap and replaces files through a temporary one beside them.
 * Both public functions report failure through the return value and put a reason in why, which
 * stays unset on success. A replacement runs in a fixed order: write, sync, close, rename, then
 * sync the folder, and a failure before the rename removes the temporary file.
 */
#include "platform/util/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;

namespace eng {

namespace {

// write may take only part of the data, so the loop drops what was accepted and goes on with the
// rest. Empty data succeeds without a call.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      // A signal interrupted the call before anything was written; try again.
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes the rename itself last: the folder's entry is on disk too.
void SyncFolder(const fs::path& dir) {
  // An empty path means a bare file name, whose folder is the current one.
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> ReadFileCapped(const fs::path& file, std::size_t maxBytes, std::string& why) {
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    why = "there is no such file";
    return std::nullopt;
  }
  if (fs::is_directory(file, ec)) {
    why = "it is a folder";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = "the file cannot be read";
    return std::nullopt;
  }
  // One byte past the cap tells a file that is too large from one that
  // fits exactly, whatever kind of file it is.
  std::string text(maxBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) {
    why = "the file cannot be read";
    return std::nullopt;
  }
  // Cut the buffer to what was read: a 10-byte file under a cap of 100 fills 10 of 101 bytes.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > maxBytes) {
    why = "the file is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  return text;
}

bool WriteFileReplacing(const fs::path& file, std::string_view text, std::string& why, unsigned mode) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  fs::path tmp = file;
  tmp += ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
  bool ok = fd >= 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
  // Close even after a failed write, and count its result, since it can report a late write error.
  if (fd >= 0) ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(tmp.c_str(), file.c_str()) == 0;
  if (!ok) {
    // Take errno before unlink can overwrite it.
    why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  SyncFolder(file.parent_path());
  return true;
}

}  // namespace eng
