/*
 * Creates an EC certificate authority and server certificates in memory, then runs a small TLS
 * server that plays them back to a client under test. The authority keeps its key as PEM and
 * parses it again for each certificate it issues, so certificates and keys pass between the
 * classes as plain strings. The server binds and listens in its constructor and then starts one
 * thread, which accepts a connection, handles it to the end and only then takes the next. That
 * thread shares the request list with the test through a mutex, and an atomic flag tells it to
 * stop.
 */
#include "TestTls.h"

#include <arpa/inet.h>
#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <mbedtls/net_sockets.h>
#include <mbedtls/pk.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

void check(int result, const char* what) {
  if (result != 0) throw std::runtime_error(std::string("test TLS: ") + what + " failed");
}

// MSG_NOSIGNAL turns a write to a connection the client has already closed into an error code.
// Without it SIGPIPE would end the whole test process.
int sendWithoutSignal(void* context, const unsigned char* data, std::size_t size) {
  ssize_t sent = ::send(static_cast<mbedtls_net_context*>(context)->fd, data, size, MSG_NOSIGNAL);
  return sent >= 0 ? static_cast<int>(sent) : MBEDTLS_ERR_NET_SEND_FAILED;
}

// The generator keeps a pointer to the entropy context beside it, so a Random must not be copied
// or moved once built, and the generator is freed first.
struct Random {
  mbedtls_entropy_context entropy;
  mbedtls_ctr_drbg_context drbg;
  Random() {
    mbedtls_entropy_init(&entropy);
    mbedtls_ctr_drbg_init(&drbg);
    check(mbedtls_ctr_drbg_seed(&drbg, mbedtls_entropy_func, &entropy, nullptr, 0), "seeding");
  }
  ~Random() {
    mbedtls_ctr_drbg_free(&drbg);
    mbedtls_entropy_free(&entropy);
  }
};

// Fill a Key once, by generate or by parse: mbedtls_pk_setup refuses a context that already has a
// type.
struct Key {
  mbedtls_pk_context pk;
  Key() { mbedtls_pk_init(&pk); }
  ~Key() { mbedtls_pk_free(&pk); }
  void generate(Random& random) {
    check(mbedtls_pk_setup(&pk, mbedtls_pk_info_from_type(MBEDTLS_PK_ECKEY)), "key set-up");
    check(mbedtls_ecp_gen_key(MBEDTLS_ECP_DP_SECP256R1, mbedtls_pk_ec(pk), mbedtls_ctr_drbg_random,
                              &random.drbg),
          "key generation");
  }
  // The PEM parser wants the terminating null counted in the length, hence size() + 1.
  void parse(const std::string& pem) {
    check(mbedtls_pk_parse_key(&pk, reinterpret_cast<const unsigned char*>(pem.c_str()),
                               pem.size() + 1, nullptr, 0),
          "key parsing");
  }
  std::string pem() {
    unsigned char buffer[2048];
    check(mbedtls_pk_write_key_pem(&pk, buffer, sizeof buffer), "key writing");
    return reinterpret_cast<const char*>(buffer);
  }
};

// Each step runs only if the ones before it returned 0, and the first error is kept in result.
// Passing the same key and name as subject and issuer gives a self-signed certificate.
std::string makeCertificate(Random& random, Key& subjectKey, const std::string& subject,
                            Key& issuerKey, const std::string& issuer, bool authority) {
  // Shared by all calls, so certificates made in one run get the serials 1, 2, 3 and so on, and no
  // two from one issuer collide.
  static int serialNumber = 1;
  mbedtls_x509write_cert crt;
  mbedtls_x509write_crt_init(&crt);
  mbedtls_mpi serial;
  mbedtls_mpi_init(&serial);
  mbedtls_mpi_lset(&serial, serialNumber++);
  mbedtls_x509write_crt_set_version(&crt, MBEDTLS_X509_CRT_VERSION_3);
  mbedtls_x509write_crt_set_md_alg(&crt, MBEDTLS_MD_SHA256);
  mbedtls_x509write_crt_set_subject_key(&crt, &subjectKey.pk);
  mbedtls_x509write_crt_set_issuer_key(&crt, &issuerKey.pk);
  unsigned char buffer[4096];
  int result = mbedtls_x509write_crt_set_subject_name(&crt, subject.c_str());
  if (!result) result = mbedtls_x509write_crt_set_issuer_name(&crt, issuer.c_str());
  if (!result) result = mbedtls_x509write_crt_set_serial(&crt, &serial);
  if (!result)
    result = mbedtls_x509write_crt_set_validity(&crt, "20200101000000", "20991231235959");
  // The -1 sets no limit on the length of the chain below an authority.
  if (!result) result = mbedtls_x509write_crt_set_basic_constraints(&crt, authority, -1);
  if (!result)
    result = mbedtls_x509write_crt_set_key_usage(
        &crt, authority ? MBEDTLS_X509_KU_KEY_CERT_SIGN | MBEDTLS_X509_KU_CRL_SIGN
                        : MBEDTLS_X509_KU_DIGITAL_SIGNATURE);
  // Both identifiers are hashes of the keys set above, so the keys have to be in place first.
  if (!result) result = mbedtls_x509write_crt_set_subject_key_identifier(&crt);
  if (!result) result = mbedtls_x509write_crt_set_authority_key_identifier(&crt);
  if (!result)
    result = mbedtls_x509write_crt_pem(&crt, buffer, sizeof buffer, mbedtls_ctr_drbg_random,
                                       &random.drbg);
  // Freed before check, which may throw and would otherwise skip the clean-up.
  mbedtls_mpi_free(&serial);
  mbedtls_x509write_crt_free(&crt);
  check(result, "certificate writing");
  return reinterpret_cast<const char*>(buffer);
}

}  // namespace

