#include "ApplicationMain.h"

int main() {
  return ApplicationMain::main();
}
