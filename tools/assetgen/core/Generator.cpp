/*
 * Builds the game's asset tree from the inventory. Worker threads take entries from a shared list,
 * run their produce functions and write the results, recording paths and sizes in one map under a
 * lock. After the workers have joined, a full run copies the committed text and writes manifests
 * from that map. Problems with single entries are gathered in the report, so one failure does not
 * stop the rest.
 */
#include "core/Generator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

#include "core/Asset.h"
#include "core/Inventory.h"
#include "core/Manifest.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string slashed(const fs::path& p) {
  return p.generic_string();
}

}  // namespace

// Returns true when the file was written. Sizes are compared first, so the old content is read
// only when they match; an unchanged file keeps its modification time.
bool writeIfChanged(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  if (fs::exists(path, ec) && fs::file_size(path, ec) == bytes.size() && readFile(path) == bytes)
    return false;
  fs::create_directories(path.parent_path());
  fs::path tmp = path;
  // Appends to the whole name, as in "sick.png.part". The rename below replaces the target in one
  // step, so a half-written file never stands under the final name.
  tmp += ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, path);
  return true;
}

GeneratorReport generateTree(const GeneratorOptions& opt) {
  auto started = std::chrono::steady_clock::now();
  GeneratorReport report;
  const std::vector<AssetSpec>& all = inventory();
  std::vector<size_t> order;
  // Entries without produce are committed text and are skipped here. A non-empty filter keeps
  // paths that contain it anywhere.
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].produce &&
        (opt.only.empty() || all[i].relativePath().find(opt.only) != std::string::npos))
      order.push_back(i);
  // Costly jobs start first, so a long one is not left running alone at the end. Equal costs keep
  // their inventory order.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return all[a].cost > all[b].cost; });

  GenContext ctx{opt.sourceAssets};
  std::mutex lock;
  std::map<std::string, uint64_t> written;  // path -> size
  std::vector<std::pair<double, std::string>> times;
  std::atomic<size_t> next{0};
  // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one.
  unsigned workers = opt.jobs ? opt.jobs : std::max(1u, std::thread::hardware_concurrency());
  auto work = [&] {
    for (;;) {
      // The atomic increment hands each position to one worker only.
      size_t k = next.fetch_add(1);
      if (k >= order.size()) return;
      const AssetSpec& spec = all[order[k]];
      auto t0 = std::chrono::steady_clock::now();
      // An exception leaving a thread would end the program, so it becomes a report entry and the
      // worker goes on.
      try {
        std::vector<OutputFile> files = spec.produce(ctx);
        // Measures produce alone, without the time for writing.
        double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        {
          std::lock_guard<std::mutex> g(lock);
          times.emplace_back(took, spec.relativePath());
        }
        for (OutputFile& f : files) {
          bool changed = writeIfChanged(opt.outputRoot / f.path, f.bytes);
          std::lock_guard<std::mutex> g(lock);
          // emplace fails when the path is already recorded, which reveals two entries making the
          // same file.
          if (!written.emplace(f.path, f.bytes.size()).second)
            report.errors.push_back(f.path + " is made twice");
          ++report.produced;
          report.rewritten += changed;
        }
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> g(lock);
        report.errors.push_back(spec.relativePath() + ": " + e.what());
      }
    }
  };
  std::vector<std::thread> pool;
  // With 8 workers and 3 jobs, 3 threads start; with no jobs, one starts and returns at once.
  for (unsigned i = 0; i < std::min<size_t>(workers, std::max<size_t>(1, order.size())); ++i)
    pool.emplace_back(work);
  // From here on, written, times and report are used without the lock, which is sound only once
  // all workers have ended.
  for (auto& t : pool) t.join();
  if (opt.timings) {
    // Sorting through reverse iterators puts the slowest first.
    std::sort(times.rbegin(), times.rend());
    for (size_t i = 0; i < times.size(); ++i)
      std::cout << "  " << times[i].first << " s  " << times[i].second << "\n";
  }

  // A filtered run knows only some of the files, so manifests made from it would be incomplete.
  if (opt.only.empty()) {
    // The committed text content, copied as it is.
    std::vector<fs::path> sources;
    if (fs::exists(opt.sourceAssets))
      for (const auto& e : fs::recursive_directory_iterator(opt.sourceAssets))
        if (e.is_regular_file()) sources.push_back(e.path());
    // Directory iteration has no fixed order; sorting keeps the order of copies and errors stable.
    std::sort(sources.begin(), sources.end());
    for (const fs::path& src : sources) {
      std::string rel = "assets/" + slashed(fs::relative(src, opt.sourceAssets));
      std::vector<uint8_t> bytes = readFile(src);
      // On a clash the generated file stays and the committed one is not copied.
      if (!written.emplace(rel, bytes.size()).second) {
        report.errors.push_back(rel + " is both generated and committed");
        continue;
      }
      report.rewritten += writeIfChanged(opt.outputRoot / rel, bytes);
      ++report.copied;
    }
    std::vector<TreeFile> tree;
    // The map is ordered by path, so the manifests get their input in the same order however the
    // threads ran.
    for (auto& [path, size] : written) tree.push_back({path, size});
    for (auto& [lib, text] : buildManifests(tree))
      report.rewritten +=
          writeIfChanged(opt.outputRoot / "manifest" / (lib + ".json"), bytesOf(text));
  }
  report.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return report;
}

}  // namespace assetgen
