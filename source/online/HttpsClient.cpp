/*
 * Carries out one HTTPS exchange from address to parsed response, blocking the calling thread.
 * httpsRequest() checks the address and the request text before it touches the network, then loads
 * the authorities, configures TLS, connects, shakes hands, writes and reads. The steps share one
 * TlsConnection, whose destructor cleans up on every exit, including a throw. They also work
 * towards one deadline, so time spent connecting leaves less for the handshake and the response.
 * Failures surface as HttpsError with a kind that tells the stages apart.
 */
#include "online/HttpsClient.h"

#include <fcntl.h>
#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <mbedtls/error.h>
#include <mbedtls/net_sockets.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace online {
namespace {

using Kind = HttpsError::Kind;
using SteadyClock = std::chrono::steady_clock;

std::string tlsMessage(const char* what, int code) {
  char text[200];
  mbedtls_strerror(code, text, sizeof text);
  return std::string(what) + ": " + text;
}

// Every mbed TLS object one connection needs, released together.
struct TlsConnection {
  mbedtls_net_context net;
  mbedtls_entropy_context entropy;
  mbedtls_ctr_drbg_context drbg;
  mbedtls_x509_crt ca;
  mbedtls_ssl_config conf;
  mbedtls_ssl_context ssl;

  // Each object is initialised before anything can fail, so the destructor may free them all even
  // when set-up stopped halfway.
  TlsConnection() {
    mbedtls_net_init(&net);
    mbedtls_entropy_init(&entropy);
    mbedtls_ctr_drbg_init(&drbg);
    mbedtls_x509_crt_init(&ca);
    mbedtls_ssl_config_init(&conf);
    mbedtls_ssl_init(&ssl);
  }
  // Users go before what they point to: ssl refers to conf, conf to ca and drbg, and drbg to
  // entropy. Freeing net closes the socket.
  ~TlsConnection() {
    mbedtls_ssl_free(&ssl);
    mbedtls_ssl_config_free(&conf);
    mbedtls_x509_crt_free(&ca);
    mbedtls_ctr_drbg_free(&drbg);
    mbedtls_entropy_free(&entropy);
    mbedtls_net_free(&net);
  }
  // The contexts hold pointers to one another inside this object; a copy would point into the
  // original and free the same resources twice.
  TlsConnection(const TlsConnection&) = delete;
  TlsConnection& operator=(const TlsConnection&) = delete;
};

// mbed TLS's own sender uses write(), which raises SIGPIPE when the server
// has gone; that would end the game.
int sendWithoutSignal(void* context, const unsigned char* data, std::size_t size) {
  int fd = static_cast<mbedtls_net_context*>(context)->fd;
  for (;;) {
    // A send that runs into SO_SNDTIMEO fails with EAGAIN, which ends below as
    // MBEDTLS_ERR_NET_SEND_FAILED.
    ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
    if (sent >= 0) return static_cast<int>(sent);
    if (errno == EINTR) continue;
    if (errno == EPIPE || errno == ECONNRESET) return MBEDTLS_ERR_NET_CONN_RESET;
    return MBEDTLS_ERR_NET_SEND_FAILED;
  }
}

// Never less than 1, even past the deadline: mbed TLS and SO_SNDTIMEO both read zero as "no
// timeout", which would turn an expired deadline into an endless wait.
int millisecondsLeft(SteadyClock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
  return static_cast<int>(std::max<long long>(1, left.count()));
}

// A TCP connection that gives up at the deadline; the socket it returns is
// blocking, with send timeouts set.
int connectTcp(const HttpsUrl& url, SteadyClock::time_point deadline) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(url.host.c_str(), std::to_string(url.port).c_str(), &hints, &found) != 0)
    throw HttpsError(Kind::Connect, "cannot resolve " + url.host);
  // Frees the address list on the normal return as well as on the throw at the end.
  std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);

  for (addrinfo* a = found; a; a = a->ai_next) {
    // Non-blocking, so that connect() returns at once and poll() can bound the wait by the
    // deadline.
    int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
    if (fd < 0) continue;
    bool connected = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
    if (!connected && errno == EINPROGRESS) {
      pollfd p{fd, POLLOUT, 0};
      int error = 0;
      socklen_t size = sizeof error;
      // poll() also reports a socket whose connection failed, so SO_ERROR has to confirm that it
      // succeeded.
      connected = ::poll(&p, 1, millisecondsLeft(deadline)) == 1 &&
                  ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    if (connected) {
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      int left = millisecondsLeft(deadline);
      // timeval wants seconds and microseconds: 14250 ms becomes 14 s and 250000 µs.
      timeval limit{left / 1000, (left % 1000) * 1000};
      ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
      return fd;
    }
    ::close(fd);
    // Past the deadline the remaining addresses aren't tried.
    if (SteadyClock::now() >= deadline) break;
  }
  throw HttpsError(Kind::Connect, "cannot connect to " + url.hostHeader());
}

