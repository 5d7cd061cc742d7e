#include <iostream>

#include "drive/program.h"

int main(int argc, char** argv) {
    return tide::drive::runProgram({argv + 1, argv + argc}, std::cin, std::cout);
}