TestAuthority::TestAuthority(const std::string& name) : subject_("CN=" + name + ",O=Vexa Tests") {
  Random random;
  Key key;
  key.generate(random);
  own_.certificatePem = makeCertificate(random, key, subject_, key, subject_, true);
  own_.keyPem = key.pem();
}

// The issuer name passed on is the authority's own subject_, character for character, because a
// client links the two certificates by that name.
TestCertificate TestAuthority::issue(const std::string& host) const {
  Random random;
  Key issuerKey, key;
  issuerKey.parse(own_.keyPem);
  key.generate(random);
  TestCertificate result;
  result.certificatePem =
      makeCertificate(random, key, "CN=" + host + ",O=Vexa Tests", issuerKey, subject_, false);
  result.keyPem = key.pem();
  return result;
}

TlsTestServer::TlsTestServer(const TestCertificate& certificate, std::string body)
    : certificate_(certificate), body_(std::move(body)) {
  // The port in addr stays 0, so the system picks a free one and getsockname reads it back. The
  // thread starts last because serve uses listenFd_ at once.
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof addr;
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, 8) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &size) != 0)
    throw std::runtime_error("test TLS: cannot listen on 127.0.0.1");
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { serve(); });
}

// The order matters: the flag ends the loop, join waits for a connection still being handled, and
// only then is the descriptor closed that the thread was polling.
TlsTestServer::~TlsTestServer() {
  stop_ = true;
  thread_.join();
  ::close(listenFd_);
}

std::vector<std::string> TlsTestServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void TlsTestServer::serve() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    // Waiting at most 10 ms lets the loop see stop_ soon; a bare accept would block until a client
    // came.
    if (::poll(&p, 1, 10) != 1) continue;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) handle(fd);
  }
}

// Takes over fd, which mbedtls_net_free closes at the end. All contexts are initialised before the
// first step that can fail, so the frees are valid on each path through ok.
void TlsTestServer::handle(int fd) {
  Random random;
  mbedtls_net_context net;
  mbedtls_net_init(&net);
  net.fd = fd;
  mbedtls_x509_crt cert;
  mbedtls_x509_crt_init(&cert);
  Key key;
  mbedtls_ssl_config conf;
  mbedtls_ssl_config_init(&conf);
  mbedtls_ssl_context ssl;
  mbedtls_ssl_init(&ssl);

  key.parse(certificate_.keyPem);
  const std::string& pem = certificate_.certificatePem;
  bool ok = mbedtls_x509_crt_parse(&cert, reinterpret_cast<const unsigned char*>(pem.c_str()),
                                   pem.size() + 1) == 0 &&
            mbedtls_ssl_config_defaults(&conf, MBEDTLS_SSL_IS_SERVER, MBEDTLS_SSL_TRANSPORT_STREAM,
                                        MBEDTLS_SSL_PRESET_DEFAULT) == 0;
  if (ok) {
    mbedtls_ssl_conf_rng(&conf, mbedtls_ctr_drbg_random, &random.drbg);
    // In milliseconds. It takes effect through mbedtls_net_recv_timeout below and keeps a silent
    // client from holding the thread, and so the destructor's join, for good.
    mbedtls_ssl_conf_read_timeout(&conf, 3000);
    ok = mbedtls_ssl_conf_own_cert(&conf, &cert, &key.pk) == 0 &&
         mbedtls_ssl_setup(&ssl, &conf) == 0;
  }
  if (ok) {
    mbedtls_ssl_set_bio(&ssl, &net, sendWithoutSignal, nullptr, mbedtls_net_recv_timeout);
    int result;
    while ((result = mbedtls_ssl_handshake(&ssl)) == MBEDTLS_ERR_SSL_WANT_READ ||
           result == MBEDTLS_ERR_SSL_WANT_WRITE) {
    }
    ok = result == 0;
  }
  if (ok) {
    // Read the head, then as many body bytes as Content-Length says.
    std::string request;
    // Until the head has arrived with a length, no size is enough and reading goes on. A close, a
    // timeout or an error ends it too, and what came so far is still recorded and answered.
    std::size_t wanted = std::string::npos;
    unsigned char chunk[4096];
    while (request.size() < wanted) {
      int got = mbedtls_ssl_read(&ssl, chunk, sizeof chunk);
      if (got <= 0) break;
      request.append(reinterpret_cast<const char*>(chunk), static_cast<std::size_t>(got));
      std::size_t head = request.find("\r\n\r\n");
      std::size_t length = request.find("Content-Length: ");
      // With the header at 20, the blank line at 60 and a length of 5, wanted is 60 + 4 + 5 = 69.
      // The 16 skips the header's name, colon and space; length < head ignores the same words in
      // the body.
      if (head != std::string::npos && length != std::string::npos && length < head)
        wanted = head + 4 + std::stoul(request.substr(length + 16));
    }
    {
      // Recorded before the answer is sent, so a client that has its response will find its
      // request in requests().
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    std::string response = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                           std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
    mbedtls_ssl_write(&ssl, reinterpret_cast<const unsigned char*>(response.data()),
                      response.size());
    mbedtls_ssl_close_notify(&ssl);
  }
  // Freed from user to used: ssl points to conf, and conf points to cert and the key.
  mbedtls_ssl_free(&ssl);
  mbedtls_ssl_config_free(&conf);
  mbedtls_x509_crt_free(&cert);
  mbedtls_net_free(&net);
}
