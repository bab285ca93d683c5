#pragma once
// The record of one finished play as stored in a replay file: a JSON object
// read by member name (members a file lacks stay absent, unknown ones are
// kept), written with its seven members in a fixed order.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

class ReplayData {
 public:
  // The record a new holder starts with, stamped with `timestamp`.
  static ReplayData defaults(const std::string& timestamp);
  // Replay file text to record; nullopt with `error` set when the text is
  // no JSON object or a member has the wrong type.
  static std::optional<ReplayData> parse(const std::string& text, std::string& error);

  ReplayData() = default;
  explicit ReplayData(nlohmann::ordered_json record) : data(std::move(record)) {}

  std::string timestamp() const;
  double noteSpeed() const;
  std::string replayGameVer() const;
  std::vector<double> songNotes() const;
  std::size_t songNotesLength() const;
  bool isDownscroll() const;
  int songDiff() const;
  std::string songName() const;

  // The file text: compact JSON in the members' stored order.
  std::string toText() const;

  nlohmann::ordered_json data = nlohmann::ordered_json::object();
};
