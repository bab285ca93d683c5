#pragma once
// For a test that needs root only to act as other users (give a file away,
// serve as another user): run by an ordinary user, it runs the current test
// again in a child process that is root in a user namespace of its own, with
// the user's subordinate ids (newuidmap, /etc/subuid and /etc/subgid) as the
// other users, and takes over its outcome. Where no such namespace can be
// made, the test is skipped and says why.
//
//   if (::geteuid() != 0) return testing_support::runAsRootInUserNamespace();

namespace testing_support {

void runAsRootInUserNamespace();

}  // namespace testing_support
