/*
 * Drops the program name and returns the command's result as exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/HostCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    OrviaHost::HostCommand command;
    return command.Run(args, std::cout, std::cerr);
}