void loadAuthorities(TlsConnection& c, const HttpsOptions& options) {
  // The PEM parser requires the terminating zero to be counted in the length, hence the size() +
  // 1. The version stays 0 until a certificate has been parsed into the chain.
  int result = options.caPem.empty()
                   ? mbedtls_x509_crt_parse_file(&c.ca, options.caFile.c_str())
                   : mbedtls_x509_crt_parse(
                         &c.ca, reinterpret_cast<const unsigned char*>(options.caPem.c_str()),
                         options.caPem.size() + 1);
  // A positive result counts certificates that were skipped; one good one is enough.
  if (result < 0 || c.ca.version == 0)
    throw HttpsError(Kind::Certificate, "no trusted certificate authorities could be loaded");
}

// Prepares everything that needs no socket. set_bio stores the address of c.net, and its fd is
// read on each send or receive, so the connection can be made afterwards.
void configure(TlsConnection& c, const HttpsUrl& url) {
  static const char personalisation[] = "vexa https";
  int result = mbedtls_ctr_drbg_seed(&c.drbg, mbedtls_entropy_func, &c.entropy,
                                     reinterpret_cast<const unsigned char*>(personalisation),
                                     sizeof personalisation - 1);
  if (result == 0)
    result = mbedtls_ssl_config_defaults(&c.conf, MBEDTLS_SSL_IS_CLIENT,
                                         MBEDTLS_SSL_TRANSPORT_STREAM, MBEDTLS_SSL_PRESET_DEFAULT);
  if (result != 0) throw HttpsError(Kind::Tls, tlsMessage("TLS set-up failed", result));
  // With this mode the handshake itself fails when the chain doesn't verify against c.ca.
  mbedtls_ssl_conf_authmode(&c.conf, MBEDTLS_SSL_VERIFY_REQUIRED);
  mbedtls_ssl_conf_ca_chain(&c.conf, &c.ca, nullptr);
  mbedtls_ssl_conf_rng(&c.conf, mbedtls_ctr_drbg_random, &c.drbg);
  // Version 3.3 in the protocol's numbering is TLS 1.2; anything older is refused.
  mbedtls_ssl_conf_min_version(&c.conf, MBEDTLS_SSL_MAJOR_VERSION_3, MBEDTLS_SSL_MINOR_VERSION_3);
  result = mbedtls_ssl_setup(&c.ssl, &c.conf);
  // The name is sent to the server and also compared with its certificate, so it must be set
  // before the handshake.
  if (result == 0) result = mbedtls_ssl_set_hostname(&c.ssl, url.host.c_str());
  if (result != 0) throw HttpsError(Kind::Tls, tlsMessage("TLS set-up failed", result));
  mbedtls_ssl_set_bio(&c.ssl, &c.net, sendWithoutSignal, nullptr, mbedtls_net_recv_timeout);
}

