// vexa_assetgen --source <repo>/assets --out <game folder> [--jobs N] [--only TEXT]
// Builds the game's default asset tree and its library manifests.
#include <malloc.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "core/Generator.h"

namespace {
int usage() {
  std::cerr << "usage: vexa_assetgen --source DIR --out DIR [--jobs N] [--only TEXT]\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  // Pictures are large and short-lived; keeping freed memory in the heap
  // spares the threads the cost of mapping and unmapping it each time.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
  assetgen::GeneratorOptions opt;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "missing value after " << a << "\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--source") {
      opt.sourceAssets = value();
    } else if (a == "--out") {
      opt.outputRoot = value();
    } else if (a == "--jobs") {
      opt.jobs = static_cast<unsigned>(std::stoul(value()));
    } else if (a == "--only") {
      opt.only = value();
    } else if (a == "--timings") {
      opt.timings = true;
    } else if (a == "--quiet") {
      opt.quiet = true;
    } else {
      return usage();
    }
  }
  if (opt.sourceAssets.empty() || opt.outputRoot.empty()) {
    return usage();
  }
  assetgen::GeneratorReport r = assetgen::generateTree(opt);
  for (const std::string& e : r.errors) std::cerr << "assetgen: " << e << "\n";
  if (!opt.quiet)
    std::cout << "assetgen: " << r.produced << " files made, " << r.copied << " copied, "
              << r.rewritten << " rewritten in " << r.seconds << " s\n";
  return r.errors.empty() ? 0 : 1;
}
