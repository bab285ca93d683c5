#pragma once
// Short background jobs (decoding a sound, reading a manifest) that nobody
// joins by hand. Each runs on a thread of its own; the threads are counted
// so that a test host or the end of the program can wait for them instead
// of leaving one running while the objects it posts to are torn down.
#include <functional>

namespace vexa {

void startWorker(std::function<void()> job);

// Blocks until every job started so far has finished.
void waitForWorkers();

}  // namespace vexa