void handshake(TlsConnection& c, SteadyClock::time_point deadline) {
  for (;;) {
    // ssl keeps a pointer to conf, so a timeout changed here applies to the next read. It is set
    // again on each pass because the time left shrinks.
    mbedtls_ssl_conf_read_timeout(&c.conf, static_cast<uint32_t>(millisecondsLeft(deadline)));
    int result = mbedtls_ssl_handshake(&c.ssl);
    if (result == 0) return;
    if (result == MBEDTLS_ERR_SSL_WANT_READ || result == MBEDTLS_ERR_SSL_WANT_WRITE) continue;
    // Reported apart from other TLS failures, with the reasons spelled out by the library.
    if (result == MBEDTLS_ERR_X509_CERT_VERIFY_FAILED) {
      char why[512];
      mbedtls_x509_crt_verify_info(why, sizeof why, "", mbedtls_ssl_get_verify_result(&c.ssl));
      throw HttpsError(Kind::Certificate,
                       std::string("the server's certificate was refused: ") + why);
    }
    if (result == MBEDTLS_ERR_SSL_TIMEOUT)
      throw HttpsError(Kind::Timeout, "TLS handshake timed out");
    throw HttpsError(Kind::Tls, tlsMessage("TLS handshake failed", result));
  }
}

void writeAll(TlsConnection& c, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // One call may take just part of the data. If 16384 bytes fit in a record, a 40000-byte
    // request goes out as 16384, 16384 and 7232. After a WANT result, done is unchanged, so the
    // same range is offered again, as the library requires.
    int result = mbedtls_ssl_write(
        &c.ssl, reinterpret_cast<const unsigned char*>(bytes.data()) + done, bytes.size() - done);
    if (result > 0) {
      done += static_cast<std::size_t>(result);
    } else if (result != MBEDTLS_ERR_SSL_WANT_READ && result != MBEDTLS_ERR_SSL_WANT_WRITE) {
      throw HttpsError(Kind::Tls, tlsMessage("sending the request failed", result));
    }
  }
}

HttpsResponse readResponse(TlsConnection& c, const HttpsOptions& options,
                           SteadyClock::time_point deadline) {
  HttpResponseParser parser(options.maxResponseBytes);
  unsigned char chunk[16 * 1024];
  while (!parser.complete()) {
    // Checked on each pass because a server that keeps sending small pieces would never run into
    // the read timeout.
    if (SteadyClock::now() >= deadline) throw HttpsError(Kind::Timeout, "the response timed out");
    mbedtls_ssl_conf_read_timeout(&c.conf, static_cast<uint32_t>(millisecondsLeft(deadline)));
    int result = mbedtls_ssl_read(&c.ssl, chunk, sizeof chunk);
    if (result > 0) {
      if (!parser.feed({reinterpret_cast<const char*>(chunk), static_cast<std::size_t>(result)}))
        throw HttpsError(Kind::BadResponse, "the response is malformed or too large");
    } else if (result == 0 || result == MBEDTLS_ERR_SSL_PEER_CLOSE_NOTIFY) {
      // End of stream: finish() accepts it for a body that runs until the close. If it returns
      // true the parser is complete and the loop ends.
      if (!parser.finish()) throw HttpsError(Kind::BadResponse, "the response was cut short");
    } else if (result == MBEDTLS_ERR_SSL_TIMEOUT) {
      throw HttpsError(Kind::Timeout, "the response timed out");
    } else if (result != MBEDTLS_ERR_SSL_WANT_READ && result != MBEDTLS_ERR_SSL_WANT_WRITE) {
      throw HttpsError(Kind::Tls, tlsMessage("reading the response failed", result));
    }
  }
  return parser.response();
}

}  // namespace

HttpsResponse httpsRequest(const HttpsRequest& request, const HttpsOptions& options) {
  auto url = HttpsUrl::parse(request.url);
  if (!url) throw HttpsError(Kind::BadRequest, "not a usable https address");
  auto bytes = formatRequest(request, *url);
  if (!bytes) throw HttpsError(Kind::BadRequest, "the request has an unsafe method or header");

  // With the default 15000 ms, a connection that took 4000 ms leaves about 11000 ms for the
  // handshake and the response.
  auto deadline = SteadyClock::now() + options.timeout;
  TlsConnection c;
  loadAuthorities(c, options);
  configure(c, *url);
  c.net.fd = connectTcp(*url, deadline);
  handshake(c, deadline);
  writeAll(c, *bytes);
  HttpsResponse response = readResponse(c, options, deadline);
  // The result is ignored because the response is already complete.
  mbedtls_ssl_close_notify(&c.ssl);
  return response;
}

}  // namespace online
