#pragma once
// The program's entry: application metadata, the window, the asset
// libraries and the hand-over to Main.
class ApplicationMain {
 public:
  static constexpr const char* version = "0.2.7.1";
  static constexpr const char* build = "109";
};
