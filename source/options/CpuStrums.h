#pragma once
// Whether the opponent's receptors light up when it hits a note (save key "cpuStrums").
#include "options/SwitchOption.h"

class CpuStrums : public SwitchOption {
 public:
  CpuStrums() : SwitchOption("cpuStrums", "Light CPU Strums", "CPU Strums stay static") {}
};
