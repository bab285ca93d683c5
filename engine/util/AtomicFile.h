#pragma once
// Whole-file writes that never leave a half-written file: the text goes to
// a temporary file of its own beside the target (`target`.tmp-<pid>-<n>),
// is synced and renamed over the target, then the folder is
// synced so the rename itself is durable. A failure leaves the old file
// whole and removes the temporary one.
#include <filesystem>
#include <string>

namespace vexa {

// Empty on success, else what went wrong (with the file's name).
std::string writeFileAtomically(const std::filesystem::path& target, const std::string& text);

}  // namespace vexa
