// Whole-file reads and writes for the small documents the game and its
// tools keep: the settings store, the ad tool's files, mail settings.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The whole file when it holds at most `maxBytes`; otherwise nothing, and
// `why` says what stood in the way (missing, a folder, too large,
// unreadable). A file that is too large is refused, never cut short.
std::optional<std::string> ReadFileCapped(const std::filesystem::path& file, std::size_t maxBytes, std::string& why);

// Replaces `file` with `text` only once the new text is completely on disk:
// written and synced beside it, then renamed over it, so a crash or a full
// disk leaves either the old file or the new one, never half of one.
// Creates missing folders. On failure `file` is untouched and `why` says
// what went wrong.
bool WriteFileReplacing(const std::filesystem::path& file, std::string_view text, std::string& why,
                        unsigned mode = 0644);

}  // namespace eng
