// Wraps PCRE2's C interface so that its handles are released by destructors. The constructor
// compiles the pattern once, and the const methods then run it, each with match state of its own.
// The code unit width has to be defined before pcre2.h is included, as it selects the 8-bit
// functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "util/FlxRegex.h"

#include <pcre2.h>

#include <stdexcept>

// Owns the compiled pattern; `code` is still null when compilation fails and the constructor
// throws.
struct FlxRegex::Impl {
  pcre2_code* code = nullptr;
  bool global = false;
  ~Impl() {
    if (code) pcre2_code_free(code);
  }
};

namespace {
// Frees the match block on every way out of firstMatch, including an exception while the strings
// are built.
struct MatchData {
  explicit MatchData(const pcre2_code* code)
      : data(pcre2_match_data_create_from_pattern(code, nullptr)) {}
  ~MatchData() { pcre2_match_data_free(data); }
  pcre2_match_data* data;
};
}  // namespace

FlxRegex::FlxRegex(std::string_view pattern, std::string_view options)
    : impl_(std::make_unique<Impl>()) {
  // Pattern and subject are read as UTF-8. Option letters not tested below are ignored.
  uint32_t flags = PCRE2_UTF;
  for (char c : options) {
    if (c == 'i') flags |= PCRE2_CASELESS;
    if (c == 'm') flags |= PCRE2_MULTILINE;
    if (c == 's') flags |= PCRE2_DOTALL;
    if (c == 'g') impl_->global = true;
  }
  int error = 0;
  PCRE2_SIZE offset = 0;
  impl_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags,
                              &error, &offset, nullptr);
  if (!impl_->code) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(error, message, sizeof message);
    // impl_ is already constructed, so it is released when this throws.
    throw std::invalid_argument("bad pattern at " + std::to_string(offset) + ": " +
                                reinterpret_cast<const char*>(message));
  }
}

// Defaulted here rather than in the header because unique_ptr needs the complete Impl to delete
// it.
FlxRegex::~FlxRegex() = default;
FlxRegex::FlxRegex(FlxRegex&&) noexcept = default;
FlxRegex& FlxRegex::operator=(FlxRegex&&) noexcept = default;

bool FlxRegex::match(std::string_view subject) const {
  return firstMatch(subject).has_value();
}

std::optional<std::vector<std::string>> FlxRegex::firstMatch(std::string_view subject) const {
  MatchData md(impl_->code);
  int rc = pcre2_match(impl_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0,
                       0, md.data, nullptr);
  // Negative covers matching errors as well as no match, so a subject with invalid UTF-8 also
  // gives nothing.
  if (rc < 0) return std::nullopt;
  uint32_t groups = pcre2_get_ovector_count(md.data);
  PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.data);
  std::vector<std::string> out;
  // rc is one more than the highest group that was set, and the list ends there. For (a)|(b) on
  // "b" it is 3, giving "b", "", "b".
  for (uint32_t i = 0; i < groups && i < static_cast<uint32_t>(rc); ++i) {
    if (ov[2 * i] == PCRE2_UNSET)
      out.emplace_back();
    else
      out.emplace_back(subject.substr(ov[2 * i], ov[2 * i + 1] - ov[2 * i]));
  }
  return out;
}

std::string FlxRegex::replace(std::string_view subject, std::string_view replacement) const {
  // Makes PCRE2 report the length it needs when the buffer is too small, which the second attempt
  // relies on.
  uint32_t options = PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
  if (impl_->global) options |= PCRE2_SUBSTITUTE_GLOBAL;
  std::string out(subject.size() + replacement.size() + 16, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Goes in as the buffer's capacity and comes back as the result's length without the
    // terminating zero, or as the size needed on overflow.
    PCRE2_SIZE length = out.size();
    int rc = pcre2_substitute(impl_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()),
                              subject.size(), 0, options, nullptr, nullptr,
                              reinterpret_cast<PCRE2_SPTR>(replacement.data()), replacement.size(),
                              reinterpret_cast<PCRE2_UCHAR*>(out.data()), &length);
    if (rc == PCRE2_ERROR_NOMEMORY) {
      out.resize(length);
      continue;
    }
    if (rc < 0) throw std::invalid_argument("bad replacement");
    out.resize(length);
    return out;
  }
  throw std::runtime_error("replacement did not fit");
}
