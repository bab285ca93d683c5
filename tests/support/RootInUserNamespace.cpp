/*
 * Runs the current test again in a child process under unshare and turns the child's output and
 * exit code into the outcome of the calling test. The argument list and environment are prepared
 * first, run() forks and collects everything printed, and the result is then read from gtest's own
 * summary lines. A marker variable in the child's environment stops a child that is still not root
 * from starting another.
 */
#include "RootInUserNamespace.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {
namespace {

struct ChildRun {
  // Stays -1 when the pipe or the fork fails. On Linux WIFEXITED(-1) is false, so the caller gets
  // code -1 with no output and skips the test.
  int status = -1;
  std::string output;
};

// Runs `argv` with `env`, its output and errors collected.
ChildRun run(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  // Everything the child needs is made before the fork: after it, only
  // system calls.
  std::vector<char*> args, envp;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  ChildRun result;
  int out[2];
  if (::pipe(out) != 0) return result;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(out[0]);
    ::close(out[1]);
    return result;
  }
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(out[1], STDERR_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    ::execvpe(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  ::close(out[1]);
  // Read to the end before waiting: a child with much output would otherwise block on a full pipe
  // and never exit.
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0)
      result.output.append(buffer, static_cast<size_t>(n));
    else if (errno != EINTR)
      break;
  }
  ::close(out[0]);
  while (::waitpid(child, &result.status, 0) < 0 && errno == EINTR) {
  }
  return result;
}

// The environment as it is, but with the preloaded libraries (the sanitizer
// runtime, a driver) given to the test program only, not to the namespace
// tool or the set-user-id helpers it calls.
std::vector<std::string> environmentWithout(const std::string& name, std::string& removed) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry = *e;
    // The '=' belongs to the match, so a variable whose name merely begins with `name` is kept.
    if (entry.rfind(name + "=", 0) == 0)
      removed = entry;
    else
      env.push_back(std::move(entry));
  }
  return env;
}

// The reason a skipped test gave: the lines between gtest's two markers.
std::string skipReason(const std::string& output) {
  const std::string from = "Skipped\n";
  const auto start = output.find(from);
  if (start == std::string::npos) return {};
  // Without this marker `end` is npos and the count below turns huge; substr clamps it to the rest
  // of the output.
  const auto end = output.find("[  SKIPPED ]", start);
  std::string reason = output.substr(start + from.size(), end - start - from.size());
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
  return reason;
}

constexpr const char* kInNamespace = "VEXA_TEST_IN_USER_NAMESPACE";

}  // namespace

void runAsRootInUserNamespace() {
  if (std::getenv(kInNamespace) != nullptr)
    GTEST_SKIP() << "a user namespace made this program root, yet it is not";
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter =
      std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  // Resolved here, because inside the child the same link would name the tool that opens it.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();

  std::string preload;
  auto env = environmentWithout("LD_PRELOAD", preload);
  env.push_back(std::string(kInNamespace) + "=1");
  std::vector<std::string> argv = {"unshare", "--user", "--map-auto", "--map-root-user", "env"};
  if (!preload.empty()) argv.push_back(preload);
  argv.insert(argv.end(), {self, filter});
  const ChildRun child = run(argv, env);

  const bool exited = WIFEXITED(child.status);
  const int code = exited ? WEXITSTATUS(child.status) : -1;
  // A skipped test also exits with 0, but gtest then counts 0 tests as passed, so text and code
  // are both needed.
  if (child.output.find("[  PASSED  ] 1 test") != std::string::npos && code == 0) return;
  if (child.output.find("[  SKIPPED ] 1 test") != std::string::npos && code == 0)
    GTEST_SKIP() << "as root in a user namespace: " << skipReason(child.output);
  // No RUN line means the test never started, and the output holds the tool's own complaint.
  if (child.output.find("[ RUN      ]") == std::string::npos)
    GTEST_SKIP() << "needs root, or a user namespace with other users mapped (newuidmap and "
                    "entries in /etc/subuid and /etc/subgid): "
                 << child.output;
  ADD_FAILURE() << "as root in a user namespace (exit " << code << "):\n" << child.output;
}

}  // namespace testing_support
