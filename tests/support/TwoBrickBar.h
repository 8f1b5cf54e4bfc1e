#pragma once

namespace orvia_test {

// A bar of two C3D8 bricks along x, 2 by 1 by 1: nodes 1 to 8 the first brick, 9 to 12 the far
// end's face; the nodes and the element block (element set BAR) as deck lines.
inline const char* const kTwoBrickBarNodes =
    "*NODE\n"
    "1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
    "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
    "9, 2., 0., 0.\n10, 2., 1., 0.\n11, 2., 0., 1.\n12, 2., 1., 1.\n";
inline const char* const kTwoBrickBarElements =
    "*ELEMENT, TYPE=C3D8, ELSET=BAR\n"
    "1, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "2, 2, 9, 10, 3, 6, 11, 12, 7\n";

}  // namespace orvia_test
