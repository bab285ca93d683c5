/*
 * Writes a request as text and reads a response piece by piece as its bytes arrive. feed() appends
 * to buffer_ and repeats step() until more input is needed; each state takes its own part off the
 * front of the buffer. parseHead() chooses how the body ends: by chunks, by length or with the
 * stream. takeBody() then moves counted bytes into the response. The caller must report the end of
 * the stream through finish(), because a body with neither length nor chunks is completed there. A
 * failed parser stays failed.
 */
#include "online/HttpMessage.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace online {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Blanks, colons and line breaks are outside the set, so a name that passes cannot end its own
// header early. Empty text is refused as well.
bool isToken(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
  });
}

// Tab is allowed, but CR and LF are not, so a value cannot start a new header line. Bytes from
// 0x80 up pass unchanged.
bool isFieldValue(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t') || u == 0x7f;
  });
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// The whole text must be one number: "12a" stops before the end and gives nullopt, as does a value
// too large for size_t.
std::optional<std::size_t> parseSize(std::string_view text, int base) {
  std::size_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> HttpsResponse::header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (equalsIgnoringCase(key, name)) return value;
  return std::nullopt;
}

std::optional<std::string> formatRequest(const HttpsRequest& request, const HttpsUrl& url) {
  if (!isToken(request.method)) return std::nullopt;
  std::string out = request.method + " " + url.target + " HTTP/1.1\r\n";
  out += "Host: " + url.hostHeader() + "\r\n";
  for (const auto& [name, value] : request.headers) {
    if (!isToken(name) || !isFieldValue(value)) return std::nullopt;
    // These four are decided here; a second copy from the caller could contradict the real host or
    // body size.
    if (equalsIgnoringCase(name, "Host") || equalsIgnoringCase(name, "Content-Length") ||
        equalsIgnoringCase(name, "Connection") || equalsIgnoringCase(name, "Transfer-Encoding"))
      return std::nullopt;
    out += name + ": " + value + "\r\n";
  }
  out += "Content-Length: " + std::to_string(request.body.size()) + "\r\n";
  // Asking the server to close fits a client that uses a connection for one request.
  out += "Connection: close\r\n\r\n";
  out += request.body;
  return out;
}

bool HttpResponseParser::fail() {
  state_ = State::Failed;
  buffer_.clear();
  return false;
}

bool HttpResponseParser::feed(std::string_view bytes) {
  if (failed()) return false;
  seen_ += bytes.size();
  // The limit counts every byte fed, so the head and the chunk framing use it up along with the
  // body.
  if (seen_ > maxBytes_) return fail();
  if (complete()) return true;  // anything after the body is ignored
  buffer_.append(bytes);
  while (step()) {
  }
  return !failed();
}

bool HttpResponseParser::finish() {
  if (state_ == State::Body && untilClose_) {
    state_ = State::Done;
    return true;
  }
  // The stream ended inside the head, a counted body or the chunks, so the response is incomplete.
  if (!complete()) fail();
  return complete();
}

bool HttpResponseParser::parseHead(std::string_view head) {
  std::size_t lineEnd = head.find("\r\n");
  std::string_view statusLine = head.substr(0, lineEnd);
  // "HTTP/1.1 200 OK"
  if (statusLine.size() < 12 || statusLine.substr(0, 5) != "HTTP/" || statusLine[8] != ' ')
    return false;
  auto status = parseSize(statusLine.substr(9, 3), 10);
  if (!status || *status < 100 || *status > 999) return false;
  response_.status = static_cast<int>(*status);

  std::string_view rest = lineEnd == std::string_view::npos ? "" : head.substr(lineEnd + 2);
  while (!rest.empty()) {
    std::size_t end = rest.find("\r\n");
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? "" : rest.substr(end + 2);
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || !isToken(line.substr(0, colon))) return false;
    response_.headers.emplace_back(std::string(line.substr(0, colon)),
                                   std::string(trim(line.substr(colon + 1))));
  }

  // Transfer-Encoding is tested first, so it wins when Content-Length is present too.
  auto encoding = response_.header("Transfer-Encoding");
  auto length = response_.header("Content-Length");
  if (encoding && equalsIgnoringCase(trim(*encoding), "chunked")) {
    state_ = State::ChunkSize;
  } else if (encoding) {
    return false;  // nothing else is spoken here
  } else if (length) {
    remaining_ = parseSize(*length, 10);
    if (!remaining_) return false;
    state_ = State::Body;
  } else {
    untilClose_ = true;
    state_ = State::Body;
  }
  // These statuses carry no body whatever the headers say. With zero bytes remaining, the next
  // step() reaches Done without waiting for input.
  if (response_.status == 204 || response_.status == 304) {
    remaining_ = 0;
    state_ = State::Body;
    untilClose_ = false;
  }
  return true;
}

bool HttpResponseParser::takeBody() {
  // With 10 bytes remaining and 25 buffered, 10 move and 15 stay for the next state.
  std::size_t take = std::min(*remaining_, buffer_.size());
  response_.body.append(buffer_, 0, take);
  buffer_.erase(0, take);
  *remaining_ -= take;
  return *remaining_ == 0;
}

// Consumes what it can of the buffer; false when it needs more bytes (or failed).
bool HttpResponseParser::step() {
  switch (state_) {
    case State::Head: {
      std::size_t end = buffer_.find("\r\n\r\n");
      // The blank line may be split between two feeds; the buffer is kept, so a later search finds
      // it whole.
      if (end == std::string::npos) return false;
      std::string head = buffer_.substr(0, end);
      buffer_.erase(0, end + 4);
      return parseHead(head) ? true : fail();
    }
    case State::Body:
      if (untilClose_) {
        response_.body += buffer_;
        buffer_.clear();
        return false;
      }
      if (takeBody()) state_ = State::Done;
      return false;
    case State::ChunkSize: {
      std::size_t end = buffer_.find("\r\n");
      if (end == std::string::npos) return false;
      // This view points into buffer_, so the size has to be parsed before the erase below.
      std::string_view line(buffer_.data(), end);
      line = trim(line.substr(0, line.find(';')));
      // Sizes are hexadecimal and extensions after ';' are dropped: "1A;x" gives 26.
      remaining_ = parseSize(line, 16);
      if (!remaining_) return fail();
      buffer_.erase(0, end + 2);
      state_ = *remaining_ == 0 ? State::Trailer : State::ChunkData;
      return true;
    }
    case State::ChunkData:
      if (!takeBody()) return false;
      state_ = State::ChunkEnd;
      return true;
    case State::ChunkEnd:
      if (buffer_.size() < 2) return false;
      if (buffer_.compare(0, 2, "\r\n") != 0) return fail();
      buffer_.erase(0, 2);
      state_ = State::ChunkSize;
      return true;
    case State::Trailer: {
      std::size_t end = buffer_.find("\r\n");
      if (end == std::string::npos) return false;
      buffer_.erase(0, end + 2);
      // A trailer line that isn't empty is discarded, and returning true makes feed() look for the
      // next one.
      if (end == 0) state_ = State::Done;  // the empty line ends the trailer
      return !complete();
    }
    case State::Done:
    case State::Failed:
      return false;
  }
  return false;
}

}  // namespace online
