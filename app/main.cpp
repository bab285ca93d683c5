#include <iostream>

int main() {
  std::cout << "The game's start-up is not built yet." << std::endl;
  return 0;
}
