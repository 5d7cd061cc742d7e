/*
 * Hands the arguments after the program's name to `runProgram`, together with the standard input
 * and output.
 */
#include <iostream>

#include "drive/program.h"
#include "engine/platform/application.h"
#include "engine/platform/leak_check.h"

int main(int argc, char** argv) {
    tide::keepGraphicsDriverLoaded();
    tide::Application::quitOnSignals();
    return tide::drive::runProgram({argv + 1, argv + argc}, std::cin, std::cout);
}
