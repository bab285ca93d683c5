#pragma once
// HTTP/1.1 on the wire: the request text, and a parser for the response
// that knows when the body is complete (length, chunks or end of stream).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "online/HttpsUrl.h"

namespace online {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpsRequest {
  std::string method = "POST";
  std::string url;
  HttpHeaders headers;  // besides Host, Content-Length and Connection
  std::string body;
};

struct HttpsResponse {
  int status = 0;
  HttpHeaders headers;
  std::string body;

  // The first header of that name (any case), if any.
  std::optional<std::string> header(std::string_view name) const;
};

// The request's bytes; nullopt when a method, header name or value would
// break out of its place (line breaks, separators, control bytes).
std::optional<std::string> formatRequest(const HttpsRequest& request, const HttpsUrl& url);

class HttpResponseParser {
 public:
  explicit HttpResponseParser(std::size_t maxBytes) : maxBytes_(maxBytes) {}

  // False once the response is malformed or too large.
  bool feed(std::string_view bytes);
  // The stream ended: completes a body that runs to the end of the stream.
  bool finish();
  bool complete() const { return state_ == State::Done; }
  bool failed() const { return state_ == State::Failed; }
  const HttpsResponse& response() const { return response_; }

 private:
  enum class State { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, Done, Failed };
  bool parseHead(std::string_view head);
  bool step();
  // Moves up to the remaining body or chunk bytes into the body; true once
  // none remain.
  bool takeBody();
  bool fail();

  std::size_t maxBytes_;
  std::size_t seen_ = 0;
  std::string buffer_;
  State state_ = State::Head;
  std::optional<std::size_t> remaining_;  // body or chunk bytes still to come
  bool untilClose_ = false;
  HttpsResponse response_;
};

}  // namespace online
