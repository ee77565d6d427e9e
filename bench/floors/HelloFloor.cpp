// The least any C++ program that prints through iostream costs to start and end: the yardstick
// of the headless figure's whole process.
#include <iostream>

int main() {
    std::cout << "hello\n";
}
