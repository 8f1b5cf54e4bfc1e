#pragma once

namespace PelmorOrvia {

class KeywordActionTable;

// The node generation keywords: data lines of *NGEN and *NFILL (each line makes its nodes at
// once, from the stored nodes and node sets), data lines and block ends of *NCOPY and *NMAP
// (their lines only collect numbers; the end copies or moves the nodes of a set). The *NGEN
// and *NFILL block ends and every parameter row are the mesh group's.
//
// Failures: each one writes the keyword's error pair
//     "  ...ERROR encountered while processing *NGEN keyword."   (*NFILL, *NCOPY, *NMAP)
//     "     Please review your model and take appropriate actions."
// and ends that line or block end; the parse goes on. Nodes made before the failure stay. A
// failing *NCOPY or *NMAP end leaves its node block open (no "Done parsing" line).
//
// Curves and spacings, with F and G the end nodes, i the id increment and n = (G - F) / i:
//   *NGEN LINE=L   n equal steps from F to G
//   *NGEN LINE=C   the arc about the third point at the mean of the two end radii, the short
//                  way round, the long way when the normal (fields 8-10) points against
//                  (A - Q) x (B - Q), a full circle when both ends lie at one angle
//   *NGEN LINE=P   the parabola through A, Q and B with Q at its middle parameter: the point
//                  at s = k / n is A (1 - s)(1 - 2s) + 4 Q s (1 - s) + B s (2s - 1)
//   other letters  nothing, and no message
//   *NFILL         even, BIAS (geometric, optionally in two steps) or SINGULAR (quarter-point)
// An increment of 0 (*NGEN i, *NFILL I) is an error.
//
// *NMAP scale factors the data lines do not give are 1.0 (the coordinate is kept as it is).
void AddNodeGenerationActions(KeywordActionTable& table);

// x to the integer power n by repeated squaring; 1 for n = 0, 1 / x^|n| for n < 0.
double IntegerPower(double x, int n);

}  // namespace PelmorOrvia
