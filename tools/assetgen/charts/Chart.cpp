/*
 * Converts chart JSON to a Chart and back, and works out when each section starts. parseChart
 * gives scalar members that are absent or of the wrong type a default, but throws when the song
 * object, the note array or a note entry is malformed. writeChart uses a fixed member order and
 * rounded numbers, so equal charts give equal text. sectionTimings carries the tempo from section
 * to section, and chartEndMs builds on its last entry.
 */
#include "charts/Chart.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace assetgen {

std::vector<SectionTiming> sectionTimings(const Chart& chart) {
  std::vector<SectionTiming> out;
  double running = chart.bpm, pos = 0;
  for (const ChartSection& s : chart.sections) {
    // A section's own bpm counts only together with changeBPM; otherwise the previous tempo
    // carries on. At 100 bpm a step lasts 60000 / 100 / 4 = 150 ms, so a 16-step section moves pos
    // by 2400 ms.
    if (s.changeBPM && s.bpm != running) running = s.bpm;
    out.push_back({pos, running});
    pos += out.back().stepMs() * s.lengthInSteps;
  }
  return out;
}

double chartEndMs(const Chart& chart) {
  auto t = sectionTimings(chart);
  if (t.empty()) return 0;
  return t.back().startMs + t.back().stepMs() * chart.sections.back().lengthInSteps;
}

namespace {
// A value of the wrong type counts as missing. find gives end() on a json value that is no object,
// so the three helpers then return the fallback too.
double number(const nlohmann::json& j, const char* key, double fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}
bool flag(const nlohmann::json& j, const char* key, bool fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
std::string text(const nlohmann::json& j, const char* key, const std::string& fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}
}  // namespace

Chart parseChart(const std::string& jsonText) {
  // Broken JSON throws the library's own exception, which derives from std::exception and not from
  // std::runtime_error as the ones below do.
  nlohmann::json root = nlohmann::json::parse(jsonText);
  if (!root.is_object() || !root.contains("song") || !root["song"].is_object())
    throw std::runtime_error("a chart file holds an object with a \"song\" member");
  const nlohmann::json& s = root["song"];
  Chart c;
  c.song = text(s, "song", "");
  c.bpm = number(s, "bpm", 100);
  c.needsVoices = flag(s, "needsVoices", true);
  c.speed = number(s, "speed", 1);
  c.player1 = text(s, "player1", "bf");
  c.player2 = text(s, "player2", "dad");
  c.gfVersion = text(s, "gfVersion", "gf");
  c.noteStyle = text(s, "noteStyle", "normal");
  c.stage = text(s, "stage", "stage");
  if (!s.contains("notes") || !s["notes"].is_array())
    throw std::runtime_error("a chart has a \"notes\" array");
  for (const auto& sec : s["notes"]) {
    ChartSection cs;
    cs.lengthInSteps = static_cast<int>(number(sec, "lengthInSteps", 16));
    cs.mustHitSection = flag(sec, "mustHitSection", true);
    // Falls back to the song's tempo, so c.bpm has to be read before this loop.
    cs.bpm = number(sec, "bpm", c.bpm);
    cs.changeBPM = flag(sec, "changeBPM", false);
    cs.altAnim = flag(sec, "altAnim", false);
    if (sec.contains("sectionNotes"))
      for (const auto& n : sec["sectionNotes"]) {
        if (!n.is_array() || n.size() < 2)
          throw std::runtime_error("a note entry is [time, lane, length]");
        // The length may be left out and is then 0; a string in place of a number makes get throw.
        cs.notes.push_back(
            {n[0].get<double>(), n[1].get<int>(), n.size() > 2 ? n[2].get<double>() : 0});
      }
    c.sections.push_back(std::move(cs));
  }
  return c;
}

namespace {
// Floats keep a decimal point so that readers that keep int and float apart
// see every Float member as a float.
std::string real(double v) {
  char buf[64];
  // Three decimals are kept, then trailing zeros go until one digit is left after the point: 150
  // becomes 150.0 and 461.53846 becomes 461.538.
  double r = std::round(v * 1000.0) / 1000.0;
  std::snprintf(buf, sizeof buf, "%.3f", r);
  std::string s = buf;
  while (s.size() > 2 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
  return s;
}
std::string quoted(const std::string& s) {
  return nlohmann::json(s).dump();
}
std::string boolean(bool b) {
  return b ? "true" : "false";
}
}  // namespace

std::string writeChart(const Chart& c) {
  std::ostringstream o;
  o << "{\"song\":{\"song\":" << quoted(c.song) << ",\"bpm\":" << real(c.bpm)
    << ",\"needsVoices\":" << boolean(c.needsVoices) << ",\"speed\":" << real(c.speed)
    << ",\"player1\":" << quoted(c.player1) << ",\"player2\":" << quoted(c.player2)
    << ",\"gfVersion\":" << quoted(c.gfVersion) << ",\"noteStyle\":" << quoted(c.noteStyle)
    << ",\"stage\":" << quoted(c.stage) << ",\"validScore\":true,\"notes\":[\n";
  for (size_t i = 0; i < c.sections.size(); ++i) {
    const ChartSection& s = c.sections[i];
    o << "{\"sectionNotes\":[";
    for (size_t k = 0; k < s.notes.size(); ++k) {
      const ChartNote& n = s.notes[k];
      o << (k ? "," : "") << "[" << real(n.time) << "," << n.lane << "," << real(n.sustain) << "]";
    }
    // typeOfSection, like validScore above, is a constant that parseChart does not read back.
    o << "],\"lengthInSteps\":" << s.lengthInSteps
      << ",\"typeOfSection\":0,\"mustHitSection\":" << boolean(s.mustHitSection)
      << ",\"bpm\":" << real(s.bpm) << ",\"changeBPM\":" << boolean(s.changeBPM)
      << ",\"altAnim\":" << boolean(s.altAnim) << "}" << (i + 1 < c.sections.size() ? ",\n" : "\n");
  }
  o << "]}}\n";
  return o.str();
}

}  // namespace assetgen
