#pragma once

#include <string>

// A brick held at 20 at x = 0 that radiates at x = size to a sink at 300: size 1 in metres, or
// 1000 in millimetres, with its Stefan-Boltzmann constant.
inline std::string RadiatingBrick(double size, const char* stefanBoltzmann) {
    const std::string s = std::to_string(size);
    return "*HEADING\nradiating brick\n*NODE, NSET=NALL\n1, 0., 0., 0.\n2, " + s + ", 0., 0.\n3, " +
           s + ", " + s + ", 0.\n4, 0., " + s + ", 0.\n5, 0., 0., " + s + "\n6, " + s + ", 0., " +
           s + "\n7, " + s + ", " + s + ", " + s + "\n8, 0., " + s + ", " + s +
           "\n*ELEMENT, TYPE=DC3D8, ELSET=BRICK\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
           "*NSET, NSET=FIX\n1, 4, 5, 8\n*MATERIAL, NAME=STEEL\n*CONDUCTIVITY\n50.\n"
           "*SOLID SECTION, ELSET=BRICK, MATERIAL=STEEL\n"
           "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN=" +
           stefanBoltzmann +
           "\n*STEP\n*HEAT TRANSFER, STEADY STATE\n1., 1.\n*BOUNDARY\nFIX, 11, 11, 20.\n"
           "*RADIATE\n1, R4, 300., 0.5\n*NODE PRINT, NSET=NALL\nNT\n*END STEP\n";
}
